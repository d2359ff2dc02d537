// Random input on the real windows: after every event the window shows the rules'
// state exactly and the game's invariants hold. A failure names the seed and the event.
#include "Windows.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QToolButton>

#include <random>

namespace {

// What must hold between any two events; empty when all is well.
QString Broken(const TForm1& form, const TForm2& about)
{
    // The window is compared with the rules first. Once they agree, the checks below can read the
    // rules' state alone and still speak for what is on the screen. The first broken rule ends the
    // function.
    QString why;
    if (!test::MirrorsRules(form, &why))
        return why + QStringLiteral(" differs from the rules");
    // The two must be opposite, so equal values are the failure: About shown while the main window
    // takes input, or About hidden while it does not.
    if (about.isVisible() == form.InputEnabled())
        return QStringLiteral("the main window takes input exactly while the About window is hidden");

    std::bitset<256> placed;
    int filled = 0;
    for (int c = 1; c <= rules::CellCount; ++c) {
        const int digit = rules::CellValue(c);
        bool anyShown = false;
        bool anyEnabled = false;
        for (int d = 1; d <= rules::DigitCount; ++d) {
            anyShown |= rules::DigitButtons[c][d].Visible;
            anyEnabled |= rules::DigitButtons[c][d].Enabled;
            // A pad is shown or hidden as a whole, so every digit is held against digit 1 of the
            // same cell.
            if (rules::DigitButtons[c][d].Visible != rules::DigitButtons[c][1].Visible)
                return QStringLiteral("the pad of cell %1 is partly shown").arg(c);
        }
        // Equal values are wrong here too: a filled cell with its pad showing, or an empty cell
        // without one.
        if ((digit != 0) == anyShown)
            return QStringLiteral("cell %1 is filled exactly when its pad is hidden").arg(c);
        if (digit != 0) {
            if (anyEnabled || rules::Panels[c].Caption != std::string(1, char('0' + digit)))
                return QStringLiteral("filled cell %1 keeps a button enabled or the wrong caption").arg(c);
            placed.set(static_cast<std::size_t>(digit));
            ++filled;
        }
    }
    // The set alone would miss a digit placed twice, since its bit is set just once. Two cells
    // with 5 give one bit but two filled cells, and the count tells them apart.
    if (placed != rules::UsedDigits || static_cast<int>(rules::UsedDigits.count()) != filled)
        return QStringLiteral("the used digits are not the placed ones");
    for (int d = 1; d <= rules::DigitCount; ++d)
        for (int c = 1; c <= rules::CellCount; ++c)
            if (placed.test(static_cast<std::size_t>(d)) && rules::DigitButtons[c][d].Enabled)
                return QStringLiteral("used digit %1 is enabled in cell %2").arg(d).arg(c);

    int marks = 0;
    for (int r = 1; r <= rules::Side; ++r)
        for (int k = 1; k <= rules::Side; ++k)
            marks += rules::MoveMarks[r][k].Visible;
    // No mark at all is allowed, as at the start of a game the player opens.
    if (marks > 1)
        return QStringLiteral("%1 marks are shown").arg(marks);
    if ((rules::Panels[rules::ResultPanel].Caption == rules::UnknownText) == rules::NoMovesLeft())
        return QStringLiteral("the result field shows \"?\" exactly while a move is left");
    // The computer answers within the event that gave it the turn, so its turn may remain only
    // when there is nothing left to play.
    if (rules::ComputerTurn && !rules::NoMovesLeft())
        return QStringLiteral("the computer is to move between two events");
    return {};
}

// The fallback serves both when the variable is missing and when its text is not a whole number.
int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

// Plays at random and checks the whole state after each event. One seeded generator decides both
// the events and the computer's draws, so the same seed and event count repeat a run.
class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomInput()
    {
        const int seed = FromEnvironment("MONKEY_SEED", 20261221);
        const int events = FromEnvironment("MONKEY_EVENTS", 100000);
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        // Gives 0 to n - 1, each equally likely; n must be at least 1.
        const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        rules::SetRandomSource([&below](int n) { return below(n); }); // the computer draws from the seed too

        auto windows = std::make_unique<test::Windows>();
        int restarts = 0;
        for (int event = 1; event <= events; ++event) {
            TForm1* form = windows->Form1.get();
            TForm2* about = windows->Form2;
            // With the About window open, about one event in three is aimed at it and the rest at
            // the main window, which should then ignore input.
            QWindow* target = about->isVisible() && below(3) == 0 ? about->windowHandle() : form->windowHandle();
            const auto clickOn = [&](QWidget* w) {
                // The click goes to the window at a point, not to the widget, so Qt decides what
                // lies there. A hidden or disabled button is thus treated as it would be for a
                // real mouse.
                QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(w));
            };

            // Twelve equal chances; the four cases that share a body make a click anywhere one
            // event in three.
            switch (below(12)) {
            case 0:
            case 1:
            case 2:
            case 3: { // a click anywhere, mostly the left button
                const QSize size = target == form->windowHandle() ? form->size() : about->size();
                const Qt::MouseButton button = below(8) == 0 ? Qt::RightButton : Qt::LeftButton;
                // The memo's context menu runs a loop of its own until it closes:
                // close it as a person would, once it is up.
                if (button == Qt::RightButton)
                    QTimer::singleShot(0, [] {
                        // There is no popup when the right click landed on something without a
                        // menu.
                        if (QWidget* popup = QApplication::activePopupWidget())
                            popup->close();
                    });
                QTest::mouseClick(target, button, {}, QPoint(below(size.width()), below(size.height())));
                break;
            }
            case 4:
                QTest::keyClick(target, below(4) == 0 ? Qt::Key_Backtab : Qt::Key_Tab);
                break;
            case 5:
                QTest::keyClick(target, Qt::Key_Space);
                break;
            case 6:
                QTest::keyClick(target, below(2) ? Qt::Key_Return : Qt::Key_Escape);
                break;
            case 7:
                clickOn(form->CheckBox1);
                break;
            case 8:
                // below(81) gives 0 to 80, hence Button1 to Button81. The cast gives both branches
                // one pointer type.
                clickOn(below(8) == 0 ? static_cast<QWidget*>(form->Button82) : form->Button(1 + below(81)));
                break;
            case 9:
                clickOn(form->SpeedButton1);
                break;
            case 10:
                clickOn(about->isVisible() ? static_cast<QWidget*>(about->Button1) : form->Button82);
                break;
            case 11: // a close request from the desktop, to either window
                // When About is open and the coin falls the other way, the main window may be
                // closed under it, which leads to the check for an outliving About window below.
                if (about->isVisible() && below(2))
                    about->close();
                else if (below(20) == 0)
                    form->close();
                break;
            }

            if (form->isHidden()) {
                // The program would end here: both windows must be gone; start afresh.
                if (about->isVisible())
                    QFAIL(qPrintable(QStringLiteral("seed %1, event %2: the About window outlived the main one")
                                         .arg(seed)
                                         .arg(event)));
                // form and about point into the old pair, which is destroyed here, so the loop
                // goes straight on to the next event and fetches them anew.
                windows = std::make_unique<test::Windows>();
                ++restarts;
                continue;
            }
            const QString broken = Broken(*form, *about);
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(seed).arg(event).arg(broken)));
        }
        qInfo("%d events from seed %d, %d fresh starts", events, seed, restarts);
        // The source refers to locals of this function, so it is taken out before they go.
        rules::SetRandomSource({});
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
