// The built-in generator behind Random, and the seam that replaces it.
#include "Random.hpp"

#include <chrono>
#include <cstdint>
#include <utility>

namespace rules {

namespace {

// xoshiro128++: small, fast and of good statistical quality; the computer's
// rejection draws make the generator's speed show in every move.
struct Xoshiro128 {
    std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u}; // the state, never all zero

    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t Next()
    {
        const std::uint32_t result = Rotl(s[0] + s[3], 7) + s[0];
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // Fills the state from one 64-bit seed through splitmix64.
    void Seed(std::uint64_t seed)
    {
        for (int i = 0; i < 4; i += 2) {
            std::uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            s[i] = static_cast<std::uint32_t>(z);
            s[i + 1] = static_cast<std::uint32_t>(z >> 32);
        }
    }

    // Uniform in 0 .. n - 1 without bias (Lemire's multiply-and-reject).
    int Below(std::uint32_t n)
    {
        std::uint64_t m = std::uint64_t{Next()} * n;
        auto low = static_cast<std::uint32_t>(m);
        if (low < n) {
            const std::uint32_t threshold = (0u - n) % n;
            while (low < threshold) {
                m = std::uint64_t{Next()} * n;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<int>(m >> 32);
    }
};

Xoshiro128 Generator;                // the built-in generator; reseeded only by Randomize
std::function<int(int)> Replacement; // set by SetRandomSource; empty while the built-in one serves

} // namespace

int Random(int n)
{
    if (Replacement)
        return Replacement(n);
    return Generator.Below(static_cast<std::uint32_t>(n));
}

void Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Generator.Seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void SetRandomSource(std::function<int(int)> source) { Replacement = std::move(source); }

} // namespace rules
