// The real main window: its layout, a move through a real button, New Game, the check box, the keyboard.
#include "Windows.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QToolButton>

#include <functional>

using test::ScriptComputer;

// Drives the real main window through mouse and key events and compares what its controls then
// show with fixed values and with the rules' state. The base class provides form, the window each
// slot works on. A test that plays a game must call ScriptComputer before its first click: the
// computer's reply has already been made when the click returns, so nothing waits for it. A slot
// ending in _data fills the table that the slot of the same name then runs through, row by row.
class MainWindowTest : public test::WindowsTest {
    Q_OBJECT

private slots:
    void window()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Игра \"Равносум\""));
        QCOMPARE(form->size(), QSize(364, 292));
        // Minimum and maximum equal to the size mean the user cannot resize the window, so the
        // fixed coordinates of the layout hold.
        QCOMPARE(form->minimumSize(), QSize(364, 292));
        QCOMPARE(form->maximumSize(), QSize(364, 292));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->backgroundRole(), QPalette::Button);

        // Placed in the middle of the desktop before it is first shown.
        const QRect desk = form->screen()->availableGeometry();
        // A window that was never shown still has the position its constructor chose. On a desktop
        // area of 1920 by 1040 at the origin that is x = (1920 - 364) / 2 = 778 and y = (1040 -
        // 292) / 2 = 374. The area's own x and y are added because a taskbar on the left or at the
        // top moves its corner.
        const TForm1 fresh;
        QCOMPARE(fresh.pos(), QPoint(desk.x() + (desk.width() - 364) / 2, desk.y() + (desk.height() - 292) / 2));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // width -1: sized to its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");

        // The row's name is also the object name by which controls() finds the widget, so it has
        // to match exactly.
        const auto row = [](const char* name, QRect geometry, const QString& text, int px, bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << text << px << bold;
        };
        // Panels are 89 wide but stand 88 apart, so neighbours share a one-pixel edge.
        row("Panel1", {0, 0, 89, 89}, "", 13, true);
        row("Panel3", {176, 0, 89, 89}, "", 13, true);
        row("Panel5", {88, 88, 89, 89}, "", 13, true);
        row("Panel7", {0, 176, 89, 89}, "", 13, true);
        row("Panel9", {176, 176, 89, 89}, "", 13, true);
        // Inside a pad the digits go three to a row, 24 apart and 25 wide, starting 8 in from the
        // panel's corner. Button41, the middle digit of the middle cell, therefore stands at 88 +
        // 8 + 24 = 120 both ways.
        row("Button1", {8, 8, 25, 25}, "1", 13, true);
        row("Button3", {56, 8, 25, 25}, "3", 13, true);
        row("Button5", {32, 32, 25, 25}, "5", 13, true);
        row("Button9", {56, 56, 25, 25}, "9", 13, true);
        row("Button10", {96, 8, 25, 25}, "1", 13, true);
        row("Button41", {120, 120, 25, 25}, "5", 13, true);
        row("Button73", {184, 184, 25, 25}, "1", 13, true);
        row("Button81", {232, 232, 25, 25}, "9", 13, true);
        // A mark's rectangle is relative to its own panel, which is why the first and the last
        // mark have the same numbers: 74 + 9 = 83 and 72 + 16 = 88 both stay within 89.
        row("Label3", {74, 72, 9, 16}, "+", 13, false);
        row("Label11", {74, 72, 9, 16}, "+", 13, false);
        row("Button82", {272, 8, 89, 25}, "New Game", 11, false);
        row("Button83", {272, 40, 89, 25}, "Exit", 11, false);
        row("Label2", {272, 176, -1, 13}, "Сумма:", 11, false);
        row("Panel11", {272, 192, 89, 25}, "?", 11, false);
        row("Label1", {272, 226, -1, 13}, "Результат:", 11, false);
        row("Panel10", {272, 240, 89, 25}, "?", 11, false);
        row("CheckBox1", {8, 272, 169, 17}, "Вы делаете первый ход", 11, false);
        row("SpeedButton1", {344, 272, 17, 17}, "?", 11, false);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);

        // The search goes down through all levels, so the marks inside the panels are found as
        // well as the form's direct children.
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // The width of these headings depends on the font the machine really has, so it is taken
        // from the widget, while x, y and height stay fixed.
        if (geometry.width() < 0)
            geometry.setWidth(widget->sizeHint().width());
        QCOMPARE(widget->geometry(), geometry);
        QString shown;
        // Push buttons, the check box and the tool button share QAbstractButton, so two casts
        // cover every row. A widget of another kind would leave the text empty and fail any row
        // that expects one.
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        QCOMPARE(shown, text);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        QVERIFY2(test::IsVerdanaOrFallback(widget->font()), qPrintable(QFontInfo(widget->font()).family()));
    }

    void firstPictureInTheControlsFonts()
    {
        // As the program starts, a fresh window shown: what its first picture draws is already
        // every control in its own font, the headings sized to their text in it.
        struct Look {
            QFont Font;
            QRect Geometry;
            bool operator==(const Look& other) const { return Font == other.Font && Geometry == other.Geometry; }
        };
        TForm1 fresh;
        // The list is taken once, before the window is shown. Its order ties each control to the
        // entry with the same index in atFirstPaint.
        const QList<QWidget*> controls = fresh.findChildren<QWidget*>();
        QList<Look> atFirstPaint;
        // An event filter runs before the window handles the event, so the snapshot holds the
        // state that goes into the first picture. Returning false lets the painting go on as
        // usual.
        struct FirstPaint : QObject {
            std::function<void()> Seen;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && Seen) {
                    Seen();
                    // Cleared after one use: a second paint would append every control again, and
                    // the list would no longer match controls in size.
                    Seen = nullptr;
                }
                return false;
            }
        } firstPaint;
        firstPaint.Seen = [&] {
            for (QWidget* control : controls)
                atFirstPaint << Look{control->font(), control->geometry()};
        };
        fresh.installEventFilter(&firstPaint);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        // Exposure alone does not prove that the paint event has been handled. This waits for the
        // snapshot, and the loop below needs it complete because it indexes both lists together.
        QTRY_COMPARE(atFirstPaint.size(), controls.size());
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget* control = controls[i];
            // The snapshot is compared with the present state, so a font or size applied only
            // after the first paint shows up as a difference.
            QVERIFY2(atFirstPaint[i] == (Look{control->font(), control->geometry()}),
                     qPrintable(control->objectName()));
        }
        QCOMPARE(fresh.Label1->width(), fresh.Label1->sizeHint().width());
        QCOMPARE(fresh.Button(1)->font().pixelSize(), 13);
        QVERIFY(fresh.Button(1)->font().bold());
    }

    void board()
    {
        // Every digit button is its cell's and digit's, lies over its own panel and above it.
        for (int n = 1; n <= rules::DigitButtonCount; ++n) {
            QPushButton* button = form->Button(n);
            // Buttons are numbered cell by cell, nine to a cell. For n = 41, 40 / 9 + 1 gives cell
            // 5 and 40 % 9 + 1 gives digit 5; n = 10 gives cell 2, digit 1.
            const int c = (n - 1) / 9 + 1;
            const int d = (n - 1) % 9 + 1;
            QCOMPARE(button->objectName(), QStringLiteral("Button%1").arg(n));
            QCOMPARE(button->text(), QString::number(d));
            QCOMPARE(button->parentWidget(), form);
            QLabel* panel = form->CellPanel(c);
            QCOMPARE(panel->objectName(), QStringLiteral("Panel%1").arg(c));
            QVERIFY(panel->geometry().contains(button->geometry()));
            const QObjectList& order = form->children();
            // Qt draws later children over earlier ones. Buttons and panels overlap, so a button
            // that came first would be covered by its panel and could not be clicked.
            QVERIFY(order.indexOf(button) > order.indexOf(panel));
            QVERIFY(button->isVisible() && button->isEnabled());
        }
        // The marks: Label3 .. Label11 inside their panels, hidden; on this light face in the
        // theme's text colour, as "?" is (white stands out from a dark face only).
        for (int c = 1; c <= rules::CellCount; ++c) {
            QLabel* mark = form->MoveMark(rules::RowOf(c), rules::ColOf(c));
            // Marks are numbered from Label3, so cell 1 has Label3 and cell 9 has Label11.
            QCOMPARE(mark->objectName(), QStringLiteral("Label%1").arg(c + 2));
            QCOMPARE(mark->parentWidget(), form->CellPanel(c));
            QCOMPARE(mark->palette().color(QPalette::WindowText), form->palette().color(QPalette::WindowText));
            QVERIFY(mark->autoFillBackground());
            // isHidden asks about the mark itself; isVisible would also be false if just the panel
            // or the window were hidden.
            QVERIFY(mark->isHidden());
            QLabel* panel = form->CellPanel(c);
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Raised);
            QCOMPARE(panel->lineWidth(), 1);
            QCOMPARE(panel->alignment(), Qt::AlignCenter);
        }
        QVERIFY(form->CheckBox1->isChecked());
        // Without focus the button is no Tab stop, which tabOrder() relies on when it expects the
        // chain to end with the check box.
        QCOMPARE(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
        QVERIFY(!form->SpeedButton1->autoRaise());
        QCOMPARE(form->SpeedButton1->palette().color(QPalette::ButtonText),
                 form->palette().color(QPalette::ButtonText));
    }

    void tabOrder()
    {
        QStringList expected;
        for (int n = 1; n <= 83; ++n)
            expected << QStringLiteral("Button%1").arg(n);
        expected << QStringLiteral("CheckBox1");
        QStringList chain;
        QWidget* w = form->Button(1);
        // The chain is a ring of all the window's widgets, including labels that take no focus, so
        // those are stepped over. The 84 stops are 83 buttons and the check box. The inner loop
        // must come to an end, as Button1 itself takes focus.
        for (int i = 0; i < 84; ++i, w = w->nextInFocusChain()) {
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            chain << w->objectName();
        }
        QCOMPARE(chain, expected);
    }

    void theIconIsTheProgramsPicture()
    {
        // One 32-pixel picture, made from the raw pixels built in: the same picture as
        // the PNG rendered with the other sizes (a stale copy after a new picture fails).
        // The PNG holds 16 bits a channel; reduced to 8 they may round either way.
        const QIcon icon = form->windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        // Both pictures are brought to one format with four bytes a pixel, so that the bytes can
        // be compared position by position.
        const QImage shown = icon.pixmap(32).toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        const QImage png =
            QImage(QStringLiteral(":/icons/ravnosum-32.png")).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QCOMPARE(shown.size(), QSize(32, 32));
        QCOMPARE(png.size(), QSize(32, 32));
        int worst = 0;
        // Each line is 32 * 4 = 128 bytes. The bytes widen to int before the subtraction, so a
        // negative difference survives until abs.
        for (int y = 0; y < 32; ++y)
            for (int i = 0; i < 32 * 4; ++i)
                worst = std::max(worst, std::abs(shown.constScanLine(y)[i] - png.constScanLine(y)[i]));
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a channel differs by %1").arg(worst)));
    }

    void aHumanPressAndTheComputersReply()
    {
        // One scripted reply: digit 1 into cell 9. The click on Button41 puts digit 5 into cell 5.
        const auto script = ScriptComputer({{9, 1}});
        QTest::mouseClick(form->Button(41), Qt::LeftButton);
        QVERIFY(script->Done());
        QVERIFY_MIRRORS(*form);
        // Cell 5 has the buttons from 4 * 9 + 1 = 37 to 45; its whole pad goes once the cell is
        // filled.
        for (int n = 37; n <= 45; ++n)
            QVERIFY(form->Button(n)->isHidden());
        QCOMPARE(form->CellPanel(5)->text(), QStringLiteral("5"));
        QCOMPARE(form->CellPanel(9)->text(), QStringLiteral("1"));
        QVERIFY(form->MoveMark(3, 3)->isVisible());
        // Both played digits are used up for the whole board, so they are disabled in the other
        // cells too, while an unused digit such as 2 stays enabled.
        for (int c = 1; c <= 8; ++c) {
            QVERIFY(!form->Button(rules::ButtonNumber(c, 5))->isEnabled());
            QVERIFY(!form->Button(rules::ButtonNumber(c, 1))->isEnabled());
        }
        QVERIFY(form->Button(rules::ButtonNumber(1, 2))->isEnabled());
        QCOMPARE(form->Panel10->text(), QStringLiteral("?"));
    }

    void aWholeGameWithTheBoxClearedOnTheWay()
    {
        // The human opens; clearing the box mid-game changes nothing of this game.
        const auto script = ScriptComputer({{3, 5}, {4, 7}, {2, 8}});
        // The order of play is 3 into cell 7, reply 5 into cell 3, then 9 into cell 1, reply 7
        // into cell 4, then 2 into cell 9. The third scripted pair is left over for the next game.
        QTest::mouseClick(form->Button(rules::ButtonNumber(7, 3)), Qt::LeftButton);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        QVERIFY(!form->CheckBox1->isChecked());
        QTest::mouseClick(form->Button(rules::ButtonNumber(1, 9)), Qt::LeftButton);
        QTest::mouseClick(form->Button(rules::ButtonNumber(9, 2)), Qt::LeftButton);
        QVERIFY_MIRRORS(*form);
        // No empty cell can complete its lines to 19 any more: cell 2 would need 19 - 9 - 5 = 5,
        // which is used, and cell 8 would need 19 - 3 - 2 = 14. The player moved last and wins.
        QCOMPARE(form->Panel10->text(), QStringLiteral("Вы выиграли"));
        QCOMPARE(form->Panel11->text(), QStringLiteral("19")); // column 1: 9, 7, 3
        for (int n = 1; n <= rules::DigitButtonCount; ++n)
            QVERIFY(!form->Button(n)->isEnabled());
        // The empty cells keep their greyed pads.
        QVERIFY(form->Button(rules::ButtonNumber(5, 1))->isVisible());
        for (int c = 1; c <= rules::CellCount; ++c)
            QVERIFY(form->MoveMark(rules::RowOf(c), rules::ColOf(c))->isHidden());

        // The next game reads the box: the computer opens at once.
        QTest::mouseClick(form->Button82, Qt::LeftButton);
        // True only now, because the computer's opening move in the new game takes the last pair
        // of the script.
        QVERIFY(script->Done());
        QVERIFY_MIRRORS(*form);
        QCOMPARE(form->CellPanel(2)->text(), QStringLiteral("8"));
        QVERIFY(form->Button(rules::ButtonNumber(2, 1))->isHidden());
        QVERIFY(form->MoveMark(1, 2)->isVisible());
        QCOMPARE(form->Panel10->text(), QStringLiteral("?"));
        QCOMPARE(form->Panel11->text(), QStringLiteral("?"));
    }

    void newGameWithTheBoxTicked()
    {
        ScriptComputer({{2, 7}, {4, 9}});
        QTest::mouseClick(form->Button(rules::ButtonNumber(1, 2)), Qt::LeftButton);
        QTest::mouseClick(form->Button(rules::ButtonNumber(3, 6)), Qt::LeftButton);
        // Row 1 holds 2, 7 and 6 after the player's second move, which fixes the sum at 15. New
        // Game must then clear a known sum as well as the cells.
        QCOMPARE(form->Panel11->text(), QStringLiteral("15"));

        QTest::mouseClick(form->Button82, Qt::LeftButton);
        QVERIFY_MIRRORS(*form);
        for (int n = 1; n <= rules::DigitButtonCount; ++n)
            QVERIFY(form->Button(n)->isVisible() && form->Button(n)->isEnabled());
        for (int c = 1; c <= rules::CellCount; ++c)
            QVERIFY(form->MoveMark(rules::RowOf(c), rules::ColOf(c))->isHidden());
        QCOMPARE(form->Panel10->text(), QStringLiteral("?"));
        QCOMPARE(form->Panel11->text(), QStringLiteral("?"));
    }

    void playedWithTheKeyboard()
    {
        ScriptComputer({{9, 8}});
        // A widget has the application's focus only in the active window, and the checks below ask
        // QApplication for it.
        form->activateWindow();
        form->Button(1)->setFocus();
        QTest::keyClick(form->Button(1), Qt::Key_Space);
        QVERIFY_MIRRORS(*form);
        QCOMPARE(form->CellPanel(1)->text(), QStringLiteral("1"));
        QCOMPARE(form->CellPanel(9)->text(), QStringLiteral("8"));
        // The focus left the hidden pad for the next digit that can still be placed.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // Digit 1 has just been used, so Button10 is disabled and the first candidate in cell 2 is
        // digit 2.
        QCOMPARE(focused->objectName(), QStringLiteral("Button11")); // cell 2, digit 2
        QTest::keyClick(focused, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button12"));
        // Return does nothing on a focused button of this window; Space presses it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // An empty caption shows that Return placed nothing, although Button12 had the focus and
        // was enabled.
        QCOMPARE(form->CellPanel(2)->text(), QString());
    }

    void exitClosesTheWindow()
    {
        QTest::mouseClick(form->Button83, Qt::LeftButton);
        // Closing a window hides it; the object itself lives on, so it can still be asked.
        QVERIFY(form->isHidden());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
