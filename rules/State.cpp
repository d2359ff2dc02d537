// The game's state variables and the state the program starts from.
#include "Rules.hpp"

namespace rules {

OneBased<OneBased<DigitButton, DigitCount>, CellCount> DigitButtons;
OneBased<OneBased<MoveMark, Side>, Side> MoveMarks;
OneBased<OneBased<std::uint8_t, Side>, Side> Cells;
std::uint8_t MarkRow = 1;
std::uint8_t MarkCol = 1;
std::bitset<256> UsedDigits;
bool ComputerTurn = false;
bool HumanFirst = true;
OneBased<Panel, PanelCount> Panels;

void InitState()
{
    // Every control as the main window creates it.
    for (auto& pad : DigitButtons)
        for (auto& button : pad)
            button = DigitButton{};
    for (auto& row : MoveMarks)
        for (auto& mark : row)
            mark = MoveMark{};
    for (int p = 1; p <= CellCount; ++p)
        Panels[p].Caption = {};
    Panels[ResultPanel].Caption = UnknownText;
    Panels[LineSumPanel].Caption = UnknownText;

    // Nothing placed yet.
    UsedDigits.reset();
    for (int r = 1; r <= Side; ++r)
        for (int k = 1; k <= Side; ++k)
            Cells[r][k] = 0;

    HumanFirst = FirstMoveBoxTickedAtStart;
    ComputerTurn = false;
    MarkRow = 1;
    MarkCol = 1;
}

} // namespace rules
