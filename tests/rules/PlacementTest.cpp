// Placing a digit: what one placement changes, for every cell and digit.
#include "Support.hpp"

using namespace rules;
using test::EnabledDigits;
using test::PlaceQuietly;

namespace {

class Placement : public test::RulesTest {};

// A single placement completes no line, so the other cells are narrowed only by the digit being
// used up, not by a line sum.
TEST_F(Placement, FirstMoveIntoTheCentre)
{
    PlaceQuietly(5, 5);

    for (int d = 1; d <= DigitCount; ++d) {
        EXPECT_FALSE(DigitButtons[5][d].Visible) << d;
        EXPECT_FALSE(DigitButtons[5][d].Enabled) << d;
    }
    for (int c = 1; c <= CellCount; ++c) {
        if (c == 5)
            continue;
        EXPECT_EQ(EnabledDigits(c), (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9})) << "cell " << c;
        for (int d = 1; d <= DigitCount; ++d)
            EXPECT_TRUE(DigitButtons[c][d].Visible);
    }
    EXPECT_EQ(Panels[5].Caption, "5");
    EXPECT_EQ(Cells[2][2], 5);
    // The count and the bit together show that 5 is the only digit marked as used.
    EXPECT_EQ(UsedDigits.count(), 1u);
    EXPECT_TRUE(UsedDigits.test(5));
    EXPECT_EQ(Panels[LineSumPanel].Caption, "?");
    EXPECT_EQ(Panels[ResultPanel].Caption, "?");
}

// Cell numbers against their rows and columns, written out rather than computed.
constexpr int ExpectedRow[CellCount] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
constexpr int ExpectedCol[CellCount] = {1, 2, 3, 1, 2, 3, 1, 2, 3};

TEST_F(Placement, EveryCellAndDigitGoesWhereItBelongs)
{
    const char* const digitTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int c = 1; c <= CellCount; ++c) {
        for (int d = 1; d <= DigitCount; ++d) {
            SCOPED_TRACE(::testing::Message() << "cell " << c << ", digit " << d);
            // The board is global state: without this reset, the previous round's digit and cell
            // would still be taken.
            InitState();
            PlaceQuietly(c, d);
            // The tables start at index 0 while cells start at 1, hence the shift: cell 6 reads
            // index 5, giving row 2, column 3.
            const int r = ExpectedRow[c - 1];
            const int k = ExpectedCol[c - 1];
            EXPECT_EQ(RowOf(c), r);
            EXPECT_EQ(ColOf(c), k);
            EXPECT_EQ(CellOf(r, k), c);
            for (int other = 1; other <= CellCount; ++other) {
                EXPECT_EQ(Cells[ExpectedRow[other - 1]][ExpectedCol[other - 1]], other == c ? d : 0);
                EXPECT_EQ(Panels[other].Caption, other == c ? digitTexts[d - 1] : "");
                // A digit is used once per square, so it is disabled in all nine cells, not just
                // in the one that took it.
                EXPECT_FALSE(DigitButtons[other][d].Enabled);
            }
            EXPECT_TRUE(EnabledDigits(c).empty());
        }
    }
}

TEST(ButtonNumbers, EachButtonBelongsToOneCellAndDigit)
{
    struct Case {
        int number, cell, digit;
    };
    // Buttons are numbered cell by cell, nine to a cell: 41 = (5 - 1) * 9 + 5, so it is digit 5 of
    // cell 5.
    for (const Case& tc : {Case{1, 1, 1}, Case{9, 1, 9}, Case{10, 2, 1}, Case{41, 5, 5}, Case{81, 9, 9}}) {
        EXPECT_EQ(ButtonCell(tc.number), tc.cell) << tc.number;
        EXPECT_EQ(ButtonDigit(tc.number), tc.digit) << tc.number;
        EXPECT_EQ(ButtonNumber(tc.cell, tc.digit), tc.number) << tc.number;
    }
    // The set drops duplicates, so a size of 81 means no two buttons share a cell and digit.
    std::set<std::pair<int, int>> seen;
    for (int n = 1; n <= DigitButtonCount; ++n) {
        EXPECT_EQ(ButtonNumber(ButtonCell(n), ButtonDigit(n)), n);
        seen.insert({ButtonCell(n), ButtonDigit(n)});
    }
    EXPECT_EQ(seen.size(), 81u);
}

TEST_F(Placement, NinthPlacementFillsTheSquareAndHidesEveryPad)
{
    // A magic square: every order of filling it is legal.
    PlaceQuietly({{1, 2}, {2, 7}, {3, 6}, {4, 9}, {5, 5}, {6, 1}, {7, 4}, {8, 3}, {9, 8}});
    for (int c = 1; c <= CellCount; ++c)
        for (int d = 1; d <= DigitCount; ++d) {
            EXPECT_FALSE(DigitButtons[c][d].Enabled);
            EXPECT_FALSE(DigitButtons[c][d].Visible);
        }
    // With all cells filled, no move is left and the result is a draw, whoever placed last.
    EXPECT_TRUE(NoMovesLeft());
    EXPECT_EQ(Panels[ResultPanel].Caption, DrawText);
}

TEST_F(Placement, AGameEndingWithEmptyCellsLeavesTheirPadsShownButDisabled)
{
    // Row 2 completes with sum 6; every empty cell is then forced out of range.
    PlaceQuietly({{1, 9}, {2, 8}, {4, 1}, {5, 2}, {6, 3}});
    // Each empty cell closes a line whose two filled cells already exceed 6: cell 3 would need 6 -
    // 9 - 8 = -11, cells 7 and 8 need 6 - 10 = -4, and cell 9 needs 6 - 9 - 2 = -5.
    for (int c : {3, 7, 8, 9}) {
        EXPECT_TRUE(EnabledDigits(c).empty()) << c;
        // Only filling a cell hides its buttons; losing the last legal digit just disables them.
        for (int d = 1; d <= DigitCount; ++d)
            EXPECT_TRUE(DigitButtons[c][d].Visible);
    }
    EXPECT_TRUE(NoMovesLeft());
}

} // namespace
