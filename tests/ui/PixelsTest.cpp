// What the real windows draw, read off their rendered pixels: colours, greyed digits, the placed digit, bevels.
#include "ClickLabel.hpp"
#include "Pixels.hpp"
#include "Windows.hpp"

#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>

using test::CountPixels;

namespace {

// One expectation on the pixels of one rectangle.
struct PixelRow {
    QString what;          // what a person would see
    QRect rect;            // where, in the window
    test::ColourTest test; // which pixels count
    int atLeast;           // how many must count at least
    int atMost;            // and at most
};

constexpr int Any = 1 << 30;

// A widget's rectangle in its window's coordinates.
QRect InWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

void CheckRows(const QImage& shot, const std::vector<PixelRow>& rows)
{
    for (const PixelRow& row : rows) {
        const int count = CountPixels(shot, row.rect, row.test);
        QVERIFY2(count >= row.atLeast && count <= row.atMost,
                 qPrintable(QStringLiteral("%1: %2 pixels, wanted %3..%4")
                                .arg(row.what)
                                .arg(count)
                                .arg(row.atLeast)
                                .arg(row.atMost == Any ? QStringLiteral("any") : QString::number(row.atMost))));
    }
}

// The dark pixels of a text drawn centred in black on white, in the given font and size.
int InkOf(const QString& text, const QFont& font, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    return CountPixels(image, image.rect(), test::Ink());
}

} // namespace

class PixelsTest : public test::WindowsTest {
    Q_OBJECT

private slots:
    void theMainWindowsColoursAndGreyedDigits()
    {
        // The human places 5 in the centre, the computer answers 1 in the bottom right.
        test::ScriptComputer({{9, 1}});
        QTest::mouseClick(form->Button(rules::ButtonNumber(5, 5)), Qt::LeftButton);
        const QImage shot = form->grab().toImage();
        const QColor face = form->palette().color(QPalette::Button);
        const QRect mark = InWindow(form->MoveMark(3, 3));
        const QRect help = InWindow(form->SpeedButton1).adjusted(3, 3, -3, -3);

        // On this light face "+" and "?" are drawn in the theme's dark text colour: white
        // would hardly stand out from it.
        std::vector<PixelRow> rows = {
            {"the \"+\" of the computer's move is drawn in dark ink", mark, test::Ink(), 10, Any},
            {"the \"+\" has no pixels lighter than the face", mark, test::LighterThan(face), 0, 0},
            // Both arms of the "+" are there, neither cut off by the label's edge.
            {"the \"+\" reaches the left edge of its label", QRect(mark.left(), mark.top(), 2, mark.height()),
             test::Ink(), 1, Any},
            {"the \"+\" reaches the right edge of its label", QRect(mark.right() - 1, mark.top(), 2, mark.height()),
             test::Ink(), 1, Any},
            {"the \"?\" is drawn in dark ink", help, test::Ink(), 6, Any},
            {"the \"?\" has no white", help, test::Exactly(Qt::white), 0, 0},
        };
        for (int c = 1; c <= rules::CellCount; ++c) {
            if (c == 5 || c == 9)
                continue;
            const QRect five = InWindow(form->Button(rules::ButtonNumber(c, 5))).adjusted(3, 3, -3, -3);
            const QRect one = InWindow(form->Button(rules::ButtonNumber(c, 1))).adjusted(3, 3, -3, -3);
            const QRect two = InWindow(form->Button(rules::ButtonNumber(c, 2))).adjusted(3, 3, -3, -3);
            const QString cell = QStringLiteral(" in cell %1").arg(c);
            rows.push_back({"the used 5 is greyed" + cell, five, test::Greyed(face), 8, Any});
            rows.push_back({"the used 5 has no dark ink" + cell, five, test::Ink(), 0, 0});
            rows.push_back({"the used 1 is greyed" + cell, one, test::Greyed(face), 8, Any});
            rows.push_back({"the free 2 is drawn in dark ink" + cell, two, test::Ink(), 8, Any});
        }
        // Raised bevels: light on the top and left edges, dark on the bottom and right.
        for (QLabel* panel : {form->Panel10, form->Panel11}) {
            const QRect r = InWindow(panel);
            const QString name = panel->objectName();
            rows.push_back({name + " is light along its top", QRect(r.left() + 1, r.top(), r.width() - 2, 1),
                            test::LighterThan(face), r.width() - 4, Any});
            rows.push_back({name + " is light along its left", QRect(r.left(), r.top() + 1, 1, r.height() - 2),
                            test::LighterThan(face), r.height() - 4, Any});
            rows.push_back({name + " is dark along its bottom", QRect(r.left() + 1, r.bottom(), r.width() - 2, 1),
                            test::DarkerThan(face), r.width() - 4, Any});
            rows.push_back({name + " is dark along its right", QRect(r.right(), r.top() + 1, 1, r.height() - 2),
                            test::DarkerThan(face), r.height() - 4, Any});
        }
        // The cells: the top left one's outer edges are light, the bottom right one's dark.
        const QRect first = InWindow(form->CellPanel(1));
        const QRect last = InWindow(form->CellPanel(9));
        rows.push_back({"cell 1 is light along its top", QRect(first.left() + 1, first.top(), 87, 1),
                        test::LighterThan(face), 85, Any});
        rows.push_back({"cell 1 is light along its left", QRect(first.left(), first.top() + 1, 1, 87),
                        test::LighterThan(face), 85, Any});
        rows.push_back({"cell 9 is dark along its bottom", QRect(last.left() + 1, last.bottom(), 87, 1),
                        test::DarkerThan(face), 85, Any});
        rows.push_back({"cell 9 is dark along its right", QRect(last.right(), last.top() + 1, 1, 87),
                        test::DarkerThan(face), 85, Any});
        CheckRows(shot, rows);
    }

    void thePlacedDigitIsBoldAndWhereTheFiveStood()
    {
        const QRect five = InWindow(form->Button(rules::ButtonNumber(5, 5)));
        test::ScriptComputer({{1, 1}});
        QTest::mouseClick(form->Button(rules::ButtonNumber(5, 5)), Qt::LeftButton);
        const QImage shot = form->grab().toImage();
        const QRect panel = InWindow(form->CellPanel(5)).adjusted(2, 2, -2, -2); // inside the bevel

        // The ink of the digit, and where it lies.
        int left = Any, right = -1, top = Any, bottom = -1, ink = 0;
        for (int y = panel.top(); y <= panel.bottom(); ++y)
            for (int x = panel.left(); x <= panel.right(); ++x)
                if (test::Ink()(shot.pixelColor(x, y))) {
                    ++ink;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY2(ink > 0, "the placed 5 is drawn");
        const QPointF centre((left + right) / 2.0, (top + bottom) / 2.0);
        const QPointF wanted = QRectF(five).center() - QPointF(0.5, 0.5);
        QVERIFY2(std::abs(centre.x() - wanted.x()) <= 1.5 && std::abs(centre.y() - wanted.y()) <= 1.5,
                 qPrintable(QStringLiteral("the 5 is centred at (%1, %2), the pad's 5 was at (%3, %4)")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(wanted.x())
                                .arg(wanted.y())));
        QVERIFY2(bottom - top >= 7, "the 5 is of the large digit size");

        // Bold: more ink than halfway from a regular to a bold 5 drawn in that font.
        QFont regular = form->CellPanel(5)->font();
        regular.setBold(false);
        QFont bold = regular;
        bold.setBold(true);
        const int thin = InkOf(QStringLiteral("5"), regular, form->CellPanel(5)->size());
        const int thick = InkOf(QStringLiteral("5"), bold, form->CellPanel(5)->size());
        QVERIFY2(
            ink * 2 > thin + thick,
            qPrintable(QStringLiteral("the 5 has %1 dark pixels: regular %2, bold %3").arg(ink).arg(thin).arg(thick)));
    }

    void theAboutWindowsLinksAndMemo()
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, test::CentreInWindow(form->SpeedButton1));
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QImage shot = about->grab().toImage();
        const QColor blue(0, 0, 255);

        std::vector<PixelRow> rows;
        for (QLabel* link : {static_cast<QLabel*>(about->Label2), static_cast<QLabel*>(about->Label3)}) {
            const QRect r = InWindow(link);
            const QString name = link->objectName();
            rows.push_back({name + " is drawn pure blue", r, test::Near(blue, 60), 40, Any});
            rows.push_back({name + " has no black ink", r, test::Ink(), 0, 0});
        }
        const QRect author = InWindow(about->Label1);
        rows.push_back({"the author line is drawn in dark ink", author, test::Ink(), 40, Any});
        const QRect paper = InWindow(about->Memo1->viewport());
        rows.push_back({"the memo's background is pure white", paper, test::Exactly(Qt::white),
                        paper.width() * paper.height() * 6 / 10, Any});
        rows.push_back({"the memo's text is drawn", paper, test::Ink(), 100, Any});
        CheckRows(shot, rows);

        // Underlined: some row under the text is blue across nearly the whole label.
        for (QLabel* link : {static_cast<QLabel*>(about->Label2), static_cast<QLabel*>(about->Label3)}) {
            const QRect r = InWindow(link);
            int longest = 0;
            for (int y = r.top() + r.height() / 2; y <= r.bottom(); ++y)
                longest = std::max(longest, CountPixels(shot, QRect(r.left(), y, r.width(), 1), test::Near(blue, 60)));
            QVERIFY2(longest >= r.width() * 8 / 10,
                     qPrintable(QStringLiteral("%1: the longest blue row has %2 of %3 pixels")
                                    .arg(link->objectName())
                                    .arg(longest)
                                    .arg(r.width())));
        }
    }
};

QTEST_MAIN(PixelsTest)
#include "PixelsTest.moc"
