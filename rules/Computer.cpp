// The computer opponent: a random open cell, then a random digit that cell allows.
#include "Random.hpp"
#include "Rules.hpp"

namespace rules {

namespace {

bool IsOpen(int c)
{
    for (const DigitButton& button : DigitButtons[c])
        if (button.Enabled)
            return true;
    return false;
}

} // namespace

void ComputerMove()
{
    if (NoMovesLeft())
        return;

    OneBased<bool, CellCount> open{};
    for (int c = 1; c <= CellCount; ++c)
        open[c] = IsOpen(c);
    int c = 0;
    do
        c = Random(CellCount) + 1;
    while (!open[c]);

    OneBased<bool, DigitCount> allowed{};
    for (int d = 1; d <= DigitCount; ++d)
        allowed[d] = DigitButtons[c][d].Enabled;
    int d = 0;
    do
        d = Random(DigitCount) + 1;
    while (!allowed[d]);

    PlaceDigit(c, d);

    // Hide first, then show: when the old position is this cell, the mark stays shown.
    MoveMarks[MarkRow][MarkCol].Visible = false;
    const int r = RowOf(c);
    const int k = ColOf(c);
    MoveMarks[r][k].Visible = true;
    MarkRow = static_cast<std::uint8_t>(r);
    MarkCol = static_cast<std::uint8_t>(k);
}

} // namespace rules
