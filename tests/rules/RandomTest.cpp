// The built-in generator as it ships: uniform draws, a fresh sequence for each start
// (whole games on it are played with the others in SelfPlayTest).
#include "Support.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

using namespace rules;

namespace {

// The bounds of Random the computer draws with: a cell, then a digit.
constexpr std::array<int, 2> ComputerRanges = {CellCount, DigitCount};

// Pearson's statistic of counts against equal expected counts.
template <std::size_t K>
double ChiSquare(const std::array<long, K>& counts, long total)
{
    const double expected = static_cast<double>(total) / static_cast<double>(K);
    double sum = 0;
    for (const long count : counts) {
        const double diff = static_cast<double>(count) - expected;
        sum += diff * diff / expected;
    }
    return sum;
}

// Each chi-square check below fails a correct generator with probability at
// most 1e-7; there are three (one per range the computer draws from, and the
// pairs), so together they fail by chance less than once in a million runs. With 10 000 or more expected draws
// per class Pearson's statistic follows the chi-square law with k - 1 degrees of
// freedom closely; for an even number 2m of them its tail has the closed form
//   P(X > x) = exp(-x/2) * sum_{i=0}^{m-1} (x/2)^i / i!,
// which gives P(X > 48) = 9.9e-8 for 8 degrees of freedom (nine classes) and
// P(X > 164) = 9.7e-8 for 80 (81 classes). A bias of a few tenths of a percent
// in one class already exceeds them at these sample sizes.
constexpr double Bound8 = 48;     // nine classes
constexpr double Bound80 = 164;   // 81 classes
constexpr long PerClass = 100000; // expected draws per class of the single draws
constexpr long PerPair = 10000;   // expected pairs per class of the successive pairs

class BuiltInRandom : public test::RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        Randomize(); // as the program does at start-up
    }
};

TEST_F(BuiltInRandom, EveryValueOfEveryRangeTheComputerUsesIsEquallyLikely)
{
    static_assert(CellCount == 9 && DigitCount == 9, "the bounds are for nine classes");
    for (const int n : ComputerRanges) {
        SCOPED_TRACE(n);
        std::array<long, 9> counts{};
        const long total = PerClass * n;
        for (long i = 0; i < total; ++i) {
            const int v = Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++counts[static_cast<std::size_t>(v)];
        }
        EXPECT_LT(ChiSquare(counts, total), Bound8) << "counts 0..8: " << ::testing::PrintToString(counts);
    }
}

// The computer draws a cell and then a digit: the pair must be uniform too,
// not only each draw on its own.
TEST_F(BuiltInRandom, SuccessiveDrawsAreIndependent)
{
    std::array<long, CellCount * DigitCount> counts{};
    const long pairs = PerPair * CellCount * DigitCount;
    for (long i = 0; i < pairs; ++i) {
        const int cell = Random(CellCount);
        const int digit = Random(DigitCount);
        ++counts[static_cast<std::size_t>(cell * DigitCount + digit)];
    }
    EXPECT_LT(ChiSquare(counts, pairs), Bound80);
}

// The first draws of a freshly started process that seeds from the clock, as
// the program does: forked from this one, so every start has the same
// generator state before seeding, as two starts of the program have.
std::vector<int> FirstDrawsOfAFreshStart()
{
    constexpr int Draws = 32; // two equal runs of 32 draws from 9 happen once in 9^32
    std::array<int, Draws> values{};
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (pid == 0) {
        close(fds[0]);
        Randomize();
        for (int& v : values)
            v = Random(CellCount);
        const bool written = write(fds[1], values.data(), sizeof values) == static_cast<ssize_t>(sizeof values);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    const ssize_t got = read(fds[0], values.data(), sizeof values);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(got, static_cast<ssize_t>(sizeof values));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return {values.begin(), values.end()};
}

TEST_F(BuiltInRandom, TwoStartsAtDifferentTimesDrawDifferently)
{
    const std::vector<int> first = FirstDrawsOfAFreshStart();
    // Well past the clock's resolution, so the two seeds differ.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::vector<int> second = FirstDrawsOfAFreshStart();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
}

} // namespace
