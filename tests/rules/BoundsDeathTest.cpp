// An index out of range of a one-based array stops the program with the bounds assert's message.
#include "Rules.hpp"

#include <gtest/gtest.h>

#include <functional>

// The sanitizer build keeps the asserts on and must show them; any build
// without NDEBUG can show them too. Elsewhere an index out of range is
// undefined behaviour, which no test may provoke.
#if defined(RAVNOSUM_BOUNDS_ASSERTS_REQUIRED) || !defined(NDEBUG)

using namespace rules;

namespace {

struct OutOfRange {
    const char* what;             // the access, for the message of a failure
    std::function<void()> access; // makes it
};

TEST(OneBasedDeathTest, AnIndexOutOfRangeStopsWithTheAssertsMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    InitState();
    const OutOfRange cases[] = {
        // Through the rules library's own code: a cell or a digit one off either end.
        {"PlaceDigit(0, 1)", [] { PlaceDigit(0, 1); }},
        {"PlaceDigit(10, 1)", [] { PlaceDigit(CellCount + 1, 1); }},
        {"PlaceDigit(1, 0)", [] { PlaceDigit(1, 0); }},
        {"PlaceDigit(1, 10)", [] { PlaceDigit(1, DigitCount + 1); }},
        // Through the header, read and written.
        {"CellValue(10)", [] { static_cast<void>(CellValue(CellCount + 1)); }},
        {"Panels[12]", [] { Panels[PanelCount + 1].Caption = DrawText; }},
        {"MoveMarks[1][0]", [] { MoveMarks[1][0].Visible = true; }},
    };
    for (const OutOfRange& oor : cases) {
        SCOPED_TRACE(oor.what);
        // glibc's assert names the file and the failed condition, then aborts.
        EXPECT_DEATH(oor.access(), "Index\\.hpp:[0-9]+: .*Assertion .* failed");
    }
}

} // namespace

#endif
