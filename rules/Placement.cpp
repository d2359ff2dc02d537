// A move: one digit placed into one cell, the same steps for both sides.
#include "Decimal.hpp"
#include "Rules.hpp"

namespace rules {

void PlaceDigit(int c, int d)
{
    for (int e = 1; e <= DigitCount; ++e)
        DigitButtons[c][e].Visible = false;
    for (int e = 1; e <= DigitCount; ++e)
        DigitButtons[c][e].Enabled = false;
    for (int other = 1; other <= CellCount; ++other)
        DigitButtons[other][d].Enabled = false;
    Panels[c].Caption = DecimalText(d);
    Cells[RowOf(c)][ColOf(c)] = static_cast<std::uint8_t>(d);
    UsedDigits.set(static_cast<std::size_t>(d));

    RestrictCells();
    // Last: the computer's whole reply runs inside it.
    AfterMove();
}

} // namespace rules
