// The floor under the analysis: a bare depth-first visit of every reachable position
// once, a bitmap of the positions seen with one bit for every number a board can be
// written as, nothing else computed. Prints the number of positions visited.
#include "Engine.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using analysis::CellCount;
using analysis::Position;

// A board as a number: its nine digits in decimal, cell 9 first; an empty cell is 0.
constexpr std::uint32_t BoardNumbers = 1000000000;
constexpr std::array<std::uint32_t, CellCount> CellWeight = {1,      10,      100,      1000,     10000,
                                                             100000, 1000000, 10000000, 100000000};

class Floor {
public:
    std::vector<std::uint64_t> seen = std::vector<std::uint64_t>(BoardNumbers / 64 + 1); // bit n: board n was seen
    long visited = 0; // positions visited, the empty square included

    void Visit(const Position& p, std::uint32_t number)
    {
        ++visited;
        const analysis::Moves moves = analysis::LegalMoves(p);
        for (int c = 0; c < CellCount; ++c) {
            for (unsigned ds = moves.digits[static_cast<std::size_t>(c)]; ds != 0; ds &= ds - 1) {
                const int d = std::countr_zero(ds);
                const std::uint32_t next = number +
                                           static_cast<std::uint32_t>(d) * CellWeight[static_cast<std::size_t>(c)];
                std::uint64_t& word = seen[next / 64];
                const std::uint64_t bit = std::uint64_t{1} << (next % 64);
                if ((word & bit) == 0) {
                    word |= bit;
                    Visit(p.With(c, d), next);
                }
            }
        }
    }
};

} // namespace

int main()
{
    Floor floor;
    floor.seen[0] |= 1;
    floor.Visit(Position{}, 0);
    std::printf("%ld\n", floor.visited);
    return 0;
}
