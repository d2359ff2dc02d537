// About's "OK" pressed again and again on a real Wayland compositor, as its last frame's answer may be coming in: the program runs on.
#include "Windows.hpp"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

namespace {

// How many times "OK" is pressed; each press and the showing before it take some 40 ms.
constexpr int DefaultPresses = 250;
// The longest pause after a frame of the window: a little over a compositor's frame at 60 Hz,
// so that the window goes at every moment of one, sooner or later as its answer comes.
constexpr qint64 LongestPauseNs = 20'000'000;

// Waits NS nanoseconds without the message loop: nothing of the window's is handled meanwhile,
// as while a key's press is handled.
void BusyWait(qint64 ns)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.nsecsElapsed() < ns) {
    }
}

} // namespace

class WaylandHidesTest : public QObject {
    Q_OBJECT

private slots:
    void okPressedAsTheLastFrameIsAnswered();
};

void WaylandHidesTest::okPressedAsTheLastFrameIsAnswered()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             "this test needs a Wayland compositor (QT_QPA_PLATFORM=wayland)");
    const int presses = qEnvironmentVariableIsSet("HIDES") ? qEnvironmentVariableIntValue("HIDES") : DefaultPresses;
    test::Windows windows;
    TForm2& about = *windows.Form2;
    QRandomGenerator random(static_cast<quint32>(QCoreApplication::applicationPid()));
    for (int press = 1; press <= presses; ++press) {
        about.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // A few frames of the window: its OK drawn again, the window then left alone a while.
        for (int frame = 0; frame < 3; ++frame) {
            about.Button1->repaint();
            BusyWait(static_cast<qint64>(random.bounded(static_cast<double>(LongestPauseNs))));
        }
        QTest::keyClick(about.Button1, Qt::Key_Space);
        QTRY_VERIFY2(!about.isVisible(), qPrintable(QStringLiteral("press %1 of OK hid About").arg(press)));
        QVERIFY(windows.Form1->InputEnabled());
    }
}

QTEST_MAIN(WaylandHidesTest)
#include "WaylandHidesTest.moc"
