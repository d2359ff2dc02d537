// The line-sum rule: the first complete line sets the sum every other line must reach.
#include "Decimal.hpp"
#include "Rules.hpp"

namespace rules {

std::uint8_t LineSum()
{
    for (const Line& line : Lines) {
        const std::uint8_t a = CellValue(line[0]);
        const std::uint8_t b = CellValue(line[1]);
        const std::uint8_t c = CellValue(line[2]);
        if (a != 0 && b != 0 && c != 0)
            return static_cast<std::uint8_t>(a + b + c);
    }
    return 0;
}

void RestrictCells()
{
    const std::uint8_t sum = LineSum();
    if (sum == 0)
        return;
    Panels[LineSumPanel].Caption = DecimalText(sum).substr(0, MaxCaptionChars);

    for (const Line& line : Lines) {
        int filled = 0;
        int forced = 0;
        int pairSum = 0;
        for (int cell : line) {
            const int value = CellValue(cell);
            if (value != 0)
                ++filled;
            else
                forced = cell;
            pairSum += value;
        }
        if (filled != 2)
            continue;
        // Signed on purpose: a needed digit below 1 or above 9 matches no digit.
        const int needed = sum - pairSum;
        for (int j = 1; j <= DigitCount; ++j)
            if (!UsedDigits.test(static_cast<std::size_t>(j)) && j != needed)
                DigitButtons[forced][j].Enabled = false;
    }
}

} // namespace rules
