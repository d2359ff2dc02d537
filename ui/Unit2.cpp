// The About window: a fixed dialog with the rules text, the author and the two links.
#include "Unit2.hpp"

#include "AboutConfig.hpp"
#include "AccessibleRoles.hpp"
#include "Centring.hpp"
#include "ClickLabel.hpp"
#include "Colours.hpp"
#include "FixedSize.hpp"
#include "Fonts.hpp"
#include "Layout.hpp"
#include "Minimised.hpp"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QUrl>

namespace {

// The memo's colours, fixed like its white field, so that its text reads on white
// whatever the theme: black ink, and a selection of white on navy.
constexpr QColor MemoInk(0, 0, 0);
constexpr QColor SelectionFace(0, 0, 128);
constexpr QColor SelectionInk(255, 255, 255);

// The rules of the game, one memo line each, trailing blanks included.
// Line 11 starts with a Latin "c".
const char* const RulesLines[] = {
    "Игра \"Равносум\".",
    "Два соперника по очереди ",
    "заносят в ячейки квадрата ",
    "цифры от 1 до 9 так, чтобы ",
    "соблюдалось равенство сумм по ",
    "строкам, столбцам и диагоналям. ",
    "Игра заканчивается вничью, ",
    "если в конце выстраивается ",
    "равносум; один из ",
    "соперников проигрывает, если не ",
    "c"
    "может сделать ход, не нарушив ",
    "\"равносумное\" правило.",
};

// A label that sizes itself to its text and keeps its right edge at the layout's TextRight;
// a link is underlined, with a pointing hand over it.
template <typename Label>
Label* MakeRightLabel(QWidget* parent, int top, const QString& text, const QString& name, bool link = false)
{
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (link) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        // The window's Button background would pair the text with ButtonText.
        label->setForegroundRole(QPalette::WindowText);
        label->setCursor(Qt::PointingHandCursor);
    }
    const int width = label->sizeHint().width();
    label->setGeometry(layout::TextRight - width, top, width, layout::LineHeight);
    return label;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    accessibleroles::Install();
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(layout::AboutWidth, layout::AboutHeight);
    // The title bar holds the caption alone: an empty icon of its own, else the
    // window would take the main window's.
    setWindowIcon(QIcon());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TForm2::MakeControls()
{
    if (Button1)
        return;
    // The window's font with its controls, so that the font database loads no earlier than
    // the first window that shows text.
    setFont(look::Verdana(look::SmallTextPx));
    MakeAuthorLines();
    MakeOkButton();
    MakeRulesMemo();
    ColourLinks();

    setTabOrder(Button1, Memo1);
    Button1->setFocus();
}

void TForm2::MakeAuthorLines()
{
    Label1 = MakeRightLabel<QLabel>(this, layout::AuthorTop,
                                    QStringLiteral("Автор: ") + QString::fromUtf8(about::Author),
                                    QStringLiteral("Label1"));
    // The names a screen reader speaks hold no colon, which it would say aloud.
    // Nor quotes: Orca says «левая кавычка ёлочка».
    QString author = QString::fromUtf8(about::Author);
    author.remove(QRegularExpression(QStringLiteral("[«»\"„“”]")));
    Label1->setAccessibleName(QStringLiteral("Автор ") + author);
    Label2 = MakeRightLabel<ClickLabel>(this, layout::WebTop, QString::fromUtf8(about::WebHost),
                                        QStringLiteral("Label2"), true);
    Label2->setAccessibleName(QStringLiteral("Сайт автора ") + Label2->text());
    connect(Label2, &ClickLabel::clicked, this, &TForm2::Label2Click);
    Label3 = MakeRightLabel<ClickLabel>(this, layout::EmailTop, QString::fromUtf8(about::Email),
                                        QStringLiteral("Label3"), true);
    Label3->setAccessibleName(QStringLiteral("Почта автора ") + Label3->text());
    connect(Label3, &ClickLabel::clicked, this, &TForm2::Label3Click);
}

void TForm2::MakeOkButton()
{
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(layout::OkButton.To<QRect>());
    // Outside a dialog class Return and Enter would not press a focused button.
    Button1->setAutoDefault(true);
    Button1->setAccessibleName(QStringLiteral("OK, закрыть окно О программе"));
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::MakeRulesMemo()
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(layout::Memo.To<QRect>());
    QStringList lines;
    for (const char* line : RulesLines)
        lines << QString::fromUtf8(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->setAccessibleName(QStringLiteral("Правила игры"));
    Memo1->setReadOnly(true);
    // A caret the keyboard moves line by line, so that a screen reader reads the line it
    // reaches; drawn zero pixels wide, so the memo looks as a read-only memo always did.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo1->setCursorWidth(0);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette white = Memo1->palette();
    for (QPalette::ColorGroup group : look::ColourGroups) {
        white.setColor(group, QPalette::Base, Qt::white);
        white.setColor(group, QPalette::Text, MemoInk);
        white.setColor(group, QPalette::Highlight, SelectionFace);
        white.setColor(group, QPalette::HighlightedText, SelectionInk);
    }
    Memo1->setPalette(white);
}

// Pure blue where it can be read on the window's face, else the blue nearest to it that can.
void TForm2::ColourLinks()
{
    QPalette links = palette();
    for (QPalette::ColorGroup group : look::ColourGroups)
        links.setColor(group, QPalette::WindowText, look::LinkColour(links.color(group, QPalette::Button)));
    Label2->setPalette(links);
    Label3->setPalette(links);
}

void TForm2::changeEvent(QEvent* event)
{
    // The desktop's theme changed while the game runs: the links follow its new face.
    if (event->type() == QEvent::PaletteChange && Label2)
        ColourLinks();
    QWidget::changeEvent(event);
}

void TForm2::ShowInFront()
{
    if (!Placed) {
        create(); // unmapped, so that the window manager can tell its frame
        centring::CentreOnDesktop(this);
        fixedsize::KeepSize(this);
        minimised::Follow(this);
        Placed = true;
    }
    show();
    BringToFront();
    emit Shown();
}

void TForm2::BringToFront()
{
    if (isMinimized())
        showNormal();
    else
        minimised::ShowAgain(this); // minimised on Wayland, which Qt 6.8 forgets
    raise();
    activateWindow();
}

void TForm2::setVisible(bool visible)
{
    // The controls come into being on the way to the screen, so that they are
    // there with the window's first picture and its first accessible children.
    if (visible)
        MakeControls();
    QWidget::setVisible(visible);
}

QString TForm2::WebAddress() { return QStringLiteral("https://") + QString::fromUtf8(about::WebHost); }

QString TForm2::MailAddress() { return QStringLiteral("mailto:") + QString::fromUtf8(about::Email); }

void TForm2::Button1Click()
{
    hide();
    emit Closed();
}

// The desktop opens the address in the user's browser or mail program; it does
// not wait for it, and a failure is the desktop's to show.
void TForm2::Label2Click() { QDesktopServices::openUrl(QUrl(WebAddress())); }

void TForm2::Label3Click() { QDesktopServices::openUrl(QUrl(MailAddress())); }

void TForm2::closeEvent(QCloseEvent* event)
{
    // A close request from the desktop does what "OK" does.
    Button1Click();
    event->accept();
}
