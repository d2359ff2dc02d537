// The font configuration loaded on a thread of its own, or by Qt itself when no thread can be had.
#include "FontConfigLoader.hpp"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontConfigLoader::FontConfigLoader()
{
    try {
        Loader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt loads it itself when it first needs it.
    }
}

void FontConfigLoader::Wait()
{
    if (Loader.joinable())
        Loader.join();
}
