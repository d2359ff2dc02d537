// The computer's move: which draws it takes, which move they make, where the "+" goes.
#include "Support.hpp"

using namespace rules;
using test::PlaceQuietly;
using test::VisibleMarks;

namespace {

class Computer : public test::RulesTest {};

TEST_F(Computer, DrawsThatMissAreSkippedCellFirstThenDigit)
{
    PlaceQuietly({{1, 1}, {5, 5}});
    // Cells 1 and 5 are filled, digits 1 and 5 used: the fifth draw is the digit 9.
    const auto script = Script({0, 4, 8, 0, 4, 8, 3});
    ComputerTurn = true;
    ComputerMove();
    EXPECT_EQ(script->Used(), 6u);
    EXPECT_EQ(CellValue(9), 9);
    EXPECT_FALSE(ComputerTurn);
    EXPECT_EQ(VisibleMarks(), std::vector<int>{9});
}

TEST_F(Computer, TheOnlyMoveLeftIsTheOneMade)
{
    // Eight cells of a magic square: only the 8 in the corner is left.
    PlaceQuietly({{1, 2}, {2, 7}, {3, 6}, {4, 9}, {5, 5}, {6, 1}, {7, 4}, {8, 3}});
    int next = 0;
    SetRandomSource([&next](int n) { return next++ % n; });
    ComputerTurn = true;
    ComputerMove();
    EXPECT_EQ(CellValue(9), 8);
    EXPECT_EQ(Panels[ResultPanel].Caption, DrawText);
    EXPECT_EQ(VisibleMarks(), std::vector<int>{9});
}

struct MarkCase {
    int cell, row, col;
};

TEST_F(Computer, TheMarkMovesToTheCellPlayed)
{
    const MarkCase cases[] = {{1, 1, 1}, {3, 1, 3}, {4, 2, 1}, {5, 2, 2}, {9, 3, 3}};
    for (const MarkCase& mc : cases) {
        SCOPED_TRACE(mc.cell);
        InitState();
        const int earlier = mc.cell == 1 ? 2 : 1; // the computer's previous "+" stands here
        Script(test::DrawsFor({{earlier, 1}, {mc.cell, 9}}));
        ComputerTurn = true;
        ComputerMove();
        ComputerTurn = true;
        ComputerMove();
        EXPECT_EQ(MarkRow, mc.row);
        EXPECT_EQ(MarkCol, mc.col);
        EXPECT_EQ(VisibleMarks(), std::vector<int>{mc.cell});
    }
}

TEST_F(Computer, WithNoMoveLeftNothingHappens)
{
    PlaceQuietly({{1, 9}, {2, 8}, {4, 1}, {5, 2}, {6, 3}});
    ASSERT_TRUE(NoMovesLeft());
    const auto script = Script({});
    MoveMarks[2][2].Visible = true;
    ComputerTurn = true;
    ComputerMove();
    EXPECT_EQ(VisibleMarks(), std::vector<int>{5});
    EXPECT_TRUE(ComputerTurn);
    EXPECT_EQ(script->Used(), 0u);
}

} // namespace
