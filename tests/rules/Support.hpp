// Helpers shared by the rules tests: a fresh state per test, scripted random values, short placements.
#pragma once

#include "Random.hpp"
#include "Rules.hpp"
#include "Snapshot.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace test {

// A random source that hands out a fixed list of values, then refuses.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> values)
        : values_(std::move(values))
    {
    }

    int operator()(int n)
    {
        if (next_ >= values_.size())
            throw std::logic_error("the scripted random values are used up");
        const int value = values_[next_++];
        if (value < 0 || value >= n)
            throw std::logic_error("a scripted random value is out of range");
        return value;
    }
    std::size_t Used() const { return next_; }
    std::size_t Size() const { return values_.size(); }

private:
    std::vector<int> values_; // the values, in the order they are handed out
    std::size_t next_ = 0;    // index of the next value to hand out
};

using Move = std::pair<int, int>; // (cell, digit)

// The random values that make the computer play exactly these moves:
// each move is one cell draw and one digit draw that both hit.
inline std::vector<int> DrawsFor(const std::vector<Move>& moves)
{
    std::vector<int> draws;
    for (const auto& [c, d] : moves) {
        draws.push_back(c - 1);
        draws.push_back(d - 1);
    }
    return draws;
}

// Every test starts from the program's start-up state and the built-in generator.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rules::SetRandomSource({});
        rules::InitState();
    }
    void TearDown() override { rules::SetRandomSource({}); }

    // Scripts the generator; the returned object counts what was drawn.
    std::shared_ptr<ScriptedRandom> Script(std::vector<int> values)
    {
        auto script = std::make_shared<ScriptedRandom>(std::move(values));
        rules::SetRandomSource([script](int n) { return (*script)(n); });
        return script;
    }
};

// A placement with no reply: made as if by the computer, so the turn
// comes back to the human and nothing else moves.
inline void PlaceQuietly(int c, int d) { rules::PlaceWithoutReply(c, d); }

inline void PlaceQuietly(const std::vector<Move>& moves)
{
    for (const auto& [c, d] : moves)
        PlaceQuietly(c, d);
}

// The digits still enabled in cell c.
inline std::set<int> EnabledDigits(int c)
{
    std::set<int> digits;
    for (int d = 1; d <= rules::DigitCount; ++d)
        if (rules::DigitButtons[c][d].Enabled)
            digits.insert(d);
    return digits;
}

// The computer's rule, played for the human from the test's own generator:
// a uniform open cell, then a uniform enabled digit of it.
inline std::pair<int, int> RandomMove(std::mt19937& gen)
{
    std::vector<int> open;
    for (int c = 1; c <= rules::CellCount; ++c)
        if (!EnabledDigits(c).empty())
            open.push_back(c);
    const int c = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(gen)];
    const std::set<int> digits = EnabledDigits(c);
    auto it = digits.begin();
    std::advance(it, std::uniform_int_distribution<long>(0, static_cast<long>(digits.size()) - 1)(gen));
    return {c, *it};
}

// The cells whose "+" is shown.
inline std::vector<int> VisibleMarks()
{
    std::vector<int> cells;
    for (int c = 1; c <= rules::CellCount; ++c)
        if (rules::MoveMarks[rules::RowOf(c)][rules::ColOf(c)].Visible)
            cells.push_back(c);
    return cells;
}

} // namespace test
