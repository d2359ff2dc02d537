// Many whole games with the computer's rule on both sides: the human's moves from
// seeded generators of the test's own, the computer's from a seeded generator or
// from the built-in one as it ships.
#include "Support.hpp"

#include <array>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace rules;
using test::Move;
using test::VisibleMarks;

namespace {

// Where the computer draws its moves from, and how many games are played so.
struct ComputerSource {
    const char* name;
    unsigned games;
    bool builtIn; // the built-in generator seeded from the clock, as the program does; else one seeded by the game
};

const ComputerSource Sources[] = {
    {"SeededGenerator", 20000, false},
    {"BuiltInGenerator", 10000, true},
};

void PrintTo(const ComputerSource& source, std::ostream* os) { *os << source.name; }

class SelfPlay : public test::RulesTest, public ::testing::WithParamInterface<ComputerSource> {};

// Every computer move is one the position allows and gets the "+", between two
// actions at most the computer's latest "+" is shown, every game ends with the
// result of the side that was stuck, both sides win some games, and the
// computer's openings reach every cell with every digit.
TEST_P(SelfPlay, EveryGameEndsLegallyWithTheResultOfWhoWasStuck)
{
    const ComputerSource& source = GetParam();
    std::mt19937 computer;
    if (source.builtIn)
        Randomize();
    else
        SetRandomSource([&computer](int n) { return std::uniform_int_distribution<int>(0, n - 1)(computer); });

    std::array<int, 3> tally{};                         // draws, human wins, human losses
    std::array<int, CellCount * DigitCount> openings{}; // [cell - 1][digit - 1] of the computer's first moves
    for (unsigned game = 1; game <= source.games; ++game) {
        if (!source.builtIn)
            computer.seed(game);
        std::mt19937 human(game * 7919u);
        const bool humanFirst = game % 2 == 0;
        std::vector<Move> moves; // this game's moves, for the message of a failure
        SCOPED_TRACE(::testing::Message() << "game " << game << (humanFirst ? ", human first" : ", computer first"));

        NewGame(humanFirst);
        if (!humanFirst) {
            const int c = CellOf(MarkRow, MarkCol);
            ASSERT_NE(CellValue(c), 0);
            ++openings[static_cast<std::size_t>((c - 1) * DigitCount + CellValue(c) - 1)];
            moves.emplace_back(c, CellValue(c));
        }
        while (!NoMovesLeft()) {
            ASSERT_FALSE(ComputerTurn);
            ASSERT_EQ(Panels[ResultPanel].Caption, UnknownText);
            const bool computerHasMoved = !humanFirst || moves.size() > 1;
            ASSERT_EQ(VisibleMarks(), computerHasMoved ? std::vector<int>{CellOf(MarkRow, MarkCol)} : std::vector<int>{})
                << ::testing::PrintToString(moves);
            const Snapshot before;
            const auto [c, d] = test::RandomMove(human);
            moves.emplace_back(c, d);

            // What the computer may answer: the buttons left by the human's move alone.
            PlaceWithoutReply(c, d);
            const auto allowed = DigitButtons;
            before.Restore();

            PlaceDigit(c, d);
            for (int reply = 1; reply <= CellCount; ++reply) {
                if (reply == c || CellValue(reply) == 0 || before.Board[RowOf(reply)][ColOf(reply)] != 0)
                    continue;
                const int e = CellValue(reply);
                moves.emplace_back(reply, e);
                ASSERT_TRUE(allowed[reply][e].Enabled) << ::testing::PrintToString(moves);
                ASSERT_EQ(CellOf(MarkRow, MarkCol), reply);
            }
        }

        int filled = 0;
        for (int c = 1; c <= CellCount; ++c)
            filled += CellValue(c) != 0;
        ASSERT_EQ(static_cast<int>(moves.size()), filled);
        // The side left to move without a move loses; a full square is a draw.
        const int outcome = filled == CellCount ? 0 : ComputerTurn ? 1 : 2;
        const std::string_view expected[] = {DrawText, HumanWonText, HumanLostText};
        ASSERT_EQ(Panels[ResultPanel].Caption, expected[outcome]) << ::testing::PrintToString(moves);
        ++tally[static_cast<std::size_t>(outcome)];
        // A human move that ends the game hides the "+"; a computer move leaves its own.
        ASSERT_EQ(VisibleMarks(), ComputerTurn ? std::vector<int>{} : std::vector<int>{CellOf(MarkRow, MarkCol)})
            << ::testing::PrintToString(moves);
    }
    std::printf("%u games: %d draws, %d human wins, %d human losses\n", source.games, tally[0], tally[1], tally[2]);
    EXPECT_GT(tally[1], 0);
    EXPECT_GT(tally[2], 0);
    for (int i = 0; i < CellCount * DigitCount; ++i) {
        EXPECT_GT(openings[static_cast<std::size_t>(i)], 0)
            << "the computer never opened with " << i % DigitCount + 1 << " in cell " << i / DigitCount + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(ComputerOn, SelfPlay, ::testing::ValuesIn(Sources),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
