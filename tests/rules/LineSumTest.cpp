// The line sum and the cells it forces, as a table of positions.
#include "Support.hpp"

#include <cctype>
#include <map>
#include <string>

using namespace rules;
using test::EnabledDigits;
using test::Move;
using test::PlaceQuietly;

namespace {

// One row of the table. Cells are numbered row by row, so 1, 2, 3 are the top row and 1, 4, 7 the
// left column.
struct LineSumCase {
    const char* name;
    std::vector<Move> moves;                // placed in this order
    int lineSum;                            // what LineSum returns afterwards
    std::string field;                      // the line-sum field's text
    // Cells left out are not checked, and an empty set means the cell must accept no digit at all.
    std::map<int, std::set<int>> enabledIn; // cell -> the digits it still accepts
};

// In "needed digit free" the top row gives 4 + 5 + 6 = 15, and cells 1 and 4 hold 4 and 9, so cell
// 7 keeps only 15 - 4 - 9 = 2. Cell 5 lies on no line with two filled cells and keeps every unused
// digit. In "two lines at once" the 7 in cell 5 completes the middle row (10) and the middle
// column (24), and the row's sum counts. Where two lines need different digits, as 4 and 8 for
// cell 9, none remains.
const std::vector<LineSumCase> Cases = {
    {"no line complete: a pair is not narrowed", {{1, 9}, {2, 8}}, 0, "?", {{3, {1, 2, 3, 4, 5, 6, 7}}}},
    {"two lines at once: the row comes first",
     {{4, 1}, {6, 2}, {2, 9}, {8, 8}, {5, 7}},
     10,
     "10",
     {{1, {3, 4, 5, 6}}, {3, {3, 4, 5, 6}}, {7, {3, 4, 5, 6}}, {9, {3, 4, 5, 6}}}},
    {"a column gives the sum", {{2, 1}, {5, 2}, {8, 3}}, 6, "6", {}},
    {"a diagonal gives the sum", {{1, 1}, {5, 5}, {9, 9}}, 15, "15", {{2, {2, 3, 4, 6, 7, 8}}}},
    {"pairs placed before the first line are narrowed by it",
     {{1, 9}, {2, 8}, {4, 1}, {5, 2}, {6, 3}},
     6,
     "6",
     {{3, {}}, {7, {}}, {8, {}}, {9, {}}}},
    {"needed digit free",
     {{1, 4}, {2, 5}, {3, 6}, {4, 9}},
     15,
     "15",
     {{7, {2}}, {5, {1, 2, 3, 7, 8}}, {9, {1, 2, 3, 7, 8}}}},
    {"needed digit used", {{1, 4}, {2, 5}, {3, 6}, {4, 7}}, 15, "15", {{7, {}}}},
    {"needed digit above 9", {{1, 7}, {2, 8}, {3, 9}, {4, 1}}, 24, "24", {{7, {}}}},
    {"needed digit below 1", {{1, 1}, {2, 2}, {3, 3}, {6, 9}}, 6, "6", {{9, {}}}},
    {"forced by two lines needing the same digit",
     {{1, 8}, {2, 1}, {3, 6}, {5, 5}, {6, 7}},
     15,
     "15",
     {{9, {2}}, {4, {3}}, {7, {4}}, {8, {9}}}},
    {"forced by two lines needing different digits", {{1, 1}, {2, 5}, {3, 9}, {5, 6}, {6, 2}}, 15, "15", {{9, {}}}},
    {"two cells forced to the same digit",
     {{1, 2}, {2, 9}, {3, 4}, {4, 7}, {6, 5}},
     15,
     "15",
     {{7, {6}}, {9, {6}}, {5, {3}}}},
    {"placing it in one leaves the other with none",
     {{1, 2}, {2, 9}, {3, 4}, {4, 7}, {6, 5}, {7, 6}},
     15,
     "15",
     {{9, {}}, {5, {}}}},
    {"a line with one filled cell is never narrowed",
     {{1, 7}, {2, 8}, {3, 9}, {5, 1}},
     24,
     "24",
     {{4, {2, 3, 4, 5, 6}}, {6, {2, 3, 4, 5, 6}}, {7, {}}, {8, {}}, {9, {}}}},
    {"later placements keep the sum",
     {{1, 2}, {2, 7}, {3, 6}, {5, 5}, {9, 8}, {7, 4}},
     15,
     "15",
     {{4, {9}}, {6, {1}}, {8, {3}}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineSumCase; failures then show the case's name.
void PrintTo(const LineSumCase& tc, std::ostream* os) { *os << tc.name; }

class LineSumTable : public test::RulesTest, public ::testing::WithParamInterface<LineSumCase> {};

TEST_P(LineSumTable, SumFieldAndForcedCells)
{
    const LineSumCase& tc = GetParam();
    PlaceQuietly(tc.moves);
    EXPECT_EQ(LineSum(), tc.lineSum);
    EXPECT_EQ(Panels[LineSumPanel].Caption, tc.field);
    for (const auto& [cell, digits] : tc.enabledIn)
        EXPECT_EQ(EnabledDigits(cell), digits) << "cell " << cell;

    // Applying the rule again without a placement changes nothing.
    const auto before = DigitButtons;
    // The comparison covers the enabled flags of all 81 buttons, so it also catches a change in
    // cells the table doesn't list.
    RestrictCells();
    for (int c = 1; c <= CellCount; ++c)
        for (int d = 1; d <= DigitCount; ++d)
            EXPECT_EQ(DigitButtons[c][d].Enabled, before[c][d].Enabled) << c << "/" << d;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// two cases may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Positions, LineSumTable, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    // The cast matters because isalnum is undefined for negative char values.
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

} // namespace
