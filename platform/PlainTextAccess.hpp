// A read-only plain-text field as a text a screen reader reads line by line, which Qt 6.4's own interface for it does badly.
//
// Qt 6.4.2's accessible interface of a QPlainTextEdit hands offsets just outside the
// text to QTextCursor (the text before offset 0, the character or its box at the very
// end), each time printing "QTextCursor::setPosition: Position ... out of range", and its
// search for the word, sentence or line around an offset never returns for some offsets
// (-1, or the end of the text). Seen on Debian 12 with Orca reading the rules' memo line
// by line. Qt 6.8.2 (Debian 13) still gives the first line again as the line before
// offset 0, so it stays on both. It can go once Qt's own interface reads such a field as
// tests/ui/ScreenReaderTest.cpp asks, without warnings, on every Qt the game is built with.
#pragma once

class QAccessibleInterface;
class QPlainTextEdit;

namespace plaintextaccess {

// The interface for FIELD: its text, selection and caret, the word, sentence, line or
// paragraph around an offset, where a character stands on the screen; every offset kept
// inside the text. What is read is the field's plain text with each Latin letter inside
// a Russian word given as the Cyrillic letter it looks like, one for one.
QAccessibleInterface* NewInterface(QPlainTextEdit* field);

} // namespace plaintextaccess
