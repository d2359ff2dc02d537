// The yardstick for start-up: one fixed 364 x 292 window with one button, nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int, char* argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(364, 292);
    QPushButton button(QStringLiteral("OK"), &window);
    button.setGeometry(272, 8, 89, 25);
    window.show();
    return QApplication::exec();
}
