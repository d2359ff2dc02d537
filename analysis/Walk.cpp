// The walk: a forward sweep finds the positions level by level, recursion values those from six digits on, a backward sweep the levels above.
#include "Walk.hpp"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace analysis {

namespace {

constexpr int WordBits = 64; // keys per word of a key set

// The number of set bits of a word, without the library call the portable
// build makes for std::popcount.
int CountBits(std::uint64_t w)
{
    w -= (w >> 1) & 0x5555555555555555u;
    w = (w & 0x3333333333333333u) + ((w >> 2) & 0x3333333333333333u);
    w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((w * 0x0101010101010101u) >> 56);
}

// The most threads a level is shared out to: its 84 or 126 blocks divide no
// better over more, and each thread's stack takes address space.
constexpr unsigned MaxThreads = 16;

// The number of threads to run: the cores this process may run on (taskset
// and cpusets count), at most MaxThreads.
unsigned Cores()
{
    unsigned cores = std::thread::hardware_concurrency();
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
        cores = static_cast<unsigned>(CPU_COUNT(&cpus));
    return std::clamp(cores, 1u, MaxThreads);
}

// Runs work(part) for every part in [0, parts), on as many threads as there
// are cores, each taking the next part not yet taken. The first exception a
// part throws (std::bad_alloc, say) is thrown again here once all have stopped.
template <typename Work>
void InParallel(std::size_t parts, Work&& work)
{
    std::atomic<std::size_t> next{0}; // the next part to take
    std::exception_ptr failure;       // the first exception thrown
    std::mutex failureLock;           // guards failure
    const auto run = [&] {
        for (std::size_t part; (part = next.fetch_add(1)) < parts;) {
            try {
                work(part);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
                next = parts; // the others stop after their current part
            }
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>(Cores(), parts);
    try {
        for (std::size_t t = 1; t < wanted; ++t)
            helpers.emplace_back(run);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one do the work.
    }
    run();
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

// A set of keys, one bit each, with the number of members below any key.
class KeySet {
public:
    KeySet()
        : words_((KeyCount + WordBits - 1) / WordBits)
    {
    }

    void Insert(std::uint32_t key) { words_[key / WordBits] |= Bit(key); }
    // The same where other threads insert into the set at the same time.
    void InsertShared(std::uint32_t key)
    {
        std::atomic_ref<std::uint64_t>(words_[key / WordBits]).fetch_or(Bit(key), std::memory_order_relaxed);
    }
    bool Contains(std::uint32_t key) const { return (words_[key / WordBits] & Bit(key)) != 0; }

    // Adds every member of other; Rank is valid again once indexed again.
    void Add(const KeySet& other)
    {
        for (std::size_t w = 0; w < words_.size(); ++w)
            words_[w] |= other.words_[w];
    }

    // Counts the members before each word; Rank is valid from here on.
    void Index()
    {
        before_.resize(words_.size() + 1);
        std::uint32_t count = 0;
        for (std::size_t w = 0; w < words_.size(); ++w) {
            before_[w] = count;
            count += static_cast<std::uint32_t>(CountBits(words_[w]));
        }
        before_[words_.size()] = count;
    }

    // The number of members below key.
    std::uint32_t Rank(std::uint32_t key) const
    {
        const std::uint64_t below = words_[key / WordBits] & (Bit(key) - 1);
        return before_[key / WordBits] + static_cast<std::uint32_t>(CountBits(below));
    }

    // The number of members in [from, to).
    long Count(std::uint32_t from, std::uint32_t to) const
    {
        long count = 0;
        ForEach(from, to, [&](std::uint32_t) { ++count; });
        return count;
    }

    // Calls visit(key) for every member in [from, to), in increasing order.
    template <typename Visit>
    void ForEach(std::uint32_t from, std::uint32_t to, Visit&& visit) const
    {
        if (from >= to)
            return;
        const std::uint32_t last = (to - 1) / WordBits;
        for (std::uint32_t w = from / WordBits; w <= last; ++w) {
            std::uint64_t bits = words_[w];
            if (w == from / WordBits)
                bits &= ~(Bit(from) - 1);
            if (w == last && to % WordBits != 0)
                bits &= Bit(to) - 1;
            for (; bits != 0; bits &= bits - 1)
                visit(w * WordBits + static_cast<std::uint32_t>(std::countr_zero(bits)));
        }
    }

private:
    static std::uint64_t Bit(std::uint32_t key) { return std::uint64_t{1} << (key % WordBits); }

    std::vector<std::uint64_t> words_;  // bit key % 64 of word key / 64: key is a member
    std::vector<std::uint32_t> before_; // [w]: members in words before w, once indexed
};

// Calls visit(key, position) for every member of set on level k, in key order,
// block by block so that no key needs dividing.
template <typename Visit>
void ForEachPosition(const KeySet& set, std::size_t k, Visit&& visit)
{
    const std::uint32_t size = LevelBlockSize(k);
    std::uint32_t base = LevelStart[k];
    for (std::uint32_t b = 0; b < LevelBlocks(k); ++b, base += size) {
        const std::uint16_t cells = BlockCells(k, b);
        set.ForEach(base, base + size, [&](std::uint32_t key) { visit(key, PositionIn(cells, k, key - base)); });
    }
}

// Chances for every key of one level, zeroed by calloc so that the pages of
// keys no position takes are never touched and cost no resident memory.
struct FreeChances {
    void operator()(double* chances) const { std::free(chances); }
};
using Chances = std::unique_ptr<double[], FreeChances>;

Chances LevelChances(std::size_t level)
{
    void* memory = std::calloc(LevelStart[level + 1] - LevelStart[level], sizeof(double));
    if (memory == nullptr)
        throw std::bad_alloc();
    return Chances(static_cast<double*>(memory));
}

// [open cells][allowed digits]: the chance that the computer's rule (a uniform
// open cell, then a uniform allowed digit of it) picks one given move,
// 1.0 / cells / digits, worked out once instead of twice a move.
const std::array<std::array<double, DigitCount + 1>, CellCount + 1> MoveChance = [] {
    std::array<std::array<double, DigitCount + 1>, CellCount + 1> chance{};
    for (std::size_t cells = 1; cells <= CellCount; ++cells)
        for (std::size_t digits = 1; digits <= DigitCount; ++digits)
            chance[cells][digits] = 1.0 / static_cast<double>(cells) / static_cast<double>(digits);
    return chance;
}();

// The moves of p that agree with within: only its digit in each of its filled
// cells, nothing in its empty ones.
Moves Within(Moves moves, const Position& p, const Position& within)
{
    for (int c = 0; c < CellCount; ++c) {
        const auto d = static_cast<unsigned>(within.Digit(c));
        auto& digits = moves.digits[static_cast<std::size_t>(c)];
        digits = static_cast<std::uint16_t>(d != 0 && (p.filled >> c & 1u) == 0 ? digits & 1u << d : 0u);
    }
    return moves;
}

// Calls visit(c, d, key, chance) for every move of a position: the cell, the
// digit, the successor's key and the chance that the computer's rule picks it.
template <typename Visit>
void ForEachMove(const Position& p, const Moves& moves, Visit&& visit)
{
    const auto& chanceOf = MoveChance[static_cast<std::size_t>(moves.OpenCells())];
    for (int c = 0; c < CellCount; ++c) {
        const unsigned digits = moves.digits[static_cast<std::size_t>(c)];
        if (digits == 0)
            continue;
        const double chance = chanceOf[BitCount[digits]];
        const CellSuccessorKeys successors(p, c);
        for (unsigned ds = digits; ds != 0; ds &= ds - 1) {
            const int d = std::countr_zero(ds);
            visit(c, d, successors.Key(d), chance);
        }
    }
}

// Adds a successor's values (seen from its mover, the other side) to its predecessor's.
void Include(Values& v, const Values& next, double chance)
{
    v.perfect = std::max<std::int8_t>(v.perfect, static_cast<std::int8_t>(-next.perfect));
    v.bestMoving = std::max(v.bestMoving, next.bestWaiting);
    v.bestWaiting += chance * next.bestMoving;
}

// The same for the chances of random play.
void Include(RandomPlay& r, const RandomPlay& next, double chance)
{
    r.moverWins += chance * next.moverLoses;
    r.draw += chance * next.draw;
    r.moverLoses += chance * next.moverWins;
}

// Adds chance times the outcomes r, seen from a side that is or is not the root's mover.
void AddOutcomes(RandomPlay& total, const RandomPlay& r, double chance, bool rootMover)
{
    total.moverWins += chance * (rootMover ? r.moverWins : r.moverLoses);
    total.draw += chance * r.draw;
    total.moverLoses += chance * (rootMover ? r.moverLoses : r.moverWins);
}

// Both kinds of value of one position.
struct Valued {
    Values values;     // best play
    RandomPlay random; // random play on both sides, seen from the mover
};

// What a position with no move left is worth: a draw when the square is full,
// otherwise a loss for the side that cannot move.
Valued Ended(bool full) { return full ? Valued{{Draw, 0, 0}, {0, 1, 0}} : Valued{{MoverLoses, 0, 1}, {0, 0, 1}}; }

// Positions from DeepLevel filled cells on are valued by plain recursion and
// not kept: their games are a few moves long, so visiting a shared position
// again costs less than storing and looking up millions of values.
constexpr std::size_t DeepLevel = 6;

// The positions reached, and which of them still have a move.
struct Reach {
    KeySet reached; // every position reached
    KeySet open;    // those with a legal move
};

// Takes no notice of a move.
struct IgnoreMove {
    void operator()(int, int, const Values&) const {}
};

// Values a position and everything below it by recursion, marking what it
// reaches; other threads may be marking at the same time. Calls
// onMove(c, d, values after it) for each of the position's own moves.
template <typename OnMove = IgnoreMove>
Valued ValueDeep(const Position& p, std::uint32_t key, Reach& reach, OnMove&& onMove = {})
{
    const Moves moves = LegalMoves(p);
    if (moves.None())
        return Ended(p.Full());
    reach.open.InsertShared(key);
    Valued v{{MoverLoses, 0, 0}, {}};
    ForEachMove(p, moves, [&](int c, int d, std::uint32_t next, double chance) {
        reach.reached.InsertShared(next);
        const Valued after = ValueDeep(p.With(c, d), next, reach);
        Include(v.values, after.values, chance);
        Include(v.random, after.random, chance);
        onMove(c, d, after.values);
    });
    return v;
}

// The forward sweep over the levels [root's, last): marks every position
// reachable from root (through moves that agree with within, when given) on
// those levels and the next, and with randomPlay spreads the chance of
// reaching each position under random play to its successors, adding the
// chances of the games that end on the way to summary.random. Returns the
// chances of the positions on level last (none without randomPlay).
Chances Forward(const Position& root, const Position* within, bool randomPlay, std::size_t last, Reach& reach,
                Summary& summary)
{
    const auto first = static_cast<std::size_t>(root.FilledCount());
    const std::uint32_t rootKey = KeyOf(root);
    reach.reached.Insert(rootKey);
    Chances here;
    if (randomPlay) {
        here = LevelChances(first);
        here[rootKey - LevelStart[first]] = 1;
    }
    for (std::size_t k = first; k < last; ++k) {
        Chances next;
        if (randomPlay)
            next = LevelChances(k + 1);
        // The side to move on this level is the root's mover when an even number of moves was made.
        const bool rootMover = (k - first) % 2 == 0;
        ForEachPosition(reach.reached, k, [&](std::uint32_t key, const Position& p) {
            Moves moves = LegalMoves(p);
            if (within != nullptr)
                moves = Within(moves, p, *within);
            const double chance = randomPlay ? here[key - LevelStart[k]] : 0;
            if (moves.None()) {
                if (randomPlay)
                    AddOutcomes(summary.random, Ended(p.Full()).random, chance, rootMover);
                return;
            }
            reach.open.Insert(key);
            ForEachMove(p, moves, [&](int, int, std::uint32_t child, double share) {
                reach.reached.Insert(child);
                if (randomPlay)
                    next[child - LevelStart[k + 1]] += chance * share;
            });
        });
        here = std::move(next);
    }
    return here;
}

// The values of the positions with a move left on one level, in key order.
// The chances apart from the outcomes: the chances' array is what a lookup
// misses the cache on, the small outcomes' array mostly stays in it.
class LevelValues {
public:
    // Room for the open positions of level k, open indexed.
    LevelValues(const KeySet& open, std::size_t k)
        : firstRank(open.Rank(LevelStart[k]))
    {
        const std::size_t n = open.Rank(LevelStart[k + 1]) - firstRank;
        perfect_.resize(n);
        best_.resize(n);
    }

    std::uint32_t firstRank = 0; // the open set's rank of the level's first key

    void Set(std::size_t i, const Values& v)
    {
        perfect_[i] = v.perfect;
        best_[i] = {v.bestMoving, v.bestWaiting};
    }
    Values At(std::size_t i) const { return {perfect_[i], best_[i].moving, best_[i].waiting}; }

private:
    struct Best {
        double moving;  // Values::bestMoving
        double waiting; // Values::bestWaiting
    };
    std::vector<std::int8_t> perfect_; // [i]: Values::perfect of the level's i-th open position
    std::vector<Best> best_;           // [i]: its two chances
};

// One block of a level: its keys [base, end), all with the same filled cells.
struct Block {
    std::size_t index;   // the block's number on its level
    std::uint32_t base;  // its first key
    std::uint32_t end;   // the key after its last
    std::uint16_t cells; // its filled cells
};

// Calls visit(block) for every block of level k, a block at a time on every core.
template <typename Visit>
void ForEachBlock(std::size_t k, Visit&& visit)
{
    const std::uint32_t size = LevelBlockSize(k);
    InParallel(LevelBlocks(k), [&](std::size_t b) {
        const auto block = static_cast<std::uint32_t>(b);
        const std::uint32_t base = LevelStart[k] + block * size;
        visit(Block{b, base, base + size, BlockCells(k, block)});
    });
}

// Random play's games that end on the first deep level or below it, weighted
// by the chance of reaching their position there; a share per block, so that
// each thread adds to its own.
class DeepOutcomes {
public:
    // chances: those of the level's positions, none without random play;
    // rootMover: the level's side to move is the root's.
    DeepOutcomes(Chances chances, bool rootMover)
        : chances_(std::move(chances))
        , rootMover_(rootMover)
        , byBlock_(LevelBlocks(DeepLevel))
    {
    }

    // Adds the outcomes r of the position key, reached from block.
    void Add(const Block& block, std::uint32_t key, const RandomPlay& r)
    {
        if (chances_)
            AddOutcomes(byBlock_[block.index], r, chances_[key - LevelStart[DeepLevel]], rootMover_);
    }
    // The chances are not needed any more: room for the levels above.
    void ForgetChances() { chances_.reset(); }
    // Adds every block's share to total, in block order.
    void AddTo(RandomPlay& total) const
    {
        for (const RandomPlay& r : byBlock_) {
            total.moverWins += r.moverWins;
            total.draw += r.draw;
            total.moverLoses += r.moverLoses;
        }
    }

private:
    Chances chances_;                 // [key - the level's first key]: the chance of reaching it
    bool rootMover_;                  // the level's mover is the root's
    std::vector<RandomPlay> byBlock_; // [block]: its games' share of random play
};

// Marks which positions of the first deep level have a move, so that their
// values can go straight to their places; a game over there adds its outcome.
// Indexes reach.open.
void MarkDeepOpen(Reach& reach, DeepOutcomes& outcomes)
{
    ForEachBlock(DeepLevel, [&](const Block& block) {
        reach.reached.ForEach(block.base, block.end, [&](std::uint32_t key) {
            const Position p = PositionIn(block.cells, DeepLevel, key - block.base);
            if (!LegalMoves(p).None())
                reach.open.InsertShared(key);
            else
                outcomes.Add(block, key, Ended(p.Full()).random);
        });
    });
    reach.open.Index();
}

// Values every open position of the first deep level by recursion and returns
// their values, adding the outcomes of random play from each. What the
// recursion reaches below is marked apart, so that nothing read here changes,
// and joins reach (indexed again) at the end.
LevelValues ValueDeepLevel(Reach& reach, DeepOutcomes& outcomes)
{
    LevelValues values(reach.open, DeepLevel);
    Reach below;
    ForEachBlock(DeepLevel, [&](const Block& block) {
        std::size_t i = reach.open.Rank(block.base) - values.firstRank;
        reach.open.ForEach(block.base, block.end, [&](std::uint32_t key) {
            const Valued v = ValueDeep(PositionIn(block.cells, DeepLevel, key - block.base), key, below);
            values.Set(i++, v.values);
            outcomes.Add(block, key, v.random);
        });
    });
    outcomes.ForgetChances();
    reach.reached.Add(below.reached);
    reach.open.Add(below.open);
    reach.open.Index();
    return values;
}

// The backward sweep: values the open positions of the levels from the deep
// one's up to the root's, each from the one below (after: the deep level's
// values), a block at a time on every core, each position's values going to
// their own place. Calls recordMove(c, d, values after it) for every move of
// the root, and returns the root's values.
template <typename RecordMove>
Values Backward(const Position& root, const Reach& reach, LevelValues after, RecordMove&& recordMove)
{
    const auto first = static_cast<std::size_t>(root.FilledCount());
    for (std::size_t k = DeepLevel; k-- > first;) {
        LevelValues here(reach.open, k);
        const Values ended = Ended(k + 1 == CellCount).values; // a successor with no move left
        ForEachBlock(k, [&](const Block& block) {
            std::size_t i = reach.open.Rank(block.base) - here.firstRank;
            reach.open.ForEach(block.base, block.end, [&](std::uint32_t key) {
                const Position p = PositionIn(block.cells, k, key - block.base);
                Values v{MoverLoses, 0, 0};
                ForEachMove(p, LegalMoves(p), [&](int c, int d, std::uint32_t next, double chance) {
                    const Values nextValues =
                        reach.open.Contains(next) ? after.At(reach.open.Rank(next) - after.firstRank) : ended;
                    Include(v, nextValues, chance);
                    if (k == first) // the root, alone on its level
                        recordMove(c, d, nextValues);
                });
                here.Set(i++, v);
            });
        });
        after = std::move(here);
    }
    return reach.open.Contains(KeyOf(root)) ? after.At(0) : Ended(root.Full()).values;
}

// The number of positions reached, and of those with no move left, by level.
void CountPositions(const Reach& reach, Summary& summary)
{
    for (std::size_t k = 0; k <= CellCount; ++k) {
        summary.reached[k] = reach.reached.Count(LevelStart[k], LevelStart[k + 1]);
        summary.positions += summary.reached[k];
        summary.terminal[k] = summary.reached[k] - reach.open.Count(LevelStart[k], LevelStart[k + 1]);
    }
}

} // namespace

Summary Walk(const Position& root, bool randomPlay)
{
    Summary summary;
    Reach reach;
    const auto first = static_cast<std::size_t>(root.FilledCount());
    const auto recordMove = [&](int c, int d, const Values& after) { summary.moves.push_back({c, d, after}); };

    if (first >= DeepLevel) {
        // Near the end of a game the recursion does everything.
        reach.reached.Insert(KeyOf(root));
        const Valued v = ValueDeep(root, KeyOf(root), reach, recordMove);
        summary.root = v.values;
        if (randomPlay)
            summary.random = v.random;
    } else {
        DeepOutcomes outcomes(Forward(root, nullptr, randomPlay, DeepLevel, reach, summary),
                              (DeepLevel - first) % 2 == 0);
        MarkDeepOpen(reach, outcomes);
        LevelValues deep = ValueDeepLevel(reach, outcomes);
        outcomes.AddTo(summary.random);
        summary.root = Backward(root, reach, std::move(deep), recordMove);
    }
    CountPositions(reach, summary);
    return summary;
}

bool Reachable(const Position& target)
{
    Summary unused;
    Reach reach;
    Forward(Position{}, &target, false, static_cast<std::size_t>(target.FilledCount()), reach, unused);
    return reach.reached.Contains(KeyOf(target));
}

} // namespace analysis
