// ravnosum-analyze: walks every position of the game through the rules library and
// prints how many there are, how games end, and what perfect and random play achieve.
#include "Rules.hpp"
#include "Snapshot.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace {

// A position's code: its nine digits read as a decimal number, cell 9 first.
std::uint32_t Code()
{
    std::uint32_t code = 0;
    for (int c = rules::CellCount; c >= 1; --c)
        code = code * 10 + rules::CellValue(c);
    return code;
}

enum Outcome : std::int8_t { MoverLoses = -1, Draw = 0, MoverWins = 1 };

// What is known of one position; "mover" is the side to move there.
struct Values {
    std::int8_t perfect;  // the outcome for the mover with best play on both sides
    double moverWins;     // random play on both sides: the mover wins
    double draw;          //   the game is drawn
    double moverLoses;    //   the mover loses
    double bestVsRandomMoving;  // the human, best against random, is to move here: P(human wins)
    double bestVsRandomWaiting; // the computer, playing at random, is to move: P(human wins)
};

class Analysis {
public:
    std::unordered_map<std::uint32_t, Values> known; // every position reached, by its code
    std::array<long, rules::CellCount + 1> terminal{}; // positions with no move left, by filled cells

    // The values of the position the rules hold now; filled is its number of filled cells.
    Values Of(int filled)
    {
        const std::uint32_t code = Code();
        if (const auto it = known.find(code); it != known.end())
            return it->second;
        const Values values = Compute(filled);
        known.emplace(code, values);
        return values;
    }

private:
    Values Compute(int filled)
    {
        if (rules::NoMovesLeft()) {
            ++terminal[static_cast<std::size_t>(filled)];
            if (filled == rules::CellCount)
                return {Draw, 0, 1, 0, 0, 0};
            // The side to move has no move and loses.
            return {MoverLoses, 0, 0, 1, 0, 1};
        }

        // The computer's rule: a uniform open cell, then a uniform enabled digit of it.
        int openCells = 0;
        std::array<int, rules::CellCount + 1> allowed{};
        for (int c = 1; c <= rules::CellCount; ++c) {
            for (int d = 1; d <= rules::DigitCount; ++d)
                allowed[static_cast<std::size_t>(c)] += rules::DigitButtons[c][d].Enabled;
            openCells += allowed[static_cast<std::size_t>(c)] > 0;
        }

        Values values{MoverLoses, 0, 0, 0, 0, 0};
        const rules::Snapshot here;
        for (int c = 1; c <= rules::CellCount; ++c) {
            for (int d = 1; d <= rules::DigitCount; ++d) {
                if (!here.Buttons[c][d].Enabled)
                    continue;
                rules::PlaceWithoutReply(c, d);
                const Values next = Of(filled + 1);
                here.Restore();

                // The next position's mover is this one's opponent.
                values.perfect = std::max<std::int8_t>(values.perfect, static_cast<std::int8_t>(-next.perfect));
                const double chance = 1.0 / openCells / allowed[static_cast<std::size_t>(c)];
                values.moverWins += chance * next.moverLoses;
                values.draw += chance * next.draw;
                values.moverLoses += chance * next.moverWins;
                values.bestVsRandomMoving = std::max(values.bestVsRandomMoving, next.bestVsRandomWaiting);
                values.bestVsRandomWaiting += chance * next.bestVsRandomMoving;
            }
        }
        return values;
    }
};

} // namespace

int main()
{
    rules::InitState();
    Analysis analysis;
    analysis.known.reserve(1u << 23);
    const Values start = analysis.Of(0);

    std::printf("positions: %zu\n", analysis.known.size());
    std::printf("terminal:");
    for (int n = 5; n <= rules::CellCount; ++n)
        std::printf(" %d=%ld", n, analysis.terminal[static_cast<std::size_t>(n)]);
    std::printf("\n");
    std::printf("perfect play: %s\n", start.perfect == MoverWins ? "opener wins"
                                      : start.perfect == Draw    ? "draw"
                                                                 : "second wins");
    std::printf("random play: opener %.6f draw %.6f second %.6f\n", start.moverWins, start.draw, start.moverLoses);
    std::printf("perfect vs random: human opens %.6f, computer opens %.6f\n", start.bestVsRandomMoving,
                start.bestVsRandomWaiting);
    return 0;
}
