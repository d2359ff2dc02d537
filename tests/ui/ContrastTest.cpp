// What must stand out from what it is drawn on, read off the rendered pixels with WCAG's
// contrast ratio, in the theme the test's registration picks (the light default, or a dark
// one): the rules' ink on the memo's white and its selection, the links on the About window,
// "?" on its button and the computer's "+" on its cell. THEME_FACE says whether that theme's
// face is light or dark, so that a theme that failed to load cannot pass for the one wanted.
#include "ClickLabel.hpp"
#include "Pixels.hpp"
#include "Windows.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

namespace {

constexpr double TextRatio = 4.5; // WCAG AA for text: the memo and the links
constexpr double MarkRatio = 3.0; // and for large text and marks: "?" and "+"
const QColor PureBlue(0, 0, 255);

// A widget's rectangle in its window's coordinates.
QRect InWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// The colour group a window is drawn with now.
QPalette::ColorGroup GroupOf(const QWidget* widget)
{
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

QString Describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Reads the ink within RECT on FACE, prints it, and checks that it reaches RATIO in at least
// MINIMUM pixels. Returns the reading.
test::InkReading CheckInk(const QString& what, const QImage& shot, const QRect& rect, const QColor& face, double ratio,
                          int minimum)
{
    const test::InkReading ink = test::ReadInk(shot, rect, face, ratio);
    const QString reading = QStringLiteral("%1: ink %2 on %3, %4 : 1, %5 pixels reach %6 : 1")
                                .arg(what, Describe(ink.ink), Describe(face))
                                .arg(ink.contrast, 0, 'f', 2)
                                .arg(ink.reaching)
                                .arg(ratio);
    qInfo("%s", qPrintable(reading));
    [&] { QVERIFY2(ink.contrast >= ratio && ink.reaching >= minimum, qPrintable(reading)); }();
    return ink;
}

// Whether a pixel shows the colour WANTED laid on FACE with a coverage of at least 60 %: each
// channel the same share of the way from the face to that colour, give or take 12 of 255.
bool DrawnIn(const QColor& ink, const QColor& face, const QColor& wanted)
{
    const int f[] = {face.red(), face.green(), face.blue()};
    const int w[] = {wanted.red(), wanted.green(), wanted.blue()};
    const int i[] = {ink.red(), ink.green(), ink.blue()};
    double along = 0, length = 0;
    for (int c = 0; c < 3; ++c) {
        along += double(w[c] - f[c]) * (i[c] - f[c]);
        length += double(w[c] - f[c]) * (w[c] - f[c]);
    }
    if (length == 0)
        return false;
    const double share = along / length;
    for (int c = 0; c < 3; ++c)
        if (std::abs(f[c] + share * (w[c] - f[c]) - i[c]) > 12)
            return false;
    return share >= 0.6 && share <= 1.1;
}

// "?" and "+": white wherever white stands out 3 : 1 from the face under them, else the
// theme's own text colour. SET is the colour the control was given to draw them with.
void CheckMark(const QString& what, const QImage& shot, const QRect& rect, const QColor& face, const QColor& themeText,
               const QColor& set, int minimum)
{
    const test::InkReading ink = CheckInk(what, shot, rect, face, MarkRatio, minimum);
    const bool white = test::Contrast(Qt::white, face) >= MarkRatio;
    const QColor wanted = white ? QColor(Qt::white) : themeText;
    const QString rule = white ? QStringLiteral("white, which stands out from this face")
                               : QStringLiteral("the theme's text colour");
    QVERIFY2(
        DrawnIn(ink.ink, face, wanted),
        qPrintable(
            QStringLiteral("%1 is drawn %2, wanted %3 (%4)").arg(what, Describe(ink.ink), Describe(wanted), rule)));
    // A light theme text and white look alike on a dark face: the colour given tells them apart.
    QVERIFY2(
        set == wanted,
        qPrintable(QStringLiteral("%1 is given %2, wanted %3 (%4)").arg(what, Describe(set), Describe(wanted), rule)));
}

} // namespace

class ContrastTest : public test::WindowsTest {
    Q_OBJECT

    void OpenAbout()
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(form->SpeedButton1));
        QVERIFY(QTest::qWaitForWindowExposed(about));
    }

    // The human places 5 in the centre, the computer answers 1 in the bottom right: its "+" shows.
    void PlayOneMove()
    {
        test::ScriptComputer({{9, 1}});
        QTest::mouseClick(form->Button(rules::ButtonNumber(5, 5)), Qt::LeftButton);
        QVERIFY(form->MoveMark(3, 3)->isVisible());
    }

    void CheckHelpAndMark()
    {
        const QImage shot = form->grab().toImage();
        const QPalette::ColorGroup group = GroupOf(form);
        // Inside the button's bevel.
        const QRect help = InWindow(form->SpeedButton1).adjusted(3, 3, -3, -3);
        CheckMark(QStringLiteral("\"?\""), shot, help, test::Commonest(shot, help),
                  form->palette().color(group, QPalette::ButtonText),
                  form->SpeedButton1->palette().color(group, QPalette::ButtonText), 6);
        // The face of the cell around the mark, inside its bevel.
        const QColor cellFace = test::Commonest(shot, InWindow(form->CellPanel(9)).adjusted(2, 2, -2, -2));
        QLabel* mark = form->MoveMark(3, 3);
        CheckMark(QStringLiteral("\"+\""), shot, InWindow(mark), cellFace,
                  form->palette().color(group, QPalette::WindowText),
                  mark->palette().color(group, mark->foregroundRole()), 8);
    }

    void CheckLinks()
    {
        const QImage shot = about->grab().toImage();
        for (QLabel* link : {static_cast<QLabel*>(about->Label2), static_cast<QLabel*>(about->Label3)}) {
            const QRect r = InWindow(link);
            const QColor face = test::Commonest(shot, r);
            const test::InkReading ink = CheckInk(link->objectName(), shot, r, face, TextRatio, 20);
            if (QTest::currentTestFailed())
                return;
            if (test::Contrast(PureBlue, face) >= TextRatio) {
                QVERIFY2(DrawnIn(ink.ink, face, PureBlue),
                         qPrintable(link->objectName() + " is drawn " + Describe(ink.ink) +
                                    ", pure blue stands out from this face"));
            } else {
                QVERIFY2(ink.ink.blue() > ink.ink.red() + 40 && ink.ink.blue() > ink.ink.green() + 40,
                         qPrintable(link->objectName() + " is drawn " + Describe(ink.ink) + ", not a blue"));
            }
        }
    }

private slots:
    void theThemeIsTheOneAsked()
    {
        const QString wanted = qEnvironmentVariable("THEME_FACE");
        QVERIFY2(wanted == QLatin1String("light") || wanted == QLatin1String("dark"), "THEME_FACE is light or dark");
        const QImage shot = form->grab().toImage();
        const QColor face = test::Commonest(shot, shot.rect());
        qInfo("style %s, face %s", qPrintable(QApplication::style()->name()), qPrintable(Describe(face)));
        const bool dark = test::Luminance(face) < 0.2;
        QVERIFY2(dark == (wanted == QLatin1String("dark")),
                 qPrintable(QStringLiteral("the window's face %1 is not %2").arg(Describe(face), wanted)));
    }

    void theMemosInkOnItsWhiteField()
    {
        OpenAbout();
        QPlainTextEdit* memo = about->Memo1;
        const QRect paper = InWindow(memo->viewport());
        QImage shot = about->grab().toImage();
        QCOMPARE(test::Commonest(shot, paper), QColor(Qt::white));
        CheckInk(QStringLiteral("the memo's text"), shot, paper, Qt::white, TextRatio, 150);
        if (QTest::currentTestFailed())
            return;

        // Selected, the text stands out from the selection, and the selection from the white.
        memo->selectAll();
        shot = about->grab().toImage();
        QTextCursor start(memo->document());
        QTextCursor end(memo->document()->firstBlock());
        end.setPosition(4); // "Игра"
        const QRect word = memo->cursorRect(start).united(memo->cursorRect(end));
        const QRect selected(memo->viewport()->mapTo(about, word.topLeft()), word.size());
        const QColor highlight = test::Commonest(shot, selected);
        QVERIFY2(test::Contrast(highlight, Qt::white) >= MarkRatio,
                 qPrintable("the selection " + Describe(highlight) + " is hardly seen on the white field"));
        CheckInk(QStringLiteral("the selected text"), shot, selected, highlight, TextRatio, 10);
    }

    void theLinksOnTheWindow()
    {
        OpenAbout();
        CheckLinks();
    }

    void theHelpButtonAndTheComputersMark()
    {
        PlayOneMove();
        CheckHelpAndMark();
    }

    // The desktop turns from light to dark, or back, while the game runs: a new style, and
    // a palette with the other kind of face.
    void aThemeChangeWhileRunning()
    {
        PlayOneMove();
        const QString style = QApplication::style()->name();
        const QPalette before = QApplication::palette();
        const bool dark = test::Luminance(before.color(QPalette::Button)) < 0.2;
        const QColor face = dark ? QColor(239, 239, 239) : QColor(45, 45, 45);
        const QColor text = dark ? QColor(0, 0, 0) : QColor(230, 230, 230);
        QPalette turned = before;
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            turned.setColor(group, QPalette::Window, face);
            turned.setColor(group, QPalette::Button, face);
            turned.setColor(group, QPalette::WindowText, text);
            turned.setColor(group, QPalette::ButtonText, text);
        }
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(turned);
        QCoreApplication::processEvents(); // the windows hear of it through posted events
        CheckHelpAndMark();
        if (!QTest::currentTestFailed()) {
            OpenAbout();
            CheckLinks();
        }
        QApplication::setStyle(style);
        QApplication::setPalette(before);
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
