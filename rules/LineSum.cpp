// The line-sum rule: the first complete line sets the sum every other line must reach.
#include "Decimal.hpp"
#include "Rules.hpp"

namespace rules {

namespace {

// Where each line's cells stand in Cells, worked out once from the line table.
struct CellAt {
    int row;
    int col;
};
using LineAt = std::array<CellAt, Side>;

constexpr std::array<LineAt, LineCount> MakeLinesAt()
{
    std::array<LineAt, LineCount> at{};
    for (std::size_t i = 0; i < LineCount; ++i)
        for (std::size_t j = 0; j < Side; ++j)
            at[i][j] = {RowOf(Lines[i][j]), ColOf(Lines[i][j])};
    return at;
}
constexpr std::array<LineAt, LineCount> LinesAt = MakeLinesAt();

std::uint8_t ValueAt(CellAt at) { return Cells[at.row][at.col]; }

} // namespace

std::uint8_t LineSum()
{
    for (const LineAt& line : LinesAt) {
        const std::uint8_t a = ValueAt(line[0]);
        const std::uint8_t b = ValueAt(line[1]);
        const std::uint8_t c = ValueAt(line[2]);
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

    for (std::size_t i = 0; i < LineCount; ++i) {
        const LineAt& line = LinesAt[i];
        const int a = ValueAt(line[0]);
        const int b = ValueAt(line[1]);
        const int c = ValueAt(line[2]);
        const int filled = (a != 0) + (b != 0) + (c != 0);
        if (filled != 2)
            continue;
        const int forced = a == 0 ? Lines[i][0] : b == 0 ? Lines[i][1] : Lines[i][2];
        // Signed on purpose: a needed digit below 1 or above 9 matches no digit.
        const int needed = sum - (a + b + c);
        // Every digit but the needed one goes; the used digits are disabled in
        // every cell already, so only an unused needed digit can stay enabled.
        for (int j = 1; j <= DigitCount; ++j)
            DigitButtons[forced][j].Enabled = DigitButtons[forced][j].Enabled && j == needed;
    }
}

} // namespace rules
