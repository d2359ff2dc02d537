// The compact form of the rules for the analysis: a position as bit masks, its legal moves, its key.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace analysis {

inline constexpr int CellCount = 9;               // cells, numbered 0..8 here, row by row from the top left
inline constexpr int DigitCount = 9;              // digits 1..9
inline constexpr int LineCount = 8;               // three rows, three columns, two diagonals
inline constexpr int LineLength = 3;              // cells on a line
inline constexpr std::uint16_t AllDigits = 0x3FE; // bits 1..9: every digit
inline constexpr int DigitBits = 4;               // bits that hold one cell's digit in Position::digits
inline constexpr std::uint64_t DigitMask = (1u << DigitBits) - 1;
inline constexpr int LineSumBits = 5; // bits that hold one line's sum (at most 24) in Position::lines
inline constexpr std::uint64_t LineSumMask = (1u << LineSumBits) - 1;

// The cells of each line in line order: rows top to bottom, columns left to
// right, the main diagonal, then the anti-diagonal. The first complete line in
// this order gives the line sum.
inline constexpr std::array<std::array<int, LineLength>, LineCount> Lines = {
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

// [mask]: its number of set bits, for masks of cells or digits. A table, because
// the portable x86-64 build has no population-count instruction and the
// library call costs more than the lookup.
inline constexpr std::array<std::uint8_t, 1u << (DigitCount + 1)> BitCount = [] {
    std::array<std::uint8_t, 1u << (DigitCount + 1)> counts{};
    for (std::size_t m = 1; m < counts.size(); ++m)
        counts[m] = static_cast<std::uint8_t>(counts[m >> 1] + (m & 1));
    return counts;
}();

// [c]: one in the field of every line through cell c (field l at bit LineSumBits * l),
// so that adding d times it adds d to the sum of each of those lines.
inline constexpr std::array<std::uint64_t, CellCount> LineUnits = [] {
    std::array<std::uint64_t, CellCount> units{};
    for (std::size_t l = 0; l < LineCount; ++l)
        for (int c : Lines[l])
            units[static_cast<std::size_t>(c)] |= std::uint64_t{1} << (LineSumBits * l);
    return units;
}();

// A position: the digit in every cell, with the filled cells, the placed digits and
// the lines' sums alongside. Packed into words so that a successor is made in registers.
struct Position {
    std::uint64_t digits = 0; // field c (DigitBits wide): the digit in cell c, 0 when empty
    std::uint64_t lines = 0;  // field l (LineSumBits wide): the sum of the digits on line l so far
    std::uint16_t filled = 0; // bit c: cell c holds a digit
    std::uint16_t used = 0;   // bit d: digit d has been placed

    int Digit(int c) const { return static_cast<int>(digits >> (DigitBits * c) & DigitMask); }
    int LineDigits(std::size_t l) const { return static_cast<int>(lines >> (LineSumBits * l) & LineSumMask); }
    int FilledCount() const { return BitCount[filled]; }
    bool Full() const { return filled == (1u << CellCount) - 1; }

    // This position with digit d placed into the empty cell c.
    Position With(int c, int d) const
    {
        const auto digit = static_cast<std::uint64_t>(d);
        return {digits | digit << (DigitBits * c), lines + digit * LineUnits[static_cast<std::size_t>(c)],
                static_cast<std::uint16_t>(filled | 1u << c), static_cast<std::uint16_t>(used | 1u << d)};
    }

    bool operator==(const Position&) const = default;
};

// The legal moves of a position: for every cell, the digits that may go there.
struct Moves {
    std::array<std::uint16_t, CellCount> digits{}; // [cell]: bit d set when digit d may go there

    bool None() const
    {
        std::uint16_t any = 0;
        for (std::uint16_t m : digits)
            any = static_cast<std::uint16_t>(any | m);
        return any == 0;
    }
    // The cells that take at least one digit: the computer's rule draws among them.
    int OpenCells() const
    {
        int open = 0;
        for (std::uint16_t m : digits)
            open += m != 0;
        return open;
    }
};

// The sum of the first complete line in line order, 0 while no line is complete.
int LineSum(const Position& p);

// The legal moves: an empty cell takes an unused digit, and once there is a
// line sum, only the digit that brings each line through it with two filled
// cells to that sum (none when that digit is used or outside 1..9).
Moves LegalMoves(const Position& p);

// ---- Keys: every position as a number below KeyCount ------------------------
//
// The positions with k filled cells come before those with k + 1; within a
// level, a key is the rank of the set of filled cells times the number of ways
// to write k distinct digits into them, plus the rank of those digits read in
// cell order. So the keys are dense: 17 572 114 numbers for every placement of
// distinct digits, reachable or not.

// LevelStart[k]: the first key of the positions with k filled cells; [10] is KeyCount.
extern const std::array<std::uint32_t, CellCount + 2> LevelStart;
inline constexpr std::uint32_t KeyCount = 17572114;

std::uint32_t KeyOf(const Position& p);
Position PositionOf(std::uint32_t key);

// The positions of level k come in blocks of LevelBlockSize(k) keys, one block
// for each set of filled cells (LevelBlocks(k) of them), in key order.
std::uint32_t LevelBlocks(std::size_t k);
std::uint32_t LevelBlockSize(std::size_t k);
std::uint16_t BlockCells(std::size_t k, std::uint32_t block); // the filled cells of that block
// The position at offset arrangement of level k's block with these filled cells.
Position PositionIn(std::uint16_t filled, std::size_t k, std::uint32_t arrangement);

// [n][i]: the worth of place i in the rank of an arrangement of n digits,
// (8 - i)! / (9 - n)!: the product of how many digits each later place may take.
inline constexpr std::array<std::array<std::uint32_t, CellCount + 1>, CellCount + 1> PlaceWeights = [] {
    std::array<std::array<std::uint32_t, CellCount + 1>, CellCount + 1> weights{};
    for (std::size_t n = 1; n <= CellCount; ++n) {
        weights[n][n - 1] = 1;
        for (std::size_t i = n - 1; i-- > 0;)
            weights[n][i] = weights[n][i + 1] * static_cast<std::uint32_t>(DigitCount - i - 1);
    }
    return weights;
}();

// The keys of one position's successors through one empty cell, with the work
// they share done once: Key(d) equals KeyOf(p.With(c, d)) for an unused digit d.
class CellSuccessorKeys {
public:
    CellSuccessorKeys(const Position& p, int c);

    std::uint32_t Key(int d) const
    {
        const auto& weight = PlaceWeights[count_ + 1];
        std::uint32_t key = base_ + BitCount[available_ & ((1u << d) - 1)] * weight[place_];
        // Each later digit above d has one digit fewer below it left over.
        for (std::size_t i = place_; i < count_; ++i)
            key -= sequence_[i] > d ? weight[i + 1] : 0;
        return key;
    }

private:
    std::uint32_t base_ = 0;                         // the key with the new digit's own part and correction left out
    std::uint16_t available_ = 0;                    // digits not among those of the cells before c
    std::size_t place_ = 0;                          // the new digit's place in cell order
    std::size_t count_ = 0;                          // digits in the position
    std::array<std::uint8_t, CellCount> sequence_{}; // the position's digits in cell order
};

} // namespace analysis
