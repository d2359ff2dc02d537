// Holds the analysis engine to the rules library: every position the rules reach has
// the same legal moves and line sum in the engine, and its key names it alone.
#include "Engine.hpp"
#include "Random.hpp"
#include "Rules.hpp"
#include "Snapshot.hpp"
#include "Walk.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Every how many keys the reachability test looks at one: a prime, so that the
// keys sampled fall on every level and block alike.
constexpr std::uint32_t ReachabilitySampleStep = 8779;

// The position the rules hold now, in the engine's form.
analysis::Position FromRules()
{
    analysis::Position p;
    for (int c = 1; c <= rules::CellCount; ++c)
        if (const int d = rules::CellValue(c); d != 0)
            p = p.With(c - 1, d);
    return p;
}

// A depth-first walk through the rules library (every placement made with its
// own code, the state restored after each), comparing every position it
// reaches with the engine.
class RulesWalk {
public:
    std::vector<bool> seen = std::vector<bool>(analysis::KeyCount); // [key]: the position was reached
    long positions = 0;                                   // distinct positions reached, the empty square included
    std::array<long, analysis::CellCount + 1> reached{};  // [filled cells]: those positions
    std::array<long, analysis::CellCount + 1> terminal{}; // [filled cells]: those with no move left
    long mismatches = 0;                                  // positions where engine and rules disagree

    void From()
    {
        const analysis::Position p = FromRules();
        Compare(p);
        const rules::Snapshot here;
        for (int c = 1; c <= rules::CellCount; ++c) {
            for (int d = 1; d <= rules::DigitCount; ++d) {
                if (!here.Buttons[c][d].Enabled)
                    continue;
                rules::PlaceWithoutReply(c, d);
                const std::uint32_t key = analysis::KeyOf(FromRules());
                if (!seen[key]) {
                    seen[key] = true;
                    From();
                }
                here.Restore();
            }
        }
    }

private:
    void Compare(const analysis::Position& p)
    {
        ++positions;
        ++reached[static_cast<std::size_t>(p.FilledCount())];
        terminal[static_cast<std::size_t>(p.FilledCount())] += rules::NoMovesLeft();
        const analysis::Moves moves = analysis::LegalMoves(p);
        bool same = analysis::LineSum(p) == rules::LineSum();
        same &= analysis::PositionOf(analysis::KeyOf(p)) == p;
        for (int c = 1; c <= rules::CellCount; ++c) {
            for (int d = 1; d <= rules::DigitCount; ++d) {
                const bool legal = (moves.digits[static_cast<std::size_t>(c - 1)] >> d & 1u) != 0;
                same &= legal == rules::DigitButtons[c][d].Enabled;
                if (legal)
                    same &= analysis::CellSuccessorKeys(p, c - 1).Key(d) == analysis::KeyOf(p.With(c - 1, d));
            }
        }
        same &= moves.None() == rules::NoMovesLeft();
        if (!same && mismatches++ < 5)
            ADD_FAILURE() << "the engine and the rules disagree at key " << analysis::KeyOf(p);
    }
};

TEST(EngineAgainstRules, EveryReachablePositionHasTheSameMoves)
{
    rules::SetRandomSource({});
    rules::InitState();
    RulesWalk walk;
    walk.seen[analysis::KeyOf({})] = true;
    walk.From();
    EXPECT_EQ(walk.mismatches, 0);
    // The analysis walks the engine's positions: the same set, so the same
    // counts, level by level, of positions and of those that end the game.
    const analysis::Summary engine = analysis::Walk({}, false);
    EXPECT_EQ(walk.positions, engine.positions);
    for (std::size_t k = 0; k <= analysis::CellCount; ++k) {
        EXPECT_EQ(walk.reached[k], engine.reached[k]) << "positions with " << k << " filled cells";
        EXPECT_EQ(walk.terminal[k], engine.terminal[k]) << "positions with " << k << " filled cells and no move left";
    }

    // The solver's reachability test agrees with the walk through the rules, on
    // keys spread evenly over every level (few of the deeper ones are reachable).
    long disagreements = 0;
    long reachable = 0;
    for (std::uint32_t key = 0; key < analysis::KeyCount; key += ReachabilitySampleStep) {
        const bool expected = walk.seen[key];
        reachable += expected;
        if (analysis::Reachable(analysis::PositionOf(key)) != expected && disagreements++ < 5)
            ADD_FAILURE() << "reachability of key " << key << " should be " << expected;
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_GT(reachable, 0);
}

// Keys are dense and distinct: every number below KeyCount decodes to a
// position of distinct digits whose key is that number again.
TEST(EngineKeys, EveryKeyNamesOnePosition)
{
    long wrong = 0;
    for (std::uint32_t key = 0; key < analysis::KeyCount; ++key) {
        const analysis::Position p = analysis::PositionOf(key);
        wrong += analysis::KeyOf(p) != key || analysis::BitCount[p.used] != p.FilledCount();
    }
    EXPECT_EQ(wrong, 0);
    for (std::size_t k = 0; k <= analysis::CellCount; ++k)
        EXPECT_EQ(analysis::PositionOf(analysis::LevelStart[k]).FilledCount(), static_cast<int>(k));
}

} // namespace
