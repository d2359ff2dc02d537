// One human digit press through the real main window: the press, the computer's
// reply and the window mirroring the state; then the same with the repaint it causes.
#include "Random.hpp"
#include "Rules.hpp"
#include "Unit1.hpp"
#include "Unit2.hpp"
#include "Wiring.hpp"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The first digit button that can be pressed, or none when the game is over.
QPushButton* FirstPressable(const TForm1& form)
{
    for (int n = 1; n <= rules::DigitButtonCount; ++n)
        if (form.Button(n)->isEnabled() && form.Button(n)->isVisible())
            return form.Button(n);
    return nullptr;
}

void Presses(benchmark::State& state, bool repaint)
{
    TForm1 form;
    TForm2 about(&form);
    ConnectWindows(form, about);
    rules::InitState();
    rules::Randomize();
    form.ShowState();
    form.show();
    QApplication::processEvents();

    for (auto _ : state) {
        QPushButton* button = FirstPressable(form);
        if (!button) {
            // A new game, not timed.
            form.Button82->click();
            QApplication::processEvents();
            button = FirstPressable(form);
        }
        const auto start = std::chrono::steady_clock::now();
        button->click();
        if (repaint)
            QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_Press(benchmark::State& state) { Presses(state, false); }
void BM_PressAndRepaint(benchmark::State& state) { Presses(state, true); }
BENCHMARK(BM_Press)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressAndRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
