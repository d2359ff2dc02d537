// Start-up's floor: the empty window with one control of each kind the main window shows, in its fonts, Qt's texts in Russian.
#include "Fonts.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

int main(int, char* argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QWidget window;
    window.setFixedSize(364, 292);
    window.setBackgroundRole(QPalette::Button);
    window.setAutoFillBackground(true);
    const QFont small = look::Verdana(look::SmallTextPx);
    QPushButton button(QStringLiteral("New Game"), &window);
    button.setGeometry(272, 8, 89, 25);
    button.setFont(small);
    QPushButton digit(QStringLiteral("5"), &window);
    digit.setGeometry(8, 8, 25, 25);
    digit.setFont(look::Verdana(look::LargeTextPx, true));
    QLabel panel(QStringLiteral("?"), &window);
    panel.setGeometry(272, 192, 89, 25);
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel.setAlignment(Qt::AlignCenter);
    panel.setFont(small);
    panel.setBackgroundRole(QPalette::Button);
    panel.setAutoFillBackground(true);
    QLabel heading(QStringLiteral("Сумма:"), &window);
    heading.setGeometry(272, 176, 42, 13);
    heading.setFont(small);
    QCheckBox box(QStringLiteral("Вы делаете первый ход"), &window);
    box.setGeometry(8, 272, 169, 17);
    box.setFont(small);
    box.setChecked(true);
    QToolButton help(&window);
    help.setText(QStringLiteral("?"));
    help.setGeometry(344, 272, 17, 17);
    help.setFont(small);
    window.show();
    return QApplication::exec();
}
