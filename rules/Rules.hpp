// The game's state (one game in memory) and every operation of the rules.
#pragma once

#include "Index.hpp"

#include <bitset>
#include <cstdint>
#include <string_view>

namespace rules {

// ---- Texts the rules write into captions ----------------------------------

inline constexpr std::string_view UnknownText = "?";              // a field with nothing to show yet
inline constexpr std::string_view DrawText = "Ничья";             // the square is full
inline constexpr std::string_view HumanWonText = "Вы выиграли";   // the computer was to move and had none
inline constexpr std::string_view HumanLostText = "Вы проиграли"; // the human was to move and had none

// ---- The controls whose flags and captions carry part of the state -------

// One digit button of a cell's pad.
struct DigitButton {
    bool Enabled = true; // this digit may still be placed in this cell
    bool Visible = true; // this cell's pad is still shown (the cell is empty)
};

// The "+" label inside a cell.
struct MoveMark {
    bool Visible = false; // the computer's latest move went into this cell
};

// A panel with a centred caption.
struct Panel {
    std::string_view Caption; // the text shown; always points at static storage
};

inline constexpr int ResultPanel = 10;  // panel number of the result field
inline constexpr int LineSumPanel = 11; // panel number of the line-sum field
inline constexpr int PanelCount = 11;   // Panel1..Panel9 are the cells, then the two fields

// ---- The state of the game, in order of declaration ------------------------

// [cell, digit]: the button that places that digit in that cell.
extern OneBased<OneBased<DigitButton, DigitCount>, CellCount> DigitButtons;
// [row, column]: the "+" mark of that cell.
extern OneBased<OneBased<MoveMark, Side>, Side> MoveMarks;
// [row, column]: the digit placed there; 0 means empty.
extern OneBased<OneBased<std::uint8_t, Side>, Side> Cells;
// Row (1..3) of the cell whose "+" was shown last.
extern std::uint8_t MarkRow;
// Column (1..3) of that cell.
extern std::uint8_t MarkCol;
// The digits placed so far in this game; only members 1..9 occur.
extern std::bitset<256> UsedDigits;
// True while the computer is the side to move.
extern bool ComputerTurn;
// True when the human opened the current game.
extern bool HumanFirst;
// Panel1..Panel9 show the cells' digits, Panel10 the result, Panel11 the line sum.
extern OneBased<Panel, PanelCount> Panels;

// ---- Operations ------------------------------------------------------------

// The first-move check box is created ticked, so the human opens the first game.
inline constexpr bool FirstMoveBoxTickedAtStart = true;

// The state the program starts from: every control as created (all digit
// buttons shown and enabled, marks hidden, cell captions empty, both fields
// "?"), nothing placed, the human to move, the mark position at row 1, column 1.
void InitState();

// Places digit d (1..9) into cell c (1..9) and plays the rest of the turn,
// the computer's reply included. The caller passes an enabled button only.
void PlaceDigit(int c, int d);

// The sum of the first complete line in line order, or 0 while none is complete.
std::uint8_t LineSum();

// Shows the line sum and narrows every line with two filled cells to the
// digit that brings it to the line sum (or to none).
void RestrictCells();

// True when no digit button is enabled.
bool NoMovesLeft();

// Hands the turn over, ends the game when the side to move has no move, and
// lets the computer reply when it is to move.
void AfterMove();

// Starts a fresh game; when checkBoxTicked is false the computer opens at once.
void NewGame(bool checkBoxTicked);

// One random legal move for the computer, then the "+" moves to its cell.
// Does nothing when no digit button is enabled.
void ComputerMove();

// The digit placed in cell c, 0 when empty.
inline std::uint8_t CellValue(int c) { return Cells[RowOf(c)][ColOf(c)]; }

} // namespace rules
