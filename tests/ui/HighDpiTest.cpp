// Both windows at a screen scale other than 1 (QT_SCALE_FACTOR, set by the test's
// registration): every control where the layout puts it, scaled, with a sharp icon.
#include "Windows.hpp"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

class HighDpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Windows> windows; // the windows under test

    // Whether the window's picture shows the control's own picture at the control's
    // place, both in device pixels. The outermost pixel is left out: neighbouring
    // digit buttons overlap by one. At a whole scale the two must agree exactly; at a
    // fractional one edges round either way, so a few pixels in a hundred may differ.
    static bool DrawnInPlace(const QImage& window, QWidget* control, qreal scale)
    {
        const QImage own = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (own.size() != (QSizeF(control->size()) * scale).toSize())
            return false;
        const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
        const QPoint device(qRound(at.x() * scale), qRound(at.y() * scale));
        const int edge = qCeil(scale);
        const QRect inner = own.rect().adjusted(edge, edge, -edge, -edge);
        const QImage there = window.copy(inner.translated(device)).convertToFormat(QImage::Format_RGB32);
        const QImage mine = own.copy(inner);
        long differing = 0;
        for (int y = 0; y < mine.height(); ++y)
            for (int x = 0; x < mine.width(); ++x)
                differing += there.pixel(x, y) != mine.pixel(x, y);
        const bool whole = scale == qFloor(scale);
        return whole ? differing == 0 : differing * 100 <= 3L * mine.width() * mine.height();
    }

private slots:
    void init() { windows = std::make_unique<test::Windows>(); }
    void cleanup() { windows.reset(); }

    void mainWindow()
    {
        TForm1* form = windows->Form1.get();
        const qreal scale = form->devicePixelRatioF();
        QVERIFY2(scale > 1, "run with QT_SCALE_FACTOR above 1");
        const QImage picture = form->grab().toImage();
        QCOMPARE(picture.size(), QSize(qRound(364 * scale), qRound(292 * scale)));
        if (scale == 2.0)
            QCOMPARE(picture.size(), QSize(728, 584));
        const QList<QWidget*> controls = {form->Button(1), form->Button(41), form->Button(81),
                                          form->Button82,  form->Button83,   form->Panel11,
                                          form->Panel10,   form->CheckBox1,  form->SpeedButton1};
        for (QWidget* control : controls)
            QVERIFY2(DrawnInPlace(picture, control, scale), qPrintable(control->objectName()));
    }

    void aboutWindow()
    {
        TForm2* about = windows->Form2;
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const qreal scale = about->devicePixelRatioF();
        const QImage picture = about->grab().toImage();
        QCOMPARE(picture.size(), QSize(qRound(241 * scale), qRound(208 * scale)));
        for (QWidget* control : QList<QWidget*>{about->Button1, about->Memo1})
            QVERIFY2(DrawnInPlace(picture, control, scale), qPrintable(control->objectName()));
    }

    void theIconIsSharp()
    {
        // A 32-pixel icon at this scale is drawn from a picture of its own size, not blown up.
        const qreal scale = windows->Form1->devicePixelRatioF();
        const QIcon icon = windows->Form1->windowIcon();
        QVERIFY(!icon.isNull());
        const QSize wanted(qCeil(32 * scale), qCeil(32 * scale));
        bool sharp = false;
        for (const QSize& size : icon.availableSizes())
            sharp |= size.width() >= wanted.width();
        QVERIFY2(sharp, "a picture at least as large as the scaled icon");
        // The About window's title bar holds its caption alone.
        QVERIFY(windows->Form2->windowIcon().isNull());
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
