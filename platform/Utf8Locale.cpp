// The environment's LC_CTYPE moved to its UTF-8 form before Qt reads it.
#include "Utf8Locale.hpp"

#include <QtGlobal>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <strings.h>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
namespace {

// Whether the C library's current LC_CTYPE encodes in UTF-8.
bool CharacterSetIsUtf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

} // namespace
#endif

namespace utf8locale {

void UseUtf8CharacterSet()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const char* all = std::getenv("LC_ALL");
    if (all != nullptr && *all != '\0')
        return;
    // The locale the environment names, as Qt will take it: setlocale(LC_ALL, "").
    if (std::setlocale(LC_ALL, "") == nullptr || CharacterSetIsUtf8()) {
        std::setlocale(LC_ALL, "C");
        return;
    }
    // Its name without character set or modifier ("ru_RU.KOI8-R@x" gives "ru_RU"), in UTF-8.
    std::string name = std::setlocale(LC_CTYPE, nullptr);
    name = name.substr(0, name.find_first_of(".@"));
    std::string utf8 = name + ".UTF-8";
    if (name.empty() || name == "C" || name == "POSIX" || std::setlocale(LC_CTYPE, utf8.c_str()) == nullptr)
        utf8 = "C.UTF-8";
    // Qt calls setlocale(LC_ALL, "") again itself: the environment carries the choice.
    setenv("LC_CTYPE", utf8.c_str(), 1);
    std::setlocale(LC_ALL, "C");
#endif
}

} // namespace utf8locale
