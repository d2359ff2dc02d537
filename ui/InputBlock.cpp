// A window's input stopped by an application event filter before Qt hands it to a control; its buttons reported to a screen reader as disabled.
#include "InputBlock.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <initializer_list>

namespace {

// While the window is blocked: what the window system hands to it of the pointer,
// the keys, touch and pen, stopped before Qt passes it on to a control.
// A Leave gets through, as it only ends the hover of the control the pointer was on.
constexpr std::initializer_list<QEvent::Type> WindowInput = {
    QEvent::MouseButtonPress,
    QEvent::MouseButtonDblClick,
    QEvent::MouseButtonRelease,
    QEvent::MouseMove,
    QEvent::Wheel,
    QEvent::Enter,
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ContextMenu,
    QEvent::TouchBegin,
    QEvent::TouchUpdate,
    QEvent::TouchEnd,
    QEvent::TouchCancel,
    QEvent::TabletPress,
    QEvent::TabletMove,
    QEvent::TabletRelease,
    QEvent::DragEnter,
    QEvent::DragMove,
    QEvent::Drop,
};
// What Qt sends of a key straight to the focused control: the key itself, its
// shortcut and input-method events.
constexpr std::initializer_list<QEvent::Type> FocusedControlInput = {
    QEvent::KeyPress, QEvent::KeyRelease, QEvent::Shortcut, QEvent::ShortcutOverride, QEvent::InputMethod,
};

bool IsOneOf(QEvent::Type type, std::initializer_list<QEvent::Type> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// A button's text as a screen reader says it: its mnemonic marks taken out ("&&" is one "&").
QString WithoutMnemonics(const QString& text)
{
    QString said;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        said += text[i];
    }
    return said;
}

// A button or check box of a window with an input block, as a screen reader is told of it:
// as Qt tells of such a control (one without a menu, as this program's are), and, while the
// window is blocked, as of a disabled one: not sensitive, nothing to press.
class BlockableButton : public QAccessibleWidget {
public:
    BlockableButton(QAbstractButton* button, const InputBlock* block)
        : QAccessibleWidget(button)
        , Block(block)
    {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override
    {
        if (Button()->isCheckable())
            return Button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override
    {
        QString said;
        if (t == QAccessible::Name)
            said = widget()->accessibleName().isEmpty() ? WithoutMnemonics(Button()->text())
                                                        : widget()->accessibleName();
        return said.isEmpty() ? QAccessibleWidget::text(t) : said;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* button = Button();
        s.checkable = button->isCheckable();
        s.checked = button->isChecked();
        if (const auto* box = qobject_cast<const QCheckBox*>(button))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        s.pressed = button->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(button))
            s.defaultButton = push->isDefault();
        if (const auto* tool = qobject_cast<const QToolButton*>(button))
            s.hotTracked = tool->autoRaise();
        if (Blocked())
            s.disabled = true;
        return s;
    }
    // A check box is where its box and its text are, not the whole widget.
    QRect rect() const override
    {
        auto* box = qobject_cast<QCheckBox*>(widget());
        if (!box || !box->isVisible())
            return QAccessibleWidget::rect();
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.icon = box->icon();
        option.iconSize = box->iconSize();
        return box->style()
            ->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box)
            .translated(box->mapToGlobal(QPoint(0, 0)));
    }

    QStringList actionNames() const override
    {
        if (!widget()->isEnabled() || Blocked())
            return {};
        return QStringList{Button()->isCheckable() ? toggleAction() : pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled() || Blocked())
            return;
        if (action == pressAction()) {
            // A tool button clicks at once; a push button shows itself pressed for a moment first.
            if (qobject_cast<QToolButton*>(widget()))
                Button()->click();
            else
                Button()->animateClick();
        } else if (action == toggleAction()) {
            Button()->toggle();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{Button()->shortcut().toString()} : QStringList{};
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
    bool Blocked() const { return Block && Block->Blocked(); }

    QPointer<const InputBlock> Block; // the block of the button's window
};

} // namespace

InputBlock::InputBlock(QWidget* window)
    : QObject(window)
    , Window(window)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (IsBlocked && focused && focused == Window->windowHandle())
            emit ActivatedWhileBlocked();
    });
}

// The block is an application event filter rather than Qt's window modality:
// while a modal window is shown, Qt drops the window manager's close request
// for the window it blocks, and closing the main window must end the program
// even while the About window is shown.
void InputBlock::Block()
{
    if (IsBlocked)
        return;
    IsBlocked = true;
    qApp->installEventFilter(this);
    TellSensitivity();
}

void InputBlock::Unblock()
{
    if (!IsBlocked)
        return;
    IsBlocked = false;
    qApp->removeEventFilter(this);
    TellSensitivity();
}

InputBlock* InputBlock::Of(const QWidget* window)
{
    return window ? window->findChild<InputBlock*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QAccessibleInterface* InputBlock::AccessibleButton(QAbstractButton* button) const
{
    return new BlockableButton(button, this);
}

void InputBlock::TellSensitivity() const
{
    // Those disabled in themselves stay disabled throughout.
    QAccessible::State sensitivity;
    sensitivity.disabled = true;
    for (QAbstractButton* control : Window->findChildren<QAbstractButton*>()) {
        if (control->window() == Window && control->isEnabled()) {
            QAccessibleStateChangeEvent changed(control, sensitivity);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void InputBlock::HoldToggles(QAbstractButton* box)
{
    connect(box, &QAbstractButton::toggled, this, [this, box](bool checked) {
        if (IsBlocked) {
            const QSignalBlocker quiet(box);
            box->setChecked(!checked);
        }
    });
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsBlocked)
        return false;
    // The pointer and the keys are stopped where the window system hands them to
    // the window, so no control takes the focus on a click, looks pressed or
    // lights up under the pointer.
    if (watched == static_cast<QObject*>(Window->windowHandle())) {
        if (!IsOneOf(event->type(), WindowInput))
            return false;
        // As with a dialog in front of its window: a click brings the dialog back.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            emit ClickedWhileBlocked();
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == Window && IsOneOf(event->type(), FocusedControlInput);
}
