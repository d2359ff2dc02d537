// Decimal texts of the small numbers the rules write into captions, kept in static storage.
#pragma once

#include <array>
#include <string_view>

namespace rules {

inline constexpr int MaxDecimal = 24;     // the largest line sum, 7 + 8 + 9
inline constexpr int MaxCaptionChars = 2; // a line-sum caption holds at most two characters

// Texts "0" .. "24", each at most MaxCaptionChars long.
struct DecimalTable {
    std::array<std::array<char, MaxCaptionChars + 1>, MaxDecimal + 1> Text{};

    constexpr DecimalTable()
    {
        for (int n = 0; n <= MaxDecimal; ++n) {
            auto& text = Text[static_cast<std::size_t>(n)];
            if (n < 10) {
                text[0] = static_cast<char>('0' + n);
            } else {
                text[0] = static_cast<char>('0' + n / 10);
                text[1] = static_cast<char>('0' + n % 10);
            }
        }
    }
};
inline constexpr DecimalTable Decimals;

// n written in decimal, with no sign and no leading zero (0 <= n <= MaxDecimal).
constexpr std::string_view DecimalText(int n)
{
    return std::string_view(Decimals.Text[static_cast<std::size_t>(n)].data());
}

} // namespace rules
