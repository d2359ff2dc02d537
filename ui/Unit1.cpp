// The main window: builds the controls where they belong, mirrors the rules after every action.
#include "Unit1.hpp"

#include "AccessibleRoles.hpp"
#include "Announcer.hpp"
#include "Centring.hpp"
#include "Colours.hpp"
#include "FixedSize.hpp"
#include "Fonts.hpp"
#include "Icon.hpp"
#include "InputBlock.hpp"
#include "Layout.hpp"
#include "Narration.hpp"
#include "Rules.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QToolButton>

#include <initializer_list>
#include <string_view>

namespace {

constexpr int FirstMarkLabel = 3; // the mark of cell c is Label(c + 2)
// Bare window face between the check box and "?", where the unseen controls sit.
constexpr QPoint AnnouncerAt(200, 280);
constexpr QPoint BoardSummaryAt(202, 280);

// A panel with a raised one-pixel bevel and its caption centred.
QLabel* MakePanel(QWidget* parent, const QRect& geometry, const QString& name)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setBackgroundRole(QPalette::Button);
    panel->setAutoFillBackground(true);
    return panel;
}

// A heading, sized to its text once it has its font: until then no width, which also keeps Qt
// from sizing it to its text in the fallback font as it is first shown.
QLabel* MakeHeading(QWidget* parent, int left, int top, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(left, top, 0, layout::HeadingHeight);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QRect& geometry, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

// A panel's caption (UTF-8 in the rules' static storage) as the panel shows it, and
// whether it still shows that nothing is known yet.
QString Caption(int panel)
{
    const std::string_view caption = rules::Panels[panel].Caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}
bool Unknown(int panel) { return rules::Panels[panel].Caption == rules::UnknownText; }

// Gives a control a new accessible name and tells a screen reader, which may
// announce it; an unchanged name is left alone, so nothing is said twice.
void Rename(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() == name)
        return;
    widget->setAccessibleName(name);
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

using narration::Place;

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    SetUpWindow();
    MakeBoard();
    MakeSideColumn();
    MakeBottomRow();
    Wire();
    ColourMarks();
    ShowState();
    // Created now, unmapped, so that the window manager can tell its frame.
    create();
    centring::CentreOnDesktop(this);
    fixedsize::KeepSize(this);
}

void TForm1::SetUpWindow()
{
    accessibleroles::Install();
    // Made before the controls, whose accessible interfaces ask for it.
    Input = new InputBlock(this);
    setWindowTitle(QStringLiteral("Игра \"Равносум\""));
    // Its title as a screen reader says it: the quotes would be spoken («кавычка»).
    setAccessibleName(QStringLiteral("Игра Равносум"));
    setFixedSize(layout::MainWidth, layout::MainHeight);
    setWindowIcon(look::AppIcon(devicePixelRatioF()));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

// The cells, each with its "+" mark, then its pad of nine digits.
void TForm1::MakeBoard()
{
    for (int c = 1; c <= rules::CellCount; ++c) {
        const int left = layout::CellPitch * (rules::ColOf(c) - 1);
        const int top = layout::CellPitch * (rules::RowOf(c) - 1);
        CellPanels[c] = MakePanel(this, QRect(left, top, layout::CellSize, layout::CellSize),
                                  QStringLiteral("Panel%1").arg(c));

        auto* mark = new QLabel(QStringLiteral("+"), CellPanels[c]);
        mark->setObjectName(QStringLiteral("Label%1").arg(c + FirstMarkLabel - 1));
        mark->setGeometry(layout::Mark.To<QRect>());
        // Centred, so that a "+" a little wider than Verdana's keeps both of its arms.
        mark->setAlignment(Qt::AlignCenter);
        mark->setBackgroundRole(QPalette::Button);
        mark->setForegroundRole(QPalette::WindowText); // else a Button background pairs with ButtonText
        mark->setAutoFillBackground(true);
        mark->setAccessibleName(QStringLiteral("Последний ход компьютера"));
        mark->hide();
        MoveMarkControls[rules::RowOf(c)][rules::ColOf(c)] = mark;

        for (int d = 1; d <= rules::DigitCount; ++d) {
            // Laid out like a telephone keypad: 1 2 3 on top, 7 8 9 at the bottom.
            const QRect key(left + layout::PadInset + layout::KeyPitch * ((d - 1) % 3),
                            top + layout::PadInset + layout::KeyPitch * ((d - 1) / 3), layout::KeySize,
                            layout::KeySize);
            const int number = rules::ButtonNumber(c, d);
            QPushButton* button = MakeButton(this, key, QString::number(d), QStringLiteral("Button%1").arg(number));
            button->setAccessibleName(QString::number(d) + QStringLiteral(", ") + Place(c));
            DigitButtonControls[c][d] = button;
        }
    }
    // The pads lie above every cell panel, the neighbours' overlapping edges included.
    for (int n = 1; n <= rules::DigitButtonCount; ++n)
        Button(n)->raise();
}

// "New Game" and "Exit" on top, the line sum and the result below them.
void TForm1::MakeSideColumn()
{
    Button82 = MakeButton(this, layout::NewGameButton.To<QRect>(), QStringLiteral("New Game"),
                          QStringLiteral("Button82"));
    Button82->setAccessibleName(QStringLiteral("New Game, новая игра"));
    Button83 = MakeButton(this, layout::ExitButton.To<QRect>(), QStringLiteral("Exit"), QStringLiteral("Button83"));
    Button83->setAccessibleName(QStringLiteral("Exit, выход"));

    Label2 = MakeHeading(this, layout::SideLeft, layout::SumHeadingTop, QStringLiteral("Сумма:"),
                         QStringLiteral("Label2"));
    Label2->setAccessibleName(QStringLiteral("Сумма"));
    Panel11 = MakePanel(this, layout::SumPanel.To<QRect>(), QStringLiteral("Panel11"));
    Label1 = MakeHeading(this, layout::SideLeft, layout::ResultHeadingTop, QStringLiteral("Результат:"),
                         QStringLiteral("Label1"));
    Label1->setAccessibleName(QStringLiteral("Результат"));
    Panel10 = MakePanel(this, layout::ResultPanel.To<QRect>(), QStringLiteral("Panel10"));
}

// The check box and "?" below the board, and between them the controls a screen reader reads.
void TForm1::MakeBottomRow()
{
    CheckBox1 = new QCheckBox(QStringLiteral("Вы делаете первый ход"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(layout::FirstMoveBox.To<QRect>());
    CheckBox1->setChecked(rules::FirstMoveBoxTickedAtStart);
    CheckBox1->setAccessibleDescription(QStringLiteral("Кто начинает следующую игру"));

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("?"));
    SpeedButton1->setGeometry(layout::HelpButton.To<QRect>());
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAccessibleName(QStringLiteral("О программе"));
    SpeedButton1->setToolTip(QStringLiteral("О программе"));

    Announcements = new Announcer(this, AnnouncerAt, QStringLiteral("Announcements"));
    BoardSummary = new StatusLine(this, BoardSummaryAt, QStringLiteral("BoardSummary"));
}

// Each control to its handler, the keyboard's way through the controls, and the input block.
void TForm1::Wire()
{
    for (int c = 1; c <= rules::CellCount; ++c)
        for (int d = 1; d <= rules::DigitCount; ++d)
            connect(DigitButtonControls[c][d], &QPushButton::clicked, this, [this, c, d] { DigitButtonClick(c, d); });
    connect(Button82, &QPushButton::clicked, this, &TForm1::Button82Click);
    connect(Button83, &QPushButton::clicked, this, &TForm1::Button83Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);

    // The keyboard runs through the pads cell by cell, then the side controls.
    QWidget* previous = Button(1);
    for (int n = 2; n <= rules::DigitButtonCount; ++n) {
        setTabOrder(previous, Button(n));
        previous = Button(n);
    }
    setTabOrder(previous, Button82);
    setTabOrder(Button82, Button83);
    setTabOrder(Button83, CheckBox1);

    Input->HoldToggles(CheckBox1);
    connect(Input, &InputBlock::ClickedWhileBlocked, this, &TForm1::ClickedWhileBlocked);
    connect(Input, &InputBlock::ActivatedWhileBlocked, this, &TForm1::ActivatedWhileBlocked);
}

// The window's font, the board's in bold for the digits and regular for the marks, the side
// controls' smaller one; then the headings sized to their text.
void TForm1::ChooseFonts()
{
    setFont(look::MsSansSerif(look::SmallTextPx));
    const QFont digitFont = look::Verdana(look::LargeTextPx, true);
    const QFont markFont = look::Verdana(look::LargeTextPx);
    for (int c = 1; c <= rules::CellCount; ++c) {
        CellPanels[c]->setFont(digitFont);
        MoveMarkControls[rules::RowOf(c)][rules::ColOf(c)]->setFont(markFont);
        for (int d = 1; d <= rules::DigitCount; ++d)
            DigitButtonControls[c][d]->setFont(digitFont);
    }
    const QFont sideFont = look::Verdana(look::SmallTextPx);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button82, Button83, Label2, Panel11, Label1, Panel10, CheckBox1, SpeedButton1})
        control->setFont(sideFont);
    for (QLabel* heading : {Label2, Label1})
        heading->resize(heading->sizeHint().width(), layout::HeadingHeight);
    FontsChosen = true;
}

// White on the button face where white stands out from it (a dark theme), else the theme's
// own text colour there: a white "+" or "?" on a light face cannot be seen.
void TForm1::ColourMarks()
{
    const QPalette theme = palette();
    QPalette marks = theme;
    QPalette help = theme;
    for (QPalette::ColorGroup group : look::ColourGroups) {
        const QColor face = theme.color(group, QPalette::Button);
        marks.setColor(group, QPalette::WindowText, look::MarkColour(face, theme.color(group, QPalette::WindowText)));
        help.setColor(group, QPalette::ButtonText, look::MarkColour(face, theme.color(group, QPalette::ButtonText)));
    }
    for (int c = 1; c <= rules::CellCount; ++c)
        MoveMarkControls[rules::RowOf(c)][rules::ColOf(c)]->setPalette(marks);
    SpeedButton1->setPalette(help);
}

void TForm1::changeEvent(QEvent* event)
{
    // The desktop's theme changed while the game runs: the marks follow its new face.
    if (event->type() == QEvent::PaletteChange && SpeedButton1)
        ColourMarks();
    QWidget::changeEvent(event);
}

void TForm1::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // The fonts come once the window is mapped, before its first picture, which the event
    // loop paints: loading the font database and the first face (some 3 ms) would only hold
    // the map back, as a window that measures no text before it is shown loads them in its
    // first paint.
    if (visible && !FontsChosen)
        ChooseFonts();
}

void TForm1::showEvent(QShowEvent* event)
{
    // Shown by the program (not restored by the desktop): the keyboard is to be here.
    if (!event->spontaneous())
        TakeKeyboard();
    QWidget::showEvent(event);
}

void TForm1::TakeKeyboard()
{
    // X only: there the request sets the input focus itself when no window manager runs,
    // and asks the window manager for it when one does. A Wayland compositor gives the
    // keyboard to a new window of its own accord.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        activateWindow();
}

void TForm1::ShowState()
{
    ShowPads();
    ShowCells();
    ShowFields();
    BoardSummary->SetText(narration::BoardReading(LastExchange));
}

void TForm1::ShowPads()
{
    // The focused button is brought up to date last: when it goes, the focus moves once,
    // straight to the next free digit (or, the game over, where Qt takes it), instead of
    // through every button of a pad that is going too. A screen reader hears one focus
    // change, and is not flooded with events into dropping the announcement before it.
    const QWidget* focus = focusWidget();
    int focusedCell = 0;
    int focusedDigit = 0;
    const auto mirror = [this](int c, int d) {
        DigitButtonControls[c][d]->setVisible(rules::DigitButtons[c][d].Visible);
        DigitButtonControls[c][d]->setEnabled(rules::DigitButtons[c][d].Enabled);
    };
    for (int c = 1; c <= rules::CellCount; ++c) {
        for (int d = 1; d <= rules::DigitCount; ++d) {
            if (DigitButtonControls[c][d] == focus) {
                focusedCell = c;
                focusedDigit = d;
            } else {
                mirror(c, d);
            }
        }
    }
    if (focusedCell) {
        const auto& state = rules::DigitButtons[focusedCell][focusedDigit];
        if (!(state.Visible && state.Enabled))
            KeepFocusOnBoard(rules::ButtonNumber(focusedCell, focusedDigit));
        mirror(focusedCell, focusedDigit);
    }
}

void TForm1::ShowCells()
{
    for (int c = 1; c <= rules::CellCount; ++c) {
        CellPanels[c]->setText(Caption(c));
        const bool computersMove = rules::MoveMarks[rules::RowOf(c)][rules::ColOf(c)].Visible;
        MoveMarkControls[rules::RowOf(c)][rules::ColOf(c)]->setVisible(computersMove);
        // The name says the digit only once the cell is filled: an empty cell's
        // caption may still hold the last game's digit under its pad.
        const int digit = rules::CellValue(c);
        QString name = QStringLiteral("Клетка, ") + Place(c);
        name += digit ? QStringLiteral(", ") + QChar(u'0' + digit) : QStringLiteral(", пусто");
        if (computersMove)
            name += QStringLiteral(", последний ход компьютера");
        Rename(CellPanels[c], name);
    }
}

void TForm1::ShowFields()
{
    Panel10->setText(Caption(rules::ResultPanel));
    Panel11->setText(Caption(rules::LineSumPanel));
    // "Результат, Вы выиграли", "Сумма, 15"; a "?" is said in words.
    const QString unknown = QStringLiteral(", пока нет");
    Rename(Panel10,
           Label1->accessibleName() + (Unknown(rules::ResultPanel) ? unknown : QStringLiteral(", ") + Panel10->text()));
    Rename(Panel11, Label2->accessibleName() +
                        (Unknown(rules::LineSumPanel) ? unknown : QStringLiteral(", ") + Panel11->text()));
}

void TForm1::KeepFocusOnBoard(int leaving)
{
    // The next digit of the tab order that is still free, round to the first: left to Qt,
    // the focus would go on to "New Game" after the last digit, where the next Space ends the
    // game. Once no digit is free the game is over, and Qt's choice stands.
    for (int step = 1; step < rules::DigitButtonCount; ++step) {
        const int n = (leaving - 1 + step) % rules::DigitButtonCount + 1;
        const auto& state = rules::DigitButtons[rules::ButtonCell(n)][rules::ButtonDigit(n)];
        if (state.Visible && state.Enabled) {
            Button(n)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm1::DigitButtonClick(int cell, int digit)
{
    // A press can only come from a shown, enabled button; the check keeps a
    // stray press (from code) from placing a digit the rules do not allow.
    // While the About window is shown no press counts, not even one made
    // through the accessibility interface, which no event filter sees.
    if (Input->Blocked() || !rules::DigitButtons[cell][digit].Enabled)
        return;
    rules::PlaceDigit(cell, digit);
    // Said before the focus moves on: a screen reader speaks what it is given in turn, so the
    // move is heard right after the key's own echo, and then the control the focus reached.
    LastExchange = narration::AfterPress(cell, digit);
    Announcements->Say(LastExchange.Said);
    ShowState();
}

void TForm1::Button82Click()
{
    if (Input->Blocked())
        return;
    rules::NewGame(CheckBox1->isChecked());
    LastExchange = narration::AfterNewGame();
    ShowState();
    // Said once every pad is shown again: the many changes of a new board, queued behind the
    // announcement, would have Orca pass over it as a flood of events.
    Announcements->Say(LastExchange.Said);
}

void TForm1::Button83Click()
{
    if (!Input->Blocked())
        close();
}

void TForm1::SpeedButton1Click() { emit AboutRequested(); }

void TForm1::BlockInput() { Input->Block(); }
void TForm1::UnblockInput() { Input->Unblock(); }
bool TForm1::InputEnabled() const { return !Input->Blocked(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, the About window with it.
    emit Closing();
    UnblockInput();
    event->accept();
}
