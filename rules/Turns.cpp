// The turn cycle: handing the turn over, the end of a game with its result, and a new game.
#include "Rules.hpp"

namespace rules {

bool NoMovesLeft()
{
    for (const auto& pad : DigitButtons)
        for (const DigitButton& button : pad)
            if (button.Enabled)
                return false;
    return true;
}

namespace {

// The result of a game that is over, from the number of moves made and who opened.
std::string_view ResultText(int filled)
{
    if (filled == CellCount)
        return DrawText;
    const bool openerMovedLast = filled % 2 == 1;
    return openerMovedLast == HumanFirst ? HumanWonText : HumanLostText;
}

} // namespace

void AfterMove()
{
    ComputerTurn = !ComputerTurn;
    if (NoMovesLeft()) {
        // A human move ended the game: the computer's last "+" goes. After a
        // computer move ComputerMove sets the mark on its cell once this returns.
        if (ComputerTurn)
            MoveMarks[MarkRow][MarkCol].Visible = false;
        int filled = 0;
        for (int c = 1; c <= CellCount; ++c)
            if (CellValue(c) != 0)
                ++filled;
        Panels[ResultPanel].Caption = ResultText(filled);
        return;
    }
    if (ComputerTurn)
        ComputerMove();
}

void NewGame(bool checkBoxTicked)
{
    for (auto& pad : DigitButtons) {
        for (DigitButton& button : pad) {
            button.Visible = true;
            button.Enabled = true;
        }
    }
    HumanFirst = checkBoxTicked;
    UsedDigits.reset();
    Panels[LineSumPanel].Caption = UnknownText;
    Panels[ResultPanel].Caption = UnknownText;
    for (int r = 1; r <= Side; ++r) {
        for (int k = 1; k <= Side; ++k) {
            Cells[r][k] = 0;
            MoveMarks[r][k].Visible = false;
        }
    }
    if (HumanFirst) {
        ComputerTurn = false;
    } else {
        ComputerTurn = true;
        ComputerMove();
    }
}

} // namespace rules
