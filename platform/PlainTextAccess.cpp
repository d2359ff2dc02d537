// A plain-text field's accessible text, every offset kept inside the text.
#include "PlainTextAccess.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace {

class PlainTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PlainTextInterface(QPlainTextEdit* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.multiLine = true;
        if (Memo()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Heard() : QAccessibleWidget::text(t);
    }

    // Selection and caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = Memo()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return Memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Memo()->textCursor();
        cursor.clearSelection();
        Memo()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Memo()->textCursor();
        cursor.setPosition(Inside(startOffset));
        cursor.setPosition(Inside(endOffset), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Memo()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Memo()->textCursor();
        cursor.setPosition(Inside(position));
        Memo()->setTextCursor(cursor);
    }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        const int start = Inside(startOffset);
        return Heard().mid(start, std::max(0, Inside(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(Plain().size()); }
    // The word, sentence, line... before, at and after an offset, found here rather than by
    // Qt's default search, which never returns for some offsets (-1, or the end of the text).
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        const Span item = ItemAround(Inside(offset), type);
        if (item.first == 0)
            return None(startOffset, endOffset);
        return Text(ItemAround(item.first - 1, type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        const Span item = ItemAround(Inside(offset), type);
        if (item.second >= characterCount())
            return None(startOffset, endOffset);
        // A line of a paragraph ends where the next one starts; its last line ends at the
        // line break, one before the next paragraph.
        Span next = ItemAround(item.second, type);
        if (next.first < item.second)
            next = ItemAround(item.second + 1, type);
        return Text(next, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return Text(ItemAround(Inside(offset), type), startOffset, endOffset);
    }

    // Where the text stands on the screen.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(Inside(offset));
        QRect box = Memo()->cursorRect(cursor);
        const QString plain = Plain();
        const int at = Inside(offset);
        box.setWidth(at < plain.size() ? Memo()->fontMetrics().horizontalAdvance(plain.at(at)) : 1);
        return box.translated(Memo()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inside = Memo()->viewport()->mapFromGlobal(point);
        if (!Memo()->viewport()->rect().contains(inside))
            return -1;
        return Memo()->cursorForPosition(inside).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(Inside(endIndex));
        Memo()->setTextCursor(cursor);
        Memo()->ensureCursorVisible();
        cursor.setPosition(Inside(startIndex));
        Memo()->setTextCursor(cursor);
        Memo()->ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // One run without attributes of its own: the memo has one font and one colour.
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QPlainTextEdit* Memo() const { return static_cast<QPlainTextEdit*>(widget()); }
    QString Plain() const { return Memo()->document()->toPlainText(); }
    // The text as a listener is to hear it: a Latin letter inside a Russian word, which the
    // eye takes for the Cyrillic letter it looks like (the rules' "cможет"), given as that
    // letter, one character for one, so that every offset stays where it was.
    QString Heard() const
    {
        static const QString latin = QStringLiteral("aceopxyABCEHKMOPTX");
        static const QString cyrillic = QStringLiteral("асеорхуАВСЕНКМОРТХ");
        QString text = Plain();
        const auto russian = [&text](qsizetype i) {
            return i >= 0 && i < text.size() && text.at(i).script() == QChar::Script_Cyrillic;
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype twin = latin.indexOf(text.at(i));
            if (twin >= 0 && (russian(i - 1) || russian(i + 1)))
                text[i] = cyrillic.at(twin);
        }
        return text;
    }
    int Inside(int offset) const { return std::clamp(offset, 0, characterCount()); }

    using Span = std::pair<int, int>; // [start, end) offsets

    // The item of TYPE that holds OFFSET (0 .. the character count).
    Span ItemAround(int offset, QAccessible::TextBoundaryType type) const
    {
        const int count = characterCount();
        switch (type) {
        case QAccessible::CharBoundary:
            return {std::min(offset, count), std::min(offset + 1, count)};
        case QAccessible::WordBoundary:
            return Found(QTextBoundaryFinder::Word, offset);
        case QAccessible::SentenceBoundary:
            return Found(QTextBoundaryFinder::Sentence, offset);
        case QAccessible::LineBoundary:
            return LineAround(offset);
        case QAccessible::ParagraphBoundary: {
            const QTextBlock block = Memo()->document()->findBlock(offset);
            if (block.isValid())
                return {block.position(), block.position() + block.length() - 1};
            return {0, count};
        }
        case QAccessible::NoBoundary:
            break;
        }
        return {0, count};
    }
    // A word or sentence: from the boundary at or before OFFSET to the next one.
    Span Found(QTextBoundaryFinder::BoundaryType type, int offset) const
    {
        const QString plain = Plain();
        QTextBoundaryFinder finder(type, plain);
        finder.setPosition(offset);
        int start = offset;
        if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem) || offset == plain.size())
            start = std::max(0, static_cast<int>(finder.toPreviousBoundary()));
        finder.setPosition(start);
        const qsizetype end = finder.toNextBoundary();
        return {start, end < 0 ? static_cast<int>(plain.size()) : static_cast<int>(end)};
    }
    // The line on the screen (after wrapping) that holds OFFSET.
    Span LineAround(int offset) const
    {
        const QTextBlock block = Memo()->document()->findBlock(offset);
        if (!block.isValid())
            return {0, characterCount()};
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        if (!line.isValid())
            return {block.position(), block.position() + block.length() - 1};
        const int start = block.position() + line.textStart();
        return {start, start + line.textLength()};
    }
    QString Text(Span item, int* startOffset, int* endOffset) const
    {
        *startOffset = item.first;
        *endOffset = item.second;
        return text(item.first, item.second);
    }
    static QString None(int* startOffset, int* endOffset)
    {
        *startOffset = *endOffset = -1;
        return QString();
    }
};

} // namespace

QAccessibleInterface* plaintextaccess::NewInterface(QPlainTextEdit* field) { return new PlainTextInterface(field); }
