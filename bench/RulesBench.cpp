// Whole games per second through the real rules, the computer's rule on both sides.
#include "Random.hpp"
#include "Rules.hpp"

#include <benchmark/benchmark.h>

namespace {

// One game from New Game to its end; both sides choose as the computer does.
void PlayOneGame()
{
    rules::NewGame(false); // the computer opens
    while (!rules::NoMovesLeft()) {
        // The other side's move made by the same rule; the turn comes back to it.
        rules::ComputerTurn = true;
        rules::ComputerMove();
    }
}

void BM_WholeGames(benchmark::State& state)
{
    rules::InitState();
    rules::Randomize();
    for (auto _ : state) {
        PlayOneGame();
        benchmark::DoNotOptimize(rules::Panels[rules::ResultPanel].Caption);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGames);

} // namespace

BENCHMARK_MAIN();
