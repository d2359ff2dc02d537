// The walk: every position reachable from a root, level by level, and what perfect and random play achieve.
#pragma once

#include "Engine.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace analysis {

enum Outcome : std::int8_t { MoverLoses = -1, Draw = 0, MoverWins = 1 };

// What best play achieves in one position; "mover" is the side to move there.
struct Values {
    std::int8_t perfect = MoverLoses; // the outcome for the mover with best play on both sides
    double bestMoving =
        0; // P(the mover wins) when it plays to win as often as it can and the other side plays at random
    double bestWaiting = 0; // P(the other side wins) when it plays so and the mover plays at random
};

// How games from the root end when both sides play the computer's random rule.
struct RandomPlay {
    double moverWins = 0;  // the side to move at the root wins
    double draw = 0;       // the square is filled
    double moverLoses = 0; // the side to move at the root loses
};

// One legal move of the root and the values of the position it leads to.
struct MoveValues {
    int cell = 0;  // 0..8
    int digit = 0; // 1..9
    Values after;  // the values there, for the side that moves there (the root mover's opponent)
};

// Everything the walk finds below one root.
struct Summary {
    long positions = 0;                         // positions reachable from the root, the root included
    std::array<long, CellCount + 1> reached{};  // [filled cells]: those positions
    std::array<long, CellCount + 1> terminal{}; // [filled cells]: those with no move left
    Values root;                                // the root's own values
    RandomPlay random;                          // only when asked for
    std::vector<MoveValues> moves;              // the root's legal moves, by cell, then digit
};

// Walks every position reachable from root and computes the values of each,
// keeping those of two levels of filled cells at a time, the positions of a
// level shared out over every core the process may use (the result does not
// depend on how many). randomPlay adds the chances of random play on both
// sides. Throws std::bad_alloc when memory runs out.
Summary Walk(const Position& root, bool randomPlay);

// True when some legal game from the empty square reaches target.
bool Reachable(const Position& target);

} // namespace analysis
