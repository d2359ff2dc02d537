// What a screen reader says of the game, in Russian, made from the rules' state alone.
#pragma once

#include <QString>

namespace narration {

// What the last action did, in the words it was announced with.
struct Exchange {
    QString Said;              // the announcement; empty before the first action
    bool EndsWithTurn = false; // it ends by saying whose move it is (a new game's does)
};

// Where a cell stands, as the controls' names say it: "ряд 1, столбец 2".
const QString& Place(int cell);

// After the player placed DIGIT in CELL and the rules played the turn out: the move, the
// line sum right after the move that made it known (with its line), the computer's reply,
// and the result once the game is over.
Exchange AfterPress(int cell, int digit);

// After a new game: that it is one, the computer's opening move when it made one, and the
// player's turn.
Exchange AfterNewGame();

// The board on demand: the last exchange as it was announced, whose move it is or that the
// game is over, the free digits, each row's cells (a digit, or what an empty cell takes:
// any free digit, only one, or none), and the line sum.
QString BoardReading(const Exchange& last);

} // namespace narration
