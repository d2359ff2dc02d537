// The compact rules: line sum and legal moves from the masks, and the dense position keys.
#include "Engine.hpp"

#include <algorithm>
#include <vector>

namespace analysis {

namespace {

// The mask of each line's cells.
constexpr std::array<std::uint16_t, LineCount> LineMasks = [] {
    std::array<std::uint16_t, LineCount> masks{};
    for (std::size_t l = 0; l < LineCount; ++l)
        for (int c : Lines[l])
            masks[l] = static_cast<std::uint16_t>(masks[l] | 1u << c);
    return masks;
}();

constexpr int SubsetCount = 1 << CellCount; // sets of filled cells

// What the line rule needs of each set of filled cells, looked up rather than scanned.
struct LineFacts {
    std::array<std::int8_t, SubsetCount> complete{};   // [filled]: the first complete line, -1 for none
    std::array<std::uint8_t, SubsetCount> pairCount{}; // [filled]: lines with two filled cells
    std::array<std::array<std::uint8_t, LineCount>, SubsetCount> pairs{};     // [filled]: those lines, in line order
    std::array<std::array<std::uint8_t, SubsetCount>, LineCount> emptyCell{}; // [line][filled]: its empty cell there
};

constexpr LineFacts MakeLineFacts()
{
    LineFacts facts{};
    for (unsigned filled = 0; filled < SubsetCount; ++filled) {
        facts.complete[filled] = -1;
        for (std::size_t l = LineCount; l-- > 0;) {
            if ((filled & LineMasks[l]) == LineMasks[l])
                facts.complete[filled] = static_cast<std::int8_t>(l);
        }
        for (std::size_t l = 0; l < LineCount; ++l) {
            const unsigned open = LineMasks[l] & ~filled;
            if (open == 0 || (open & (open - 1)) != 0)
                continue; // not exactly one empty cell
            facts.pairs[filled][facts.pairCount[filled]++] = static_cast<std::uint8_t>(l);
            facts.emptyCell[l][filled] = static_cast<std::uint8_t>(std::countr_zero(open));
        }
    }
    return facts;
}
constexpr LineFacts LineTable = MakeLineFacts();

// [needed + NeededOffset]: the mask of the digit a line needs, empty when
// that is no digit (below 1 or above 9). A line sum is at most 24 and a pair
// at least 3, so the needed digit lies between -24 and 24.
constexpr int NeededOffset = 32;
constexpr std::array<std::uint16_t, 2 * NeededOffset> NeededDigit = [] {
    std::array<std::uint16_t, 2 * NeededOffset> masks{};
    for (int d = 1; d <= DigitCount; ++d)
        masks[static_cast<std::size_t>(d + NeededOffset)] = static_cast<std::uint16_t>(1u << d);
    return masks;
}();

// [k]: the ways to write k distinct digits into k given cells, 9!/(9-k)!.
constexpr std::array<std::uint32_t, CellCount + 1> Arrangements = [] {
    std::array<std::uint32_t, CellCount + 1> counts{};
    counts[0] = 1;
    for (std::size_t k = 1; k <= CellCount; ++k)
        counts[k] = counts[k - 1] * static_cast<std::uint32_t>(DigitCount + 1 - k);
    return counts;
}();

// The sets of filled cells, each numbered among those of its size in increasing order.
struct Subsets {
    std::array<std::uint16_t, SubsetCount> rank{};    // [mask]: its number among the masks of its size
    std::array<std::uint16_t, SubsetCount> byRank{};  // the masks by size, then by number
    std::array<std::uint16_t, CellCount + 2> first{}; // [k]: where the masks of size k begin in byRank
};

constexpr Subsets MakeSubsets()
{
    Subsets s{};
    std::array<std::uint16_t, CellCount + 1> counts{};
    for (int mask = 0; mask < SubsetCount; ++mask)
        ++counts[BitCount[static_cast<std::size_t>(mask)]];
    for (std::size_t k = 0; k <= CellCount; ++k)
        s.first[k + 1] = static_cast<std::uint16_t>(s.first[k] + counts[k]);
    std::array<std::uint16_t, CellCount + 1> next{};
    for (int mask = 0; mask < SubsetCount; ++mask) {
        const std::size_t k = BitCount[static_cast<std::size_t>(mask)];
        s.rank[static_cast<std::size_t>(mask)] = next[k];
        s.byRank[static_cast<std::size_t>(s.first[k] + next[k])] = static_cast<std::uint16_t>(mask);
        ++next[k];
    }
    return s;
}
constexpr Subsets SubsetTable = MakeSubsets();

constexpr std::size_t PermutationCount = Arrangements[CellCount]; // 9!: orders of all nine digits

// Every order of the nine digits in lexicographic order, DigitBits a digit,
// the first digit lowest. The arrangement of k digits with rank r is the first
// k digits of permutation r * (9 - k)!, so one table decodes every level.
const std::vector<std::uint64_t>& Permutations()
{
    static const std::vector<std::uint64_t> table = [] {
        std::vector<std::uint64_t> orders;
        orders.reserve(PermutationCount);
        std::array<int, DigitCount> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        do {
            std::uint64_t packed = 0;
            for (std::size_t i = DigitCount; i-- > 0;)
                packed = packed << DigitBits | static_cast<std::uint64_t>(digits[i]);
            orders.push_back(packed);
        } while (std::next_permutation(digits.begin(), digits.end()));
        return orders;
    }();
    return table;
}

} // namespace

constexpr std::array<std::uint32_t, CellCount + 2> LevelStart = [] {
    std::array<std::uint32_t, CellCount + 2> start{};
    for (std::size_t k = 0; k <= CellCount; ++k)
        start[k + 1] = start[k] + (SubsetTable.first[k + 1] - SubsetTable.first[k]) * Arrangements[k];
    return start;
}();
static_assert(LevelStart[CellCount + 1] == KeyCount, "KeyCount counts every placement of distinct digits");

int LineSum(const Position& p)
{
    const int line = LineTable.complete[p.filled];
    return line < 0 ? 0 : p.LineDigits(static_cast<std::size_t>(line));
}

Moves LegalMoves(const Position& p)
{
    Moves moves;
    const auto unused = static_cast<std::uint16_t>(AllDigits & ~p.used);
    for (std::size_t c = 0; c < CellCount; ++c)
        moves.digits[c] = (p.filled >> c & 1u) ? 0 : unused;
    const int sum = LineSum(p);
    if (sum == 0)
        return moves;
    const auto& pairs = LineTable.pairs[p.filled];
    for (std::size_t i = 0; i < LineTable.pairCount[p.filled]; ++i) {
        const std::size_t l = pairs[i];
        auto& cell = moves.digits[LineTable.emptyCell[l][p.filled]];
        cell &= NeededDigit[static_cast<std::size_t>(sum - p.LineDigits(l) + NeededOffset)];
    }
    return moves;
}

std::uint32_t KeyOf(const Position& p)
{
    const std::size_t k = BitCount[p.filled];
    std::uint32_t digits = 0;       // the digits in cell order, as a mixed-radix number
    unsigned available = AllDigits; // digits not yet met in cell order
    std::uint32_t radix = DigitCount;
    for (unsigned cells = p.filled; cells != 0; cells &= cells - 1) {
        const auto d = static_cast<unsigned>(p.Digit(std::countr_zero(cells)));
        digits = digits * radix + BitCount[available & ((1u << d) - 1)];
        available &= ~(1u << d);
        --radix;
    }
    return LevelStart[k] + SubsetTable.rank[p.filled] * Arrangements[k] + digits;
}

CellSuccessorKeys::CellSuccessorKeys(const Position& p, int c)
    : available_(AllDigits)
    , count_(BitCount[p.filled])
{
    const auto& weight = PlaceWeights[count_ + 1];
    // The successor's rank without the new digit: each digit's index among the
    // digits the cells before it left (its Lehmer digit), at its place in the
    // successor, where the digits after cell c sit one place later.
    std::uint32_t rank = 0;
    unsigned available = AllDigits;
    std::size_t i = 0;
    // The second bound never ends the walk (at most eight cells are filled), but GCC 14 at
    // -O3 counts up to sixteen cells in the 16-bit set and warns of a write past sequence_.
    for (unsigned cells = p.filled; cells != 0 && i < sequence_.size(); cells &= cells - 1, ++i) {
        const int cell = std::countr_zero(cells);
        const auto d = static_cast<unsigned>(p.Digit(cell));
        sequence_[i] = static_cast<std::uint8_t>(d);
        rank += BitCount[available & ((1u << d) - 1)] * weight[cell < c ? i : i + 1];
        available &= ~(1u << d);
        if (cell < c) {
            place_ = i + 1;
            available_ = static_cast<std::uint16_t>(available);
        }
    }
    const std::size_t k = count_ + 1;
    base_ = LevelStart[k] + SubsetTable.rank[p.filled | 1u << c] * Arrangements[k] + rank;
}

std::uint32_t LevelBlocks(std::size_t k) { return SubsetTable.first[k + 1] - SubsetTable.first[k]; }
std::uint32_t LevelBlockSize(std::size_t k) { return Arrangements[k]; }
std::uint16_t BlockCells(std::size_t k, std::uint32_t block)
{
    return SubsetTable.byRank[SubsetTable.first[k] + block];
}

Position PositionIn(std::uint16_t filled, std::size_t k, std::uint32_t arrangement)
{
    // (9 - k)! orders of the remaining digits follow each arrangement of k digits.
    const std::uint32_t rest = Arrangements[CellCount] / Arrangements[k];
    std::uint64_t digits = Permutations()[arrangement * rest];
    Position p;
    p.filled = filled;
    for (unsigned cells = filled; cells != 0; cells &= cells - 1, digits >>= DigitBits) {
        const auto d = static_cast<unsigned>(digits & DigitMask);
        const int c = std::countr_zero(cells);
        p.digits |= std::uint64_t{d} << (DigitBits * c);
        p.lines += std::uint64_t{d} * LineUnits[static_cast<std::size_t>(c)];
        p.used = static_cast<std::uint16_t>(p.used | 1u << d);
    }
    return p;
}

Position PositionOf(std::uint32_t key)
{
    std::size_t k = 0;
    while (key >= LevelStart[k + 1])
        ++k;
    const std::uint32_t offset = key - LevelStart[k];
    return PositionIn(BlockCells(k, offset / Arrangements[k]), k, offset % Arrangements[k]);
}

} // namespace analysis
