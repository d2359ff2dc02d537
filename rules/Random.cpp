// The built-in generator behind Random, and the seam that replaces it.
#include "Random.hpp"

#include <chrono>
#include <random>
#include <utility>

namespace rules {

namespace {

// The built-in generator; reseeded only by Randomize.
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

// A replacement source set by SetRandomSource; empty while the built-in one serves.
std::function<int(int)>& Replacement()
{
    static std::function<int(int)> replacement;
    return replacement;
}

} // namespace

int Random(int n)
{
    if (Replacement())
        return Replacement()(n);
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void SetRandomSource(std::function<int(int)> source)
{
    Replacement() = std::move(source);
}

} // namespace rules
