// Whole games with a scripted computer: the turn cycle, the result and the "+" at the end.
#include "Support.hpp"

#include <string>

using namespace rules;
using test::Move;
using test::VisibleMarks;

namespace {

// A magic square, filled in cell order: every order of filling it is legal.
const std::vector<Move> Magic = {{1, 2}, {2, 7}, {3, 6}, {4, 9}, {5, 5}, {6, 1}, {7, 4}, {8, 3}, {9, 8}};
// Legal games that end with no move left after 5, 6, 7 and 8 placements.
const std::vector<Move> Ends5 = {{7, 3}, {3, 5}, {1, 9}, {4, 7}, {9, 2}};
const std::vector<Move> Ends6 = {{3, 2}, {6, 3}, {5, 9}, {7, 6}, {8, 4}, {1, 8}};
const std::vector<Move> Ends7 = {{1, 7}, {8, 1}, {7, 5}, {4, 9}, {3, 8}, {2, 6}, {6, 2}};
const std::vector<Move> Ends8 = {{6, 8}, {2, 2}, {3, 6}, {8, 9}, {5, 1}, {1, 4}, {4, 3}, {7, 5}};

struct GameCase {
    const char* name;
    bool humanFirst;         // the check box at New Game
    std::vector<Move> moves; // all moves, opener first; the computer's are scripted
    std::string_view result; // the result field at the end
    int markCell;            // the cell whose "+" is shown at the end, 0 for none
};

const std::vector<GameCase> Games = {
    {"human opens, fills the square", true, Magic, DrawText, 0},
    {"computer opens, fills the square", false, Magic, DrawText, 9},
    {"human opens, human ends after 5", true, Ends5, HumanWonText, 0},
    {"human opens, computer ends after 6", true, Ends6, HumanLostText, 1},
    {"human opens, human ends after 7", true, Ends7, HumanWonText, 0},
    {"human opens, computer ends after 8", true, Ends8, HumanLostText, 7},
    {"computer opens, computer ends after 5", false, Ends5, HumanLostText, 9},
    {"computer opens, human ends after 6", false, Ends6, HumanWonText, 0},
    {"computer opens, computer ends after 7", false, Ends7, HumanLostText, 6},
    {"computer opens, human ends after 8", false, Ends8, HumanWonText, 0},
};

void PrintTo(const GameCase& tc, std::ostream* os) { *os << tc.name; }

class GameTable : public test::RulesTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(GameTable, ResultAndMark)
{
    const GameCase& tc = GetParam();
    std::vector<Move> human;
    std::vector<Move> computer;
    for (std::size_t i = 0; i < tc.moves.size(); ++i)
        ((i % 2 == 0) == tc.humanFirst ? human : computer).push_back(tc.moves[i]);
    const auto script = Script(test::DrawsFor(computer));

    NewGame(tc.humanFirst);
    for (const auto& [c, d] : human) {
        ASSERT_TRUE(DigitButtons[c][d].Enabled) << "the human's move " << c << "/" << d;
        ASSERT_EQ(Panels[ResultPanel].Caption, UnknownText);
        ASSERT_FALSE(ComputerTurn);
        PlaceDigit(c, d);
    }

    EXPECT_EQ(script->Used(), script->Size()) << "the computer made every scripted move and no other";
    for (std::size_t i = 0; i < tc.moves.size(); ++i)
        EXPECT_EQ(CellValue(tc.moves[i].first), tc.moves[i].second);
    EXPECT_TRUE(NoMovesLeft());
    EXPECT_EQ(Panels[ResultPanel].Caption, tc.result);
    EXPECT_EQ(VisibleMarks(), tc.markCell ? std::vector<int>{tc.markCell} : std::vector<int>{});
    // The side to move is the one without a move: the computer after a human's last move.
    const bool humanMovedLast = (tc.moves.size() % 2 == 1) == tc.humanFirst;
    EXPECT_EQ(ComputerTurn, humanMovedLast);
}

INSTANTIATE_TEST_SUITE_P(Games, GameTable, ::testing::ValuesIn(Games), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ? *p : '_';
    return name;
});

class Turns : public test::RulesTest {};

TEST_F(Turns, TheComputerRepliesInsideTheHumansMove)
{
    const auto script = Script(test::DrawsFor({{9, 1}}));
    PlaceDigit(5, 5);
    EXPECT_EQ(script->Used(), 2u);
    EXPECT_EQ(CellValue(9), 1);
    EXPECT_FALSE(ComputerTurn);
    EXPECT_EQ(VisibleMarks(), std::vector<int>{9});
    EXPECT_EQ(MarkRow, 3);
    EXPECT_EQ(MarkCol, 3);
}

TEST_F(Turns, NewGameInTheMiddleOfAGameStartsAfresh)
{
    Script(test::DrawsFor({{2, 7}, {4, 9}}));
    PlaceDigit(1, 2);
    PlaceDigit(3, 6); // row 1 is now 2 7 6: a line sum and narrowed cells
    ASSERT_EQ(Panels[LineSumPanel].Caption, "15");

    NewGame(true);
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(CellValue(c), 0);
        for (int d = 1; d <= DigitCount; ++d) {
            EXPECT_TRUE(DigitButtons[c][d].Enabled);
            EXPECT_TRUE(DigitButtons[c][d].Visible);
        }
    }
    EXPECT_TRUE(VisibleMarks().empty());
    EXPECT_TRUE(UsedDigits.none());
    EXPECT_EQ(Panels[LineSumPanel].Caption, UnknownText);
    EXPECT_EQ(Panels[ResultPanel].Caption, UnknownText);
    EXPECT_FALSE(ComputerTurn);
    EXPECT_TRUE(HumanFirst);
    // The mark position of the last "+" is kept; nothing of it is shown.
    EXPECT_EQ(MarkRow, 2);
    EXPECT_EQ(MarkCol, 1);
}

TEST_F(Turns, NewGameWithTheBoxClearLetsTheComputerOpen)
{
    Script(test::DrawsFor({{4, 3}}));
    NewGame(false);
    EXPECT_FALSE(HumanFirst);
    EXPECT_FALSE(ComputerTurn);
    EXPECT_EQ(CellValue(4), 3);
    EXPECT_EQ(VisibleMarks(), std::vector<int>{4});
    EXPECT_EQ(Panels[ResultPanel].Caption, UnknownText);
}

TEST_F(Turns, TheOpenersMarkShowsEvenWhereTheLastGamesMarkStood)
{
    // The previous game ends with the computer's "+" on cell 9.
    Script(test::DrawsFor({{2, 7}, {4, 9}, {6, 1}, {8, 3}, {9, 8}, {9, 5}}));
    NewGame(false);
    for (const auto& [c, d] : std::vector<Move>{{1, 2}, {3, 6}, {5, 5}, {7, 4}})
        PlaceDigit(c, d);
    ASSERT_EQ(Panels[ResultPanel].Caption, DrawText);
    ASSERT_EQ(VisibleMarks(), std::vector<int>{9});

    NewGame(false);
    EXPECT_EQ(CellValue(9), 5);
    EXPECT_EQ(VisibleMarks(), std::vector<int>{9});
}

TEST_F(Turns, AGameThatIsOverStaysOver)
{
    const auto script = Script(test::DrawsFor({{3, 5}, {4, 7}}));
    for (const auto& [c, d] : std::vector<Move>{{7, 3}, {1, 9}, {9, 2}})
        PlaceDigit(c, d);
    ASSERT_TRUE(NoMovesLeft());
    ComputerMove(); // no move to make: nothing changes, the mark stays hidden
    EXPECT_EQ(script->Used(), script->Size());
    EXPECT_TRUE(VisibleMarks().empty());
    EXPECT_EQ(Panels[ResultPanel].Caption, HumanWonText);
}

} // namespace
