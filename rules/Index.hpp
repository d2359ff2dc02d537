// Board geometry: one-based fixed arrays, the cell <-> row/column and button <-> cell/digit helpers, the eight lines.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace rules {

inline constexpr int Side = 3;                // rows and columns of the square
inline constexpr int CellCount = Side * Side; // cells, numbered 1..9 row by row
inline constexpr int DigitCount = 9;          // digits 1..9
inline constexpr int LineCount = 8;           // three rows, three columns, two diagonals

// A fixed array indexed from 1 to N.
template <typename T, int N>
struct OneBased {
    std::array<T, N> Items{};

    constexpr T& operator[](int i)
    {
        assert(i >= 1 && i <= N);
        return Items[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const
    {
        assert(i >= 1 && i <= N);
        return Items[static_cast<std::size_t>(i - 1)];
    }
    constexpr auto begin() { return Items.begin(); }
    constexpr auto end() { return Items.end(); }
    constexpr auto begin() const { return Items.begin(); }
    constexpr auto end() const { return Items.end(); }
};

// The one place that converts between a cell number and its row and column.
constexpr int RowOf(int cell) { return (cell - 1) / Side + 1; }
constexpr int ColOf(int cell) { return (cell - 1) % Side + 1; }
constexpr int CellOf(int row, int col) { return Side * (row - 1) + col; }

// Digit buttons are numbered 1..81 cell by cell: the nine digits of cell 1 first.
inline constexpr int DigitButtonCount = CellCount * DigitCount;
constexpr int ButtonNumber(int cell, int digit) { return DigitCount * (cell - 1) + digit; }
constexpr int ButtonCell(int number) { return (number - 1) / DigitCount + 1; }
constexpr int ButtonDigit(int number) { return (number - 1) % DigitCount + 1; }

// The cells of one line, as cell numbers.
using Line = std::array<int, Side>;

// All eight lines in line order: rows top to bottom, columns left to right,
// the main diagonal (top left to bottom right), then the anti-diagonal.
constexpr std::array<Line, LineCount> MakeLines()
{
    std::array<Line, LineCount> lines{};
    for (int i = 1; i <= Side; ++i) {
        for (int j = 1; j <= Side; ++j) {
            lines[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = CellOf(i, j);
            lines[static_cast<std::size_t>(Side + i - 1)][static_cast<std::size_t>(j - 1)] = CellOf(j, i);
        }
        lines[2 * Side][static_cast<std::size_t>(i - 1)] = CellOf(i, i);
        lines[2 * Side + 1][static_cast<std::size_t>(i - 1)] = CellOf(i, Side + 1 - i);
    }
    return lines;
}
inline constexpr std::array<Line, LineCount> Lines = MakeLines();

} // namespace rules
