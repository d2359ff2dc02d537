// A copy of the whole game state, for programs that explore positions and come back.
#pragma once

#include "Rules.hpp"

namespace rules {

struct Snapshot {
    decltype(DigitButtons) Buttons = DigitButtons; // the 162 button flags
    decltype(MoveMarks) Marks = MoveMarks;         // the nine "+" flags
    decltype(Cells) Board = Cells;                 // the placed digits
    std::uint8_t Row = MarkRow;                    // the last "+" position
    std::uint8_t Col = MarkCol;
    std::bitset<256> Used = UsedDigits; // the digits placed
    bool Computer = ComputerTurn;       // who is to move
    bool Human = HumanFirst;            // who opened
    decltype(Panels) Captions = Panels; // every caption

    // Puts the game back into the state this copy was taken in.
    void Restore() const
    {
        DigitButtons = Buttons;
        MoveMarks = Marks;
        Cells = Board;
        MarkRow = Row;
        MarkCol = Col;
        UsedDigits = Used;
        ComputerTurn = Computer;
        HumanFirst = Human;
        Panels = Captions;
    }
};

// Places a digit with no reply: the move counts as the computer's, so the
// turn comes back to the human and no further move is made. For exploring
// positions, where both sides' moves are chosen from outside.
inline void PlaceWithoutReply(int c, int d)
{
    ComputerTurn = true;
    PlaceDigit(c, d);
}

} // namespace rules
