// The two real windows as the program builds them, and helpers to look at what they show.
#pragma once

#include "Random.hpp"
#include "Rules.hpp"
#include "Unit1.hpp"
#include "Unit2.hpp"
#include "Wiring.hpp"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

// Both windows, wired as the program wires them and bound to a fresh first game,
// the main window shown. The About
// window's controls are made up front, so that tests can read them before it is
// shown; the program makes them when it is first shown.
struct Windows {
    std::unique_ptr<TForm1> Form1 = std::make_unique<TForm1>();
    TForm2* Form2 = new TForm2(Form1.get()); // owned by Form1

    Windows()
    {
        ConnectWindows(*Form1, *Form2);
        Form2->MakeControls();
        rules::InitState();
        Form1->ShowState();
        Form1->show();
        if (!QTest::qWaitForWindowExposed(Form1.get()))
            throw std::runtime_error("the main window was not exposed");
    }
};

// The computer's draws for a list of (cell, digit) moves, one hitting draw each.
// Past the list it goes on counting, so a stray move still ends, and says so.
struct ScriptedComputer {
    std::vector<int> Draws; // the cell and digit draws, in order
    std::size_t Next = 0;   // index of the next draw
    bool Strayed = false;   // the computer drew more than the script holds
    int Extra = 0;          // the counter that serves draws past the script

    bool Done() const { return Next == Draws.size() && !Strayed; }
};

inline std::shared_ptr<ScriptedComputer> ScriptComputer(const std::vector<std::pair<int, int>>& moves)
{
    auto script = std::make_shared<ScriptedComputer>();
    for (const auto& [c, d] : moves) {
        script->Draws.push_back(c - 1);
        script->Draws.push_back(d - 1);
    }
    rules::SetRandomSource([script](int n) {
        if (script->Next < script->Draws.size())
            return script->Draws[script->Next++];
        script->Strayed = true;
        return script->Extra++ % n;
    });
    return script;
}

// A caption of the rules (UTF-8) as a control would show it.
inline QString Text(std::string_view caption)
{
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// Whether every control shows exactly what the rules' state says.
inline bool MirrorsRules(const TForm1& form, QString* why)
{
    for (int n = 1; n <= rules::DigitButtonCount; ++n) {
        const auto& state = rules::DigitButtons[rules::ButtonCell(n)][rules::ButtonDigit(n)];
        const QPushButton* button = form.Button(n);
        if (button->isHidden() == state.Visible || button->isEnabled() != state.Enabled) {
            *why = QStringLiteral("Button%1").arg(n);
            return false;
        }
    }
    for (int c = 1; c <= rules::CellCount; ++c) {
        if (form.CellPanel(c)->text() != Text(rules::Panels[c].Caption)) {
            *why = QStringLiteral("Panel%1").arg(c);
            return false;
        }
        if (form.MoveMark(rules::RowOf(c), rules::ColOf(c))->isHidden() ==
            rules::MoveMarks[rules::RowOf(c)][rules::ColOf(c)].Visible) {
            *why = QStringLiteral("the mark of cell %1").arg(c);
            return false;
        }
    }
    if (form.Panel10->text() != Text(rules::Panels[rules::ResultPanel].Caption) ||
        form.Panel11->text() != Text(rules::Panels[rules::LineSumPanel].Caption)) {
        *why = QStringLiteral("a field");
        return false;
    }
    return true;
}

// The centre of a child widget in its window's coordinates.
inline QPoint CentreInWindow(const QWidget* widget) { return widget->mapTo(widget->window(), widget->rect().center()); }

// The family a font resolves to here: Verdana where installed, else DejaVu Sans.
inline bool IsVerdanaOrFallback(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    return family == QLatin1String("Verdana") || family == QLatin1String("DejaVu Sans");
}

// A test class whose every test function starts from fresh windows and a first game.
class WindowsTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Windows> windows; // the windows of the current test function
    TForm1* form = nullptr;           // its main window
    TForm2* about = nullptr;          // its About window

private slots:
    void init()
    {
        rules::SetRandomSource({});
        windows = std::make_unique<Windows>();
        form = windows->Form1.get();
        about = windows->Form2;
    }
    void cleanup()
    {
        windows.reset();
        rules::SetRandomSource({});
    }
};

} // namespace test

#define QVERIFY_MIRRORS(form)                                                                    \
    do {                                                                                         \
        QString why_;                                                                            \
        QVERIFY2(test::MirrorsRules(form, &why_), qPrintable(why_ + " differs from the rules")); \
    } while (false)
