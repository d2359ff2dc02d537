// Walks every position legal moves can reach and checks the state after every
// placement against the rule as stated, independently of the rules' own code.
#include "Snapshot.hpp"
#include "Support.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace rules;

namespace {

// The eight lines as cell numbers, written out: rows, columns, the two diagonals.
constexpr int ModelLines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                  {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};

using Board = std::array<int, 10>; // [cell 1..9] -> digit, 0 empty; [0] unused

int ModelLineSum(const Board& b)
{
    for (const auto& line : ModelLines)
        if (b[line[0]] && b[line[1]] && b[line[2]])
            return b[line[0]] + b[line[1]] + b[line[2]];
    return 0;
}

// For each cell, the digits (bit d) that may go there: an empty cell takes a
// digit that is unused and, once there is a line sum, equals the needed digit
// of every line through the cell that has two filled cells.
std::array<unsigned, 10> ModelAllowed(const Board& b)
{
    unsigned unused = 0x3FE; // bits 1..9
    for (int c = 1; c <= 9; ++c)
        unused &= ~(1u << b[c]);
    std::array<unsigned, 10> allowed{};
    for (int c = 1; c <= 9; ++c)
        allowed[static_cast<std::size_t>(c)] = b[c] == 0 ? unused : 0;
    const int sum = ModelLineSum(b);
    if (sum == 0)
        return allowed;
    for (const auto& line : ModelLines) {
        int filled = 0;
        int pair = 0;
        int empty = 0;
        for (int cell : line) {
            if (b[cell]) {
                ++filled;
                pair += b[cell];
            } else {
                empty = cell;
            }
        }
        if (filled != 2)
            continue;
        const int needed = sum - pair;
        allowed[static_cast<std::size_t>(empty)] &= needed >= 1 && needed <= 9 ? 1u << needed : 0u;
    }
    return allowed;
}

using rules::Snapshot;

// The line-sum field's text for each sum: "?" for none, then the decimal numbers.
const std::array<std::string, 25> SumTexts = [] {
    std::array<std::string, 25> texts;
    texts[0] = "?";
    for (int n = 1; n < 25; ++n)
        texts[static_cast<std::size_t>(n)] = std::to_string(n);
    return texts;
}();

// A position's code: its nine digits read as a decimal number, cell 9 first.
constexpr std::uint32_t MaxCode = 999999999;

class Walk {
public:
    std::vector<bool> seen = std::vector<bool>(MaxCode + 1); // [code]: the position was reached
    std::array<long, 10> reachedByFilled{1};                 // positions reached, by filled cells; [0] the empty square
    std::array<long, 10> terminalByFilled{};                 // positions with no move left, by filled cells
    long placements = 0;                                     // placements made and checked
    long failures = 0;                                       // placements whose state broke the rule

    void From(const Board& board, int filled)
    {
        const Snapshot parent;
        for (int c = 1; c <= 9; ++c) {
            for (int d = 1; d <= 9; ++d) {
                if (!parent.Buttons[c][d].Enabled)
                    continue;
                Board child = board;
                child[c] = d;
                test::PlaceQuietly(c, d);
                ++placements;
                Check(parent, child, filled + 1);
                const std::uint32_t code = Code(child);
                if (!seen[code]) {
                    seen[code] = true;
                    ++reachedByFilled[static_cast<std::size_t>(filled + 1)];
                    // Counted as the rules find it: a wrong rule changes the counts, not only the check.
                    if (NoMovesLeft())
                        ++terminalByFilled[static_cast<std::size_t>(filled + 1)];
                    else
                        From(child, filled + 1);
                }
                parent.Restore();
            }
        }
    }

    static std::uint32_t Code(const Board& b)
    {
        std::uint32_t code = 0;
        for (int c = 9; c >= 1; --c)
            code = code * 10 + static_cast<std::uint32_t>(b[c]);
        return code;
    }

private:
    // Compares the state after one placement with the model.
    void Check(const Snapshot& parent, const Board& b, int filled)
    {
        const int sum = ModelLineSum(b);
        const std::array<unsigned, 10> allowedIn = ModelAllowed(b);
        bool anyMove = false;
        bool ok = true;
        for (int c = 1; c <= 9; ++c) {
            for (int d = 1; d <= 9; ++d) {
                const bool allowed = (allowedIn[static_cast<std::size_t>(c)] >> d) & 1u;
                const DigitButton& button = DigitButtons[c][d];
                anyMove |= allowed;
                ok &= button.Enabled == allowed;
                ok &= button.Visible == (b[c] == 0);
                // Flags only ever go from true to false during a game.
                ok &= parent.Buttons[c][d].Enabled || !button.Enabled;
                ok &= parent.Buttons[c][d].Visible || !button.Visible;
            }
            ok &= CellValue(c) == b[c];
            if (b[c] != 0)
                ok &= Panels[c].Caption.size() == 1 && Panels[c].Caption[0] == '0' + b[c];
        }
        std::bitset<256> placed;
        for (int c = 1; c <= 9; ++c)
            if (b[c] != 0)
                placed.set(static_cast<std::size_t>(b[c]));
        ok &= UsedDigits == placed;
        ok &= UsedDigits.count() == static_cast<std::size_t>(filled);
        ok &= Panels[LineSumPanel].Caption == SumTexts[static_cast<std::size_t>(sum)];
        // The human opened: an odd count means the human moved last and the computer has no move.
        const std::string_view result = !anyMove ? filled == 9       ? "Ничья"
                                                   : filled % 2 == 1 ? "Вы выиграли"
                                                                     : "Вы проиграли"
                                                 : "?";
        ok &= Panels[ResultPanel].Caption == result;
        ok &= NoMovesLeft() == !anyMove;

        if (!ok && failures++ < 5)
            ADD_FAILURE() << "position " << Code(b) << " (cells 9..1) breaks the rule";
    }
};

// What the walk finds, fixed: the positions reached and those among them
// that end the game, by filled cells. They come from this walk through the
// rules, and the analysis finds the same with its own form of the rules
// (tests/analysis: its figures, and its engine level by level), so a rule
// that goes wrong changes a count here by name. Up to five digits every
// arrangement is reachable: cells chosen times digits arranged in them. No
// game ends before a line is complete and has narrowed two more cells.
struct LevelCounts {
    long reached;  // positions with this many filled cells
    long terminal; // those of them with no move left
};
constexpr LevelCounts Expected[10] = {
    {1, 0},
    {9 * 9, 0},
    {36 * 9 * 8, 0},
    {84 * 9 * 8 * 7, 0},
    {126 * 9 * 8 * 7 * 6, 0},
    {126 * 9 * 8 * 7 * 6 * 5, 110632},
    {3930080, 2074160},
    {1544624, 1482264},
    {18240, 17976},
    {40, 40}, // the full squares, the eight magic squares among them
};
// The totals, as ravnosum-analyze prints them; the table must add up to them.
constexpr long ExpectedReached = 7824138;
constexpr long ExpectedTerminal = 3685072;
constexpr long Total(long LevelCounts::*count)
{
    long total = 0;
    for (const LevelCounts& level : Expected)
        total += level.*count;
    return total;
}
static_assert(Total(&LevelCounts::reached) == ExpectedReached);
static_assert(Total(&LevelCounts::terminal) == ExpectedTerminal);

TEST(WalkAllPositions, EveryPlacementMatchesTheRuleAndTheCountsHold)
{
    SetRandomSource({});
    InitState();
    Walk walk;
    walk.seen[0] = true;
    walk.From(Board{}, 0);
    std::printf("walked %ld placements\n", walk.placements);
    EXPECT_EQ(walk.failures, 0);

    long reached = 0;
    long terminal = 0;
    for (std::size_t n = 0; n <= 9; ++n) {
        std::printf("%zu filled cells: %ld positions, %ld with no move left\n", n, walk.reachedByFilled[n],
                    walk.terminalByFilled[n]);
        EXPECT_EQ(walk.reachedByFilled[n], Expected[n].reached) << "positions with " << n << " filled cells";
        EXPECT_EQ(walk.terminalByFilled[n], Expected[n].terminal)
            << "positions with " << n << " filled cells and no move left";
        reached += walk.reachedByFilled[n];
        terminal += walk.terminalByFilled[n];
    }
    EXPECT_EQ(reached, ExpectedReached) << "positions reached, the empty square included";
    EXPECT_EQ(terminal, ExpectedTerminal) << "positions with no move left";
}

} // namespace
