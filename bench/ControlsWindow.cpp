// Start-up's floor: the empty window with one control of each kind the main window shows, in its fonts, Qt's texts in Russian.
#include "Fonts.hpp"
#include "Layout.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

// "Сумма:" as wide as the game makes it in the small Verdana, given here without measuring it.
constexpr int SumHeadingWidth = 42;

int main(int, char* argv[])
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QWidget window;
    window.setFixedSize(layout::MainWidth, layout::MainHeight);
    window.setBackgroundRole(QPalette::Button);
    window.setAutoFillBackground(true);
    const QFont small = look::Verdana(look::SmallTextPx);
    QPushButton button(QStringLiteral("New Game"), &window);
    button.setGeometry(layout::NewGameButton.To<QRect>());
    button.setFont(small);
    QPushButton digit(QStringLiteral("5"), &window);
    digit.setGeometry(layout::PadInset, layout::PadInset, layout::KeySize, layout::KeySize);
    digit.setFont(look::Verdana(look::LargeTextPx, true));
    QLabel panel(QStringLiteral("?"), &window);
    panel.setGeometry(layout::SumPanel.To<QRect>());
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel.setAlignment(Qt::AlignCenter);
    panel.setFont(small);
    panel.setBackgroundRole(QPalette::Button);
    panel.setAutoFillBackground(true);
    QLabel heading(QStringLiteral("Сумма:"), &window);
    heading.setGeometry(layout::SideLeft, layout::SumHeadingTop, SumHeadingWidth, layout::HeadingHeight);
    heading.setFont(small);
    QCheckBox box(QStringLiteral("Вы делаете первый ход"), &window);
    box.setGeometry(layout::FirstMoveBox.To<QRect>());
    box.setFont(small);
    box.setChecked(true);
    QToolButton help(&window);
    help.setText(QStringLiteral("?"));
    help.setGeometry(layout::HelpButton.To<QRect>());
    help.setFont(small);
    window.show();
    return QApplication::exec();
}
