// What a screen reader is given to say, in the players' words, and where the focus goes after a press.
#include "Announcer.hpp"
#include "ClickLabel.hpp"
#include "Windows.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

#include <algorithm>
#include <random>

using test::ScriptComputer;

namespace {

QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Counts how often a widget is shown, and the focus changes before its last showing.
struct ShowCounter : QObject {
    QWidget* Watched;
    int Shown = 0;
    int FocusInsBeforeShown = -1;
    int FocusIns = 0;
    explicit ShowCounter(QWidget* watched)
        : Watched(watched)
    {
        qApp->installEventFilter(this);
    }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && object->isWidgetType())
            ++FocusIns;
        if (object == Watched && event->type() == QEvent::Show) {
            ++Shown;
            FocusInsBeforeShown = FocusIns;
        }
        return false;
    }
};

// Qt's warnings while it is in scope.
struct Warnings {
    static inline QStringList Seen;
    QtMessageHandler Previous;
    Warnings()
        : Previous(qInstallMessageHandler(&Warnings::Note))
    {
        Seen.clear();
    }
    ~Warnings() { qInstallMessageHandler(Previous); }
    static void Note(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            Seen << text;
    }
};

// Every accessible object under ROOT, ROOT included.
void Collect(QAccessibleInterface* root, QList<QAccessibleInterface*>* all)
{
    all->append(root);
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i))
            Collect(child, all);
}

} // namespace

class ScreenReaderTest : public test::WindowsTest {
    Q_OBJECT

    QString Said() const { return form->Announcements->Text(); }

    // The eight lines in the words the announcements name them with, in line order.
    static inline const QString LineWords[] = {
        QStringLiteral("по ряду 1"),
        QStringLiteral("по ряду 2"),
        QStringLiteral("по ряду 3"),
        QStringLiteral("по столбцу 1"),
        QStringLiteral("по столбцу 2"),
        QStringLiteral("по столбцу 3"),
        QStringLiteral("по диагонали из левого верхнего угла"),
        QStringLiteral("по диагонали из правого верхнего угла"),
    };
    // The line an announcement names after "Сумма N", or -1.
    static int SaidLine(const QString& said)
    {
        for (int line = 0; line < rules::LineCount; ++line)
            if (said.contains(QRegularExpression(QStringLiteral("Сумма \\d+ ") + LineWords[line] + QLatin1Char('.'))))
                return line;
        return -1;
    }
    // The sum of a line's digits as the cell panels show them; 0 if one of its cells is empty
    // (its pad still shown).
    int LineOnScreen(int line) const
    {
        int sum = 0;
        for (const int c : rules::Lines[line]) {
            if (form->Button(rules::ButtonNumber(c, 1))->isVisible())
                return 0;
            sum += form->CellPanel(c)->text().toInt();
        }
        return sum;
    }

    // Presses digit D of cell C as a keyboard player does: focus, then Space.
    void Press(int c, int d)
    {
        QPushButton* button = form->Button(rules::ButtonNumber(c, d));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }

private slots:
    // A scripted game the human opens and wins: each press is announced with the
    // computer's reply, the line sum once it is known, the result at the end.
    void aWonGameIsAnnouncedPressByPress()
    {
        form->activateWindow();
        const auto script = ScriptComputer({{3, 5}, {4, 7}});
        const ShowCounter shows(form->Announcements);
        const struct {
            int cell, digit;
            const char* said;
        } presses[] = {
            {7, 3, "Вы поставили 3 в ряд 3, столбец 1. Компьютер поставил 5 в ряд 1, столбец 3."},
            {1, 9,
             "Вы поставили 9 в ряд 1, столбец 1. Компьютер поставил 7 в ряд 2, столбец 1. Сумма 19 по столбцу 1."},
            {9, 2, "Вы поставили 2 в ряд 3, столбец 3. Вы выиграли."},
        };
        int count = 0;
        for (const auto& press : presses) {
            Press(press.cell, press.digit);
            QCOMPARE(Said(), QString::fromUtf8(press.said));
            QCOMPARE(shows.Shown, ++count); // one utterance per press
            QVERIFY(form->Announcements->isVisible());
        }
        QVERIFY(script->Done());
        // At the end the focus is on New Game, and the board reading says the last exchange,
        // that the game is over, and that no empty cell takes a digit.
        QCOMPARE(QApplication::focusWidget(), form->Button82);
        QCOMPARE(form->BoardSummary->Text(),
                 QStringLiteral("Вы поставили 2 в ряд 3, столбец 3. Вы выиграли. Игра окончена. Свободные цифры 1, 4, "
                                "6, 8. Первый ряд, 9, закрыто, 5. Второй ряд, 7, закрыто, закрыто. Третий ряд, 3, "
                                "закрыто, 2. Сумма 19."));
        // A press that is not taken (a disabled button, pressed from code) says nothing.
        form->DigitButtonClick(5, 5);
        QCOMPARE(shows.Shown, count);
    }

    // The square filled as a magic square: the human's ninth digit ends it in a draw,
    // with no reply to announce.
    void aDrawIsAnnouncedWithoutAReply()
    {
        ScriptComputer({{2, 1}, {4, 3}, {6, 7}, {8, 9}});
        for (const auto& [c, d] : {std::pair{1, 8}, {3, 6}, {5, 5}, {7, 4}})
            Press(c, d);
        Press(9, 2);
        QCOMPARE(Said(), QStringLiteral("Вы поставили 2 в ряд 3, столбец 3. Ничья."));
        QVERIFY(form->BoardSummary->Text().startsWith(
            QStringLiteral("Вы поставили 2 в ряд 3, столбец 3. Ничья. Игра окончена. Свободных цифр нет.")));
    }

    // The move is announced before the focus leaves the pad that goes, and the focus moves
    // once: a screen reader speaks the move right after the key, then the control reached.
    void theAnnouncementComesBeforeTheFocusMoves()
    {
        form->activateWindow();
        ScriptComputer({{9, 8}});
        form->Button(1)->setFocus();
        const ShowCounter shows(form->Announcements);
        QTest::keyClick(form->Button(1), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), form->Button(rules::ButtonNumber(2, 2)));
        QCOMPARE(shows.FocusIns, 1);
        QCOMPARE(shows.FocusInsBeforeShown, 0);
        QCOMPARE(Said(), QStringLiteral("Вы поставили 1 в ряд 1, столбец 1. Компьютер поставил 8 в ряд 3, столбец 3."));
    }

    // The board reading gives back the last exchange whole, in the words it was announced
    // with, and says what each empty cell takes: here (3,1) none and (3,3) only a 3.
    void theBoardReadingRepeatsTheLastExchange()
    {
        form->activateWindow();
        ScriptComputer({{3, 9}, {6, 1}});
        Press(4, 7);
        Press(5, 5);
        const QString said = QStringLiteral(
            "Вы поставили 5 в ряд 2, столбец 2. Компьютер поставил 1 в ряд 2, столбец 3. Сумма 13 по ряду 2.");
        QCOMPARE(Said(), said);
        QCOMPARE(form->BoardSummary->Text(),
                 said + QStringLiteral(" Ваш ход. Свободные цифры 2, 3, 4, 6, 8. Первый ряд, пусто, пусто, 9. Второй "
                                       "ряд, 7, 5, 1. Третий ряд, закрыто, пусто, только 3. Сумма 13."));
        QTest::mouseClick(form->Button82, Qt::LeftButton);
        QVERIFY(form->BoardSummary->Text().startsWith(QStringLiteral("Новая игра. Ваш ход. Свободные цифры 1, 2, 3,")));
    }

    void aNewGameIsAnnounced_data()
    {
        QTest::addColumn<bool>("humanFirst");
        QTest::addColumn<QString>("said");
        QTest::newRow("the human opens") << true << QStringLiteral("Новая игра. Ваш ход.");
        QTest::newRow("the computer opens")
            << false << QStringLiteral("Новая игра. Компьютер поставил 4 в ряд 2, столбец 3. Ваш ход.");
    }
    void aNewGameIsAnnounced()
    {
        QFETCH(bool, humanFirst);
        QFETCH(QString, said);
        // A game under way first, whose digits stay in the cells' hidden captions.
        ScriptComputer({{1, 4}, {6, 4}});
        Press(5, 9);
        form->CheckBox1->setChecked(humanFirst);
        const ShowCounter shows(form->Announcements);
        QTest::mouseClick(form->Button82, Qt::LeftButton);
        QCOMPARE(Said(), said);
        QCOMPARE(shows.Shown, 1);
        // The same words twice in a row are still said twice: shown again each time.
        if (humanFirst) {
            QTest::mouseClick(form->Button82, Qt::LeftButton);
            QCOMPARE(Said(), said);
            QCOMPARE(shows.Shown, 2);
        }
    }

    // Random whole games: every announcement names the pressed digit and cell, the
    // computer's reply as the "+" shows it (never an earlier move), the line sum in the
    // one turn it became known, right after the move that completed its line, named as a
    // line complete on the screen with that sum, and the result field's words at the end.
    void randomGamesAreAnnouncedAsTheWindowShowsThem()
    {
        std::mt19937 random(20261223);
        rules::SetRandomSource([&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); });
        int sumsByPlayer = 0;
        int sumsByComputer = 0;
        for (int game = 0; game < 60; ++game) {
            form->CheckBox1->setChecked(game % 2 == 0);
            QTest::mouseClick(form->Button82, Qt::LeftButton);
            int sumsSaid = 0;
            while (form->Panel10->text() == QLatin1String("?")) {
                QList<int> open;
                for (int n = 1; n <= rules::DigitButtonCount; ++n)
                    if (form->Button(n)->isVisible() && form->Button(n)->isEnabled())
                        open << n;
                QVERIFY(!open.isEmpty());
                const int n = open[std::uniform_int_distribution<int>(0, int(open.size()) - 1)(random)];
                const int c = rules::ButtonCell(n);
                const int d = rules::ButtonDigit(n);
                const QString sumBefore = form->Panel11->text();
                QTest::mouseClick(form->Button(n), Qt::LeftButton);

                const QString said = Said();
                QString mine = QStringLiteral("Вы поставили %1 в ряд %2, столбец %3.")
                                   .arg(d)
                                   .arg(rules::RowOf(c))
                                   .arg(rules::ColOf(c));
                QString reply;
                int replyCell = 0;
                for (int m = 1; m <= rules::CellCount; ++m) {
                    if (form->MoveMark(rules::RowOf(m), rules::ColOf(m))->isVisible()) {
                        reply = QStringLiteral(" Компьютер поставил %1 в ряд %2, столбец %3.")
                                    .arg(form->CellPanel(m)->text())
                                    .arg(rules::RowOf(m))
                                    .arg(rules::ColOf(m));
                        replyCell = m;
                    }
                }
                QString sum;
                bool byComputer = false;
                if (form->Panel11->text() != sumBefore) {
                    const int line = SaidLine(said);
                    QVERIFY2(line >= 0, qUtf8Printable(said));
                    QCOMPARE(LineOnScreen(line), form->Panel11->text().toInt());
                    byComputer = std::find(rules::Lines[line].begin(), rules::Lines[line].end(), replyCell) !=
                                 rules::Lines[line].end();
                    sum = QStringLiteral(" Сумма %1 %2.").arg(form->Panel11->text(), LineWords[line]);
                    ++sumsSaid;
                    ++(byComputer ? sumsByComputer : sumsByPlayer);
                }
                QString expected = mine + (byComputer ? reply + sum : sum + reply);
                if (form->Panel10->text() != QLatin1String("?"))
                    expected += QLatin1Char(' ') + form->Panel10->text() + QLatin1Char('.');
                QVERIFY2(said == expected, qUtf8Printable(said + QStringLiteral(" / ") + expected));
            }
            QVERIFY(sumsSaid <= 1);
        }
        // Both sides made the sum in some games.
        QVERIFY(sumsByPlayer > 0 && sumsByComputer > 0);
    }

    // Random whole games by the keyboard, Space on a random free digit: while a digit is
    // still free the focus stays on the board, on the next free digit of the tab order
    // (round to the first), never on "New Game", where the next Space would end the game.
    void theFocusStaysOnTheBoardWhileTheGameGoesOn()
    {
        form->activateWindow();
        std::mt19937 random(20261225);
        rules::SetRandomSource([&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); });
        int moves = 0;
        int wrapped = 0;
        int misplacedCount = 0; // moves after which the focus was not on the next free digit
        int onNewGame = 0;      // of those, the ones that left it on "New Game"
        QString misplaced;      // the first of them
        for (int game = 0; game < 200; ++game) {
            form->CheckBox1->setChecked(game % 2 == 0);
            QTest::mouseClick(form->Button82, Qt::LeftButton);
            while (form->Panel10->text() == QLatin1String("?")) {
                QList<int> free;
                for (int n = 1; n <= rules::DigitButtonCount; ++n)
                    if (form->Button(n)->isVisible() && form->Button(n)->isEnabled())
                        free << n;
                const int n = free[std::uniform_int_distribution<int>(0, int(free.size()) - 1)(random)];
                form->Button(n)->setFocus();
                QTest::keyClick(form->Button(n), Qt::Key_Space);
                ++moves;
                if (form->Panel10->text() != QLatin1String("?"))
                    break;
                // The first free digit after the pressed one, round the tab order.
                int next = 0;
                for (int step = 1; step <= rules::DigitButtonCount && !next; ++step) {
                    const int m = (n - 1 + step) % rules::DigitButtonCount + 1;
                    if (form->Button(m)->isVisible() && form->Button(m)->isEnabled())
                        next = m;
                }
                QVERIFY(next);
                wrapped += next < n;
                if (QApplication::focusWidget() != form->Button(next)) {
                    onNewGame += QApplication::focusWidget() == form->Button82;
                    if (misplaced.isEmpty())
                        misplaced = QStringLiteral("game %1: after Button%2 the focus is on %3, not Button%4")
                                        .arg(game)
                                        .arg(n)
                                        .arg(QApplication::focusWidget()->objectName())
                                        .arg(next);
                    ++misplacedCount;
                }
            }
        }
        QVERIFY(moves > 600);
        QVERIFY(wrapped > 0);
        QVERIFY2(misplacedCount == 0,
                 qPrintable(QStringLiteral("%1 of %2 moves left the focus elsewhere, %3 on New Game; "
                                           "the first: %4")
                                .arg(misplacedCount)
                                .arg(moves)
                                .arg(onNewGame)
                                .arg(misplaced)));
    }

    void windowsAndControlsHaveTheirRoles()
    {
        about->ShowInFront();
        const struct {
            QObject* object;
            QAccessible::Role role;
        } expected[] = {
            {form, QAccessible::Window},
            {about, QAccessible::Dialog},
            {about->Label2, QAccessible::Link},
            {about->Label3, QAccessible::Link},
            {form->Announcements, QAccessible::Notification},
            {form->BoardSummary, QAccessible::StatusBar},
            {about->Memo1, QAccessible::EditableText},
        };
        for (const auto& [object, role] : expected)
            QCOMPARE(Interface(object)->role(), role);
        QCOMPARE(Interface(form)->text(QAccessible::Name), QStringLiteral("Игра Равносум"));
        QCOMPARE(Interface(about)->text(QAccessible::Name), QStringLiteral("О программе"));
        QVERIFY(Interface(about->Memo1)->state().readOnly);

        // A link can be pressed by a screen reader, as with a click.
        QAccessibleActionInterface* action = Interface(about->Label2)->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        int clicks = 0;
        connect(about->Label2, &ClickLabel::clicked, this, [&clicks] { ++clicks; });
        disconnect(about->Label2, &ClickLabel::clicked, about, nullptr); // no browser in a test
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
    }

    // Orca speaks ":", "—", quotes and guillemets aloud; no name or announcement holds one,
    // in the middle of a game and at its end.
    void nothingSpokenHoldsPunctuation()
    {
        about->ShowInFront();
        ScriptComputer({{3, 5}, {4, 7}});
        for (const auto& [c, d] : {std::pair{7, 3}, {1, 9}, {9, 2}}) {
            Press(c, d);
            QList<QAccessibleInterface*> all;
            Collect(Interface(form), &all);
            Collect(Interface(about), &all);
            for (QAccessibleInterface* object : all) {
                const QString name = object->text(QAccessible::Name);
                QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("[:—«»\"]"))), qPrintable(name));
            }
        }
        QCOMPARE(Interface(form->Button82)->text(QAccessible::Name), QStringLiteral("New Game, новая игра"));
        QCOMPARE(Interface(form->Button83)->text(QAccessible::Name), QStringLiteral("Exit, выход"));
        QCOMPARE(Interface(about->Button1)->text(QAccessible::Name), QStringLiteral("OK, закрыть окно О программе"));
    }

    // The unseen controls draw nothing: the window looks the same without them.
    void theUnseenControlsDrawNothing()
    {
        form->Announcements->Say(QStringLiteral("Вы поставили 1 в ряд 1, столбец 1."));
        const QImage with = form->grab().toImage();
        form->Announcements->hide();
        form->BoardSummary->hide();
        QCOMPARE(form->grab().toImage(), with);
        QVERIFY(form->Announcements->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(form->Announcements->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form->BoardSummary->focusPolicy(), Qt::NoFocus);
    }

    // The rules read line by line: Down moves a caret, the text interface gives the line
    // under it; no offset a screen reader asks for, inside the text or at its edges, makes
    // Qt warn (or hang).
    void theRulesAreReadLineByLine()
    {
        about->ShowInFront();
        QVERIFY(about->Memo1->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QVERIFY(about->Memo1->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(about->Memo1->isReadOnly());
        about->Memo1->setFocus();
        QAccessibleTextInterface* text = Interface(about->Memo1)->textInterface();
        QVERIFY(text);
        const Warnings warnings;

        QStringList heard;
        int start = 0;
        int end = 0;
        const int blocks = about->Memo1->document()->blockCount();
        for (int line = 0; line < blocks + 2; ++line) { // past the end too
            heard << text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
            QTest::keyClick(about->Memo1, Qt::Key_Down);
        }
        // Each line as the screen shows it, but for the Latin "c" that starts line 11, which
        // reads as the Russian "с" and is heard as it: the memo itself keeps the Latin letter.
        QStringList lines;
        for (QTextBlock block = about->Memo1->document()->begin(); block.isValid(); block = block.next())
            lines << block.text().trimmed();
        QCOMPARE(lines[10].left(6), QStringLiteral("cможет"));
        QCOMPARE(lines[10].at(0), QLatin1Char('c'));
        lines[10][0] = QChar(0x0441);
        lines << lines.last() << lines.last(); // Down on the last line stays there
        QCOMPARE(heard, lines);
        for (int line = 0; line < blocks + 2; ++line)
            QTest::keyClick(about->Memo1, Qt::Key_Up);
        QCOMPARE(text->cursorPosition(), 0);

        // Line by line backwards and forwards through the interface alone.
        const int count = text->characterCount();
        QCOMPARE(count, int(about->Memo1->toPlainText().size()));
        QCOMPARE(text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), lines[1]);
        QCOMPARE(text->textBeforeOffset(count, QAccessible::LineBoundary, &start, &end).trimmed(), lines[blocks - 2]);
        QCOMPARE(text->textAfterOffset(count, QAccessible::LineBoundary, &start, &end), QString());

        for (QAccessible::TextBoundaryType type :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            for (int offset : {-1, 0, 1, count / 2, count - 1, count, count + 1}) {
                text->textBeforeOffset(offset, type, &start, &end);
                text->textAtOffset(offset, type, &start, &end);
                QVERIFY(start >= 0 && start <= end && end <= count);
                text->textAfterOffset(offset, type, &start, &end);
            }
        }
        for (int offset : {-1, 0, count - 1, count, count + 1}) {
            text->characterRect(offset);
            text->text(offset, offset + 1);
            text->attributes(offset, &start, &end);
        }
        QString heardText = about->Memo1->toPlainText();
        heardText[heardText.indexOf(QStringLiteral("cможет"))] = QChar(0x0441);
        QCOMPARE(text->text(0, count), heardText);
        QCOMPARE(Interface(about->Memo1)->text(QAccessible::Value), text->text(0, count));
        QCOMPARE(warnings.Seen, QStringList());
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
