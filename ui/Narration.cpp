// What a screen reader says of the game: the reports of a press and of a new game, the board in words.
#include "Narration.hpp"

#include "Rules.hpp"

#include <QStringList>

#include <cstddef>
#include <string_view>

namespace narration {

namespace {

// The digits of every cell, [row, column], 0 where empty: the rules' own board, or one
// with a move taken back.
using Board = decltype(rules::Cells);

// A caption of the rules (UTF-8 in static storage) in the words it shows.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Caption(int panel) { return Text(rules::Panels[panel].Caption); }
bool Unknown(int panel) { return rules::Panels[panel].Caption == rules::UnknownText; }
bool GameOver() { return !Unknown(rules::ResultPanel); }

// The line (an index into rules::Lines) that is complete first in line order: the one whose
// sum the rules take. -1 while none is.
int FirstCompleteLine(const Board& board)
{
    for (std::size_t i = 0; i < rules::LineCount; ++i) {
        bool complete = true;
        for (const int c : rules::Lines[i])
            complete = complete && board[rules::RowOf(c)][rules::ColOf(c)] != 0;
        if (complete)
            return static_cast<int>(i);
    }
    return -1;
}

Board Without(Board board, int cell)
{
    board[rules::RowOf(cell)][rules::ColOf(cell)] = 0;
    return board;
}

// A line as it is said after "Сумма 15": "по ряду 2", "по столбцу 3", "по диагонали ...".
QString LineInWords(int line)
{
    if (line < rules::Side)
        return QStringLiteral("по ряду %1").arg(line + 1);
    if (line < 2 * rules::Side)
        return QStringLiteral("по столбцу %1").arg(line - rules::Side + 1);
    return line == 2 * rules::Side ? QStringLiteral("по диагонали из левого верхнего угла")
                                   : QStringLiteral("по диагонали из правого верхнего угла");
}

QString SumFound(int line)
{
    return QStringLiteral(" Сумма ") + Caption(rules::LineSumPanel) + QLatin1Char(' ') + LineInWords(line) +
           QLatin1Char('.');
}

QString ComputerPlaced(int cell)
{
    return QStringLiteral(" Компьютер поставил %1 в %2.").arg(rules::CellValue(cell)).arg(Place(cell));
}

// The cell of the computer's last move, as the rules mark it; 0 when no mark is shown.
int MarkedCell()
{
    return rules::MoveMarks[rules::MarkRow][rules::MarkCol].Visible ? rules::CellOf(rules::MarkRow, rules::MarkCol) : 0;
}

// An empty cell as the board reading says it: "пусто" while it takes any free digit, else
// the digits it still takes ("только 3"), or "закрыто" when it takes none.
QString EmptyCell(int cell)
{
    QStringList takes;
    int free = 0;
    for (int d = 1; d <= rules::DigitCount; ++d) {
        free += !rules::UsedDigits[static_cast<std::size_t>(d)];
        if (rules::DigitButtons[cell][d].Enabled)
            takes << QString::number(d);
    }
    if (takes.isEmpty())
        return QStringLiteral("закрыто");
    if (takes.size() == free && free > 1)
        return QStringLiteral("пусто");
    return QStringLiteral("только ") + takes.join(QStringLiteral(" или "));
}

} // namespace

const QString& Place(int cell)
{
    static const auto places = [] {
        rules::OneBased<QString, rules::CellCount> texts;
        for (int c = 1; c <= rules::CellCount; ++c)
            texts[c] = QStringLiteral("ряд %1, столбец %2").arg(rules::RowOf(c)).arg(rules::ColOf(c));
        return texts;
    }();
    return places[cell];
}

Exchange AfterPress(int cell, int digit)
{
    // The board after each move of the turn, from the rules' record of the reply.
    const int reply = MarkedCell();
    const Board afterMine = reply ? Without(rules::Cells, reply) : rules::Cells;
    const bool knownBefore = FirstCompleteLine(Without(afterMine, cell)) >= 0;
    const int mine = FirstCompleteLine(afterMine);

    Exchange said;
    said.Said = QStringLiteral("Вы поставили %1 в %2.").arg(digit).arg(Place(cell));
    if (!knownBefore && mine >= 0)
        said.Said += SumFound(mine);
    if (reply) {
        said.Said += ComputerPlaced(reply);
        if (!knownBefore && mine < 0 && !Unknown(rules::LineSumPanel))
            said.Said += SumFound(FirstCompleteLine(rules::Cells));
    }
    if (GameOver())
        said.Said += QLatin1Char(' ') + Caption(rules::ResultPanel) + QLatin1Char('.');
    return said;
}

Exchange AfterNewGame()
{
    Exchange said;
    said.Said = QStringLiteral("Новая игра.");
    if (const int opening = MarkedCell())
        said.Said += ComputerPlaced(opening);
    said.Said += QStringLiteral(" Ваш ход.");
    said.EndsWithTurn = true;
    return said;
}

QString BoardReading(const Exchange& last)
{
    static const QString rows[] = {QStringLiteral("Первый ряд"), QStringLiteral("Второй ряд"),
                                   QStringLiteral("Третий ряд")};
    // The last exchange, then whose move it is, unless it said that already: a press that
    // ended the game said the result, a new game said the turn.
    QStringList parts;
    if (!last.Said.isEmpty())
        parts << last.Said;
    if (GameOver())
        parts << (last.Said.isEmpty()
                      ? QStringLiteral("Игра окончена. ") + Caption(rules::ResultPanel) + QLatin1Char('.')
                      : QStringLiteral("Игра окончена."));
    else if (!last.EndsWithTurn)
        parts << (rules::ComputerTurn ? QStringLiteral("Ход компьютера.") : QStringLiteral("Ваш ход."));

    QStringList free;
    for (int d = 1; d <= rules::DigitCount; ++d)
        if (!rules::UsedDigits[static_cast<std::size_t>(d)])
            free << QString::number(d);
    parts << (free.isEmpty() ? QStringLiteral("Свободных цифр нет.")
                             : QStringLiteral("Свободные цифры ") + free.join(QStringLiteral(", ")) + QLatin1Char('.'));
    for (int r = 1; r <= rules::Side; ++r) {
        QString row = rows[r - 1];
        for (int k = 1; k <= rules::Side; ++k) {
            const int digit = rules::Cells[r][k];
            row += QStringLiteral(", ") + (digit ? QString::number(digit) : EmptyCell(rules::CellOf(r, k)));
        }
        parts << row + QLatin1Char('.');
    }
    parts << (Unknown(rules::LineSumPanel)
                  ? QStringLiteral("Сумма пока не известна.")
                  : QStringLiteral("Сумма ") + Caption(rules::LineSumPanel) + QLatin1Char('.'));
    return parts.join(QLatin1Char(' '));
}

} // namespace narration
