// Many whole games with the computer's rule on both sides, from seeded generators.
#include "Support.hpp"

#include <random>

using namespace rules;
using test::VisibleMarks;

namespace {

TEST(SelfPlay, EveryGameEndsWithTheResultOfWhoWasStuck)
{
    constexpr unsigned Games = 20000;
    std::array<int, 3> tally{}; // draws, human wins, human losses
    InitState();
    for (unsigned seed = 1; seed <= Games; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 computer(seed);
        std::mt19937 human(seed * 7919u);
        SetRandomSource([&computer](int n) { return std::uniform_int_distribution<int>(0, n - 1)(computer); });
        const bool humanFirst = seed % 2 == 0;
        NewGame(humanFirst);

        bool computerHasMoved = !humanFirst;
        while (!NoMovesLeft()) {
            ASSERT_EQ(Panels[ResultPanel].Caption, UnknownText);
            ASSERT_FALSE(ComputerTurn);
            // Between two actions at most the computer's latest "+" is shown.
            const std::vector<int> marks = VisibleMarks();
            ASSERT_EQ(marks.size(), computerHasMoved ? 1u : 0u);
            if (computerHasMoved) {
                ASSERT_EQ(marks[0], CellOf(MarkRow, MarkCol));
            }
            const auto [c, d] = test::RandomMove(human);
            PlaceDigit(c, d);
            computerHasMoved = true;
        }

        int filled = 0;
        for (int c = 1; c <= CellCount; ++c)
            filled += CellValue(c) != 0;
        const std::string_view result = Panels[ResultPanel].Caption;
        // The side left to move without a move loses; a full square is a draw.
        if (filled == CellCount) {
            EXPECT_EQ(result, DrawText);
            ++tally[0];
        } else if (ComputerTurn) {
            EXPECT_EQ(result, HumanWonText);
            ++tally[1];
        } else {
            EXPECT_EQ(result, HumanLostText);
            ++tally[2];
        }
        // A human move that ends the game hides the "+"; a computer move leaves its own.
        EXPECT_EQ(VisibleMarks().size(), ComputerTurn ? 0u : 1u);
        if (HasFailure())
            return;
    }
    std::printf("%u games: %d draws, %d human wins, %d human losses\n", Games, tally[0], tally[1], tally[2]);
    EXPECT_GT(tally[1], 0);
    EXPECT_GT(tally[2], 0);
    SetRandomSource({});
}

} // namespace
