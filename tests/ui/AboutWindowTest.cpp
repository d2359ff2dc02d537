// The real About window: its layout and text, the input block of the main window, the links, OK.
#include "ClickLabel.hpp"
#include "Windows.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>

// Records the addresses handed to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls; // every address handed over, in order

public slots:
    void open(const QUrl& url) { Urls << url; }
};

class AboutWindowTest : public test::WindowsTest {
    Q_OBJECT

    // Opens the About window as "?" does and waits until it is on the screen.
    void OpenAbout()
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(form->SpeedButton1));
        QVERIFY(about->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(about));
    }

private slots:
    void window()
    {
        QVERIFY(about->isHidden());
        QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(about->size(), QSize(241, 208));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        const Qt::WindowFlags flags = about->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                    Qt::WindowMaximizeButtonHint})
            QVERIFY(!flags.testFlag(hint));
        QCOMPARE(about->font().pixelSize(), 11);
        QVERIFY(test::IsVerdanaOrFallback(about->font()));
        QVERIFY(!about->isModal());
    }

    void controlsAreMadeOnTheWayToTheScreen()
    {
        // As the program starts: an About window without controls, until "?" shows it.
        TForm1 main;
        auto* lazy = new TForm2(&main); // owned by its main window
        QVERIFY(!lazy->Button1 && !lazy->Memo1 && !lazy->Label1 && !lazy->Label2 && !lazy->Label3);
        QVERIFY(lazy->findChildren<QWidget*>().isEmpty());
        ConnectWindows(main, *lazy);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(main.SpeedButton1));
        QVERIFY(QTest::qWaitForWindowExposed(lazy));

        // Every control is there as in a window made up front, the focus on OK.
        const QList<QWidget*> made = lazy->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const QList<QWidget*> upFront = about->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(made.size(), upFront.size());
        for (qsizetype i = 0; i < made.size(); ++i) {
            QCOMPARE(made[i]->objectName(), upFront[i]->objectName());
            QCOMPARE(made[i]->geometry(), upFront[i]->geometry());
            QCOMPARE(made[i]->isHidden(), upFront[i]->isHidden());
            QCOMPARE(made[i]->accessibleName(), upFront[i]->accessibleName());
            QCOMPARE(made[i]->font(), upFront[i]->font());
            QCOMPARE(made[i]->palette(), upFront[i]->palette());
        }
        QCOMPARE(lazy->Memo1->toPlainText(), about->Memo1->toPlainText());
        QCOMPARE(lazy->focusWidget(), lazy->Button1);
        QCOMPARE(lazy->Button1->nextInFocusChain(), lazy->Memo1);

        // OK works, and showing it again makes nothing twice.
        QTest::mouseClick(lazy->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(lazy->Button1));
        QVERIFY(lazy->isHidden());
        QVERIFY(main.InputEnabled());
        lazy->show();
        QCOMPARE(lazy->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), made);
    }

    void controls()
    {
        QCOMPARE(about->Button1->geometry(), QRect(160, 176, 75, 25));
        QCOMPARE(about->Button1->text(), QStringLiteral("OK"));
        QCOMPARE(about->Memo1->geometry(), QRect(8, 8, 225, 113));
        // The author line and the links end at x = 232, top to bottom: author, e-mail, web.
        const struct {
            QLabel* label;
            int top;
        } labels[] = {{about->Label1, 128}, {about->Label3, 142}, {about->Label2, 158}};
        for (const auto& [label, top] : labels) {
            QCOMPARE(label->geometry().right() + 1, 232);
            QCOMPARE(label->y(), top);
            QCOMPARE(label->height(), 13);
            QCOMPARE(label->width(), label->sizeHint().width());
            QVERIFY(label->alignment().testFlag(Qt::AlignRight));
            QCOMPARE(label->font().pixelSize(), 11);
        }
        QVERIFY(about->Label1->text().startsWith(QStringLiteral("Автор: ")));
        QVERIFY(about->Label1->text().size() > 7);
        for (QLabel* link : {static_cast<QLabel*>(about->Label2), static_cast<QLabel*>(about->Label3)}) {
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!link->text().isEmpty());
        }
        // Nothing overlaps.
        const QList<QWidget*> all = {about->Button1, about->Memo1, about->Label1, about->Label2, about->Label3};
        for (QWidget* a : all)
            for (QWidget* b : all)
                QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
    }

    void rulesText()
    {
        const QStringList expected = {
            QStringLiteral("Игра \"Равносум\"."),
            QStringLiteral("Два соперника по очереди "),
            QStringLiteral("заносят в ячейки квадрата "),
            QStringLiteral("цифры от 1 до 9 так, чтобы "),
            QStringLiteral("соблюдалось равенство сумм по "),
            QStringLiteral("строкам, столбцам и диагоналям. "),
            QStringLiteral("Игра заканчивается вничью, "),
            QStringLiteral("если в конце выстраивается "),
            QStringLiteral("равносум; один из "),
            QStringLiteral("соперников проигрывает, если не "),
            QStringLiteral("cможет сделать ход, не нарушив "),
            QStringLiteral("\"равносумное\" правило."),
        };
        const QStringList lines = about->Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines, expected);
        QCOMPARE(lines[10].at(0), QChar(0x63)); // a Latin c, not the Cyrillic one
        QCOMPARE(lines[10].at(1), QChar(0x43C));

        QPlainTextEdit* memo = about->Memo1;
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(memo->frameShadow(), QFrame::Sunken);
        QVERIFY(test::IsVerdanaOrFallback(memo->font()));
        // Typing changes nothing.
        OpenAbout();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("abc"));
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), expected);
        // Not all of it fits: the scroll bar reaches the rest.
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    }

    void theMainWindowTakesNoInputWhileAboutIsShown()
    {
        test::ScriptComputer({{9, 1}});
        QTest::mouseClick(form->Button(41), Qt::LeftButton);
        form->Button(rules::ButtonNumber(1, 2))->setFocus();
        const QImage before = form->grab().toImage();

        OpenAbout();
        QVERIFY(!form->InputEnabled());
        QVERIFY(form->isEnabled());
        QCOMPARE(form->grab().toImage(), before); // not greyed, nothing changed

        QWindow* window = form->windowHandle();
        const auto click = [window](QWidget* w) {
            QTest::mouseClick(window, Qt::LeftButton, {}, test::CentreInWindow(w));
        };
        click(form->Button(rules::ButtonNumber(1, 2)));
        click(form->Button82);
        click(form->CheckBox1);
        click(form->SpeedButton1);
        click(form->Button83);
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(form->CellPanel(1)->text(), QString());
        QCOMPARE(form->CellPanel(5)->text(), QStringLiteral("5"));
        QVERIFY(form->CheckBox1->isChecked());
        QVERIFY(form->isVisible());
        QVERIFY(about->isVisible());
        QVERIFY_MIRRORS(*form);

        // OK hands the input back; the game goes on where it was.
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(about->Button1));
        QVERIFY(about->isHidden());
        QVERIFY(form->InputEnabled());
        QCOMPARE(form->grab().toImage(), before);
        test::ScriptComputer({{3, 8}});
        click(form->Button(rules::ButtonNumber(1, 2)));
        QCOMPARE(form->CellPanel(1)->text(), QStringLiteral("2"));
        QCOMPARE(form->CellPanel(3)->text(), QStringLiteral("8"));
        QVERIFY_MIRRORS(*form);
    }

    void actionsOfAScreenReaderDoNothingWhileAboutIsShown()
    {
        // A screen reader presses and toggles controls without any input event.
        test::ScriptComputer({{9, 1}});
        QTest::mouseClick(form->Button(rules::ButtonNumber(5, 5)), Qt::LeftButton);
        OpenAbout();
        const QImage before = form->grab().toImage();
        // While About is shown nothing is offered, and an action done all the same (by a
        // screen reader that read the actions before) does nothing.
        const auto act = [this](QWidget* control, const QString& action) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible && accessible->actionInterface());
            QCOMPARE(accessible->actionInterface()->actionNames().contains(action), form->InputEnabled());
            accessible->actionInterface()->doAction(action);
        };
        act(form->Button(rules::ButtonNumber(1, 2)), QAccessibleActionInterface::pressAction());
        act(form->Button82, QAccessibleActionInterface::pressAction());
        act(form->Button83, QAccessibleActionInterface::pressAction());
        act(form->CheckBox1, QAccessibleActionInterface::toggleAction());
        QTest::qWait(300); // a press action shows the button down, then clicks it
        QVERIFY(form->isVisible());
        QVERIFY(form->CheckBox1->isChecked());
        QCOMPARE(form->CellPanel(1)->text(), QString());
        QCOMPARE(form->CellPanel(5)->text(), QStringLiteral("5"));
        QVERIFY_MIRRORS(*form);
        QCOMPARE(form->grab().toImage(), before);

        // After OK the same actions act again.
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(about->Button1));
        act(form->CheckBox1, QAccessibleActionInterface::toggleAction());
        QVERIFY(!form->CheckBox1->isChecked());
    }

    void aScreenReaderIsToldTheMainWindowsControlsAreNotSensitiveWhileAboutIsShown()
    {
        // A game under way: digits placed, the line sum known, digits disabled by the rules.
        test::ScriptComputer({{9, 1}, {2, 4}});
        QTest::mouseClick(form->Button(rules::ButtonNumber(5, 5)), Qt::LeftButton);
        QTest::mouseClick(form->Button(rules::ButtonNumber(1, 3)), Qt::LeftButton);
        QList<QAbstractButton*> controls = form->findChildren<QAbstractButton*>();
        controls.removeIf([this](QAbstractButton* control) { return control->window() != form; });
        const auto reported = [&controls] {
            QList<bool> sensitive;
            for (QAbstractButton* control : controls)
                sensitive << !QAccessible::queryAccessibleInterface(control)->state().disabled;
            return sensitive;
        };
        const QList<bool> before = reported();
        QCOMPARE(controls.size(), rules::DigitButtonCount + 4);
        QVERIFY(before.contains(false) && before.contains(true));
        const QImage look = form->grab().toImage();

        // Shown: every button and the check box not sensitive, nothing offered to press. (That
        // a screen reader is told of each change is the end-to-end test's: offscreen, Qt
        // hands no accessibility event on.)
        OpenAbout();
        QCOMPARE(reported(), QList<bool>(controls.size(), false));
        for (QAbstractButton* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible->actionInterface()->actionNames().isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(form->grab().toImage(), look); // nothing greyed on the screen

        // Hidden: each as it was, the digits the rules disabled still not sensitive.
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(about->Button1));
        QVERIFY(about->isHidden());
        QCOMPARE(reported(), before);
        QCOMPARE(form->grab().toImage(), look);
    }

    void keysOfTheAboutWindow()
    {
        OpenAbout();
        QCOMPARE(about->focusWidget(), about->Button1);
        QTest::keyClick(about->Button1, Qt::Key_Escape);
        QVERIFY(about->isVisible());
        QTest::keyClick(about->Button1, Qt::Key_Return);
        QVERIFY(about->isHidden());
        QVERIFY(form->InputEnabled());
        OpenAbout();
        QTest::keyClick(about->Button1, Qt::Key_Enter);
        QVERIFY(about->isHidden());
        OpenAbout();
        QTest::keyClick(about->Button1, Qt::Key_Space);
        QVERIFY(about->isHidden());
        QVERIFY(form->InputEnabled());
        // Tab goes from OK to the memo and back.
        OpenAbout();
        QVERIFY(about->Memo1->focusPolicy() != Qt::NoFocus);
        QCOMPARE(about->Button1->nextInFocusChain(), about->Memo1);
    }

    void aCloseRequestDoesWhatOkDoes()
    {
        OpenAbout();
        QVERIFY(about->close());
        QVERIFY(about->isHidden());
        QVERIFY(form->InputEnabled());
        QVERIFY(form->isVisible());
    }

    void linksGoToTheDesktopOncePerClick()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        OpenAbout();
        QTest::mouseClick(about->Label2, Qt::LeftButton);
        QTest::mouseClick(about->Label2, Qt::LeftButton);
        QTest::mouseClick(about->Label3, Qt::LeftButton);
        QTest::mouseClick(about->Label3, Qt::RightButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

        const QUrl web(QStringLiteral("https://") + about->Label2->text());
        const QUrl mail(QStringLiteral("mailto:") + about->Label3->text());
        QCOMPARE(recorder.Urls, (QList<QUrl>{web, web, mail}));
        QVERIFY(web.host().endsWith(QStringLiteral(".example")));
        QVERIFY(about->Label3->text().endsWith(QStringLiteral(".example")));
        // The window stays open and the main window stays blocked.
        QVERIFY(about->isVisible());
        QVERIFY(!form->InputEnabled());
    }

    void aFailedHandOffShowsNothingOfOurOwn()
    {
        // The offscreen platform cannot open addresses: the hand-off fails.
        OpenAbout();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QTest::mouseClick(about->Label2, Qt::LeftButton);
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        QCOMPARE(shown.size(), 2);
        QVERIFY(about->isVisible());
    }

    void placementAndScrollAreKeptBetweenShowings()
    {
        // Centred at its first showing (offscreen there is no window manager to add a frame).
        OpenAbout();
        const QRect desk = about->screen()->availableGeometry();
        QCOMPARE(about->pos(), QPoint(desk.x() + (desk.width() - 241) / 2, desk.y() + (desk.height() - 208) / 2));

        about->move(30, 40);
        const QPoint moved = about->pos();
        QScrollBar* bar = about->Memo1->verticalScrollBar();
        bar->setValue(bar->maximum());
        about->Memo1->setFocus();
        QVERIFY(about->close());
        QVERIFY(about->isHidden());

        OpenAbout();
        QCOMPARE(about->pos(), moved);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(about->focusWidget(), about->Memo1);
    }

    void closingTheMainWindowTakesTheAboutWindowToo()
    {
        OpenAbout();
        QVERIFY(form->close());
        QVERIFY(form->isHidden());
        QVERIFY(about->isHidden());
    }
};

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
