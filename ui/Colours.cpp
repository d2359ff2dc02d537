// Colours that must stand out, by WCAG 2's contrast ratio.
#include "Colours.hpp"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double TextContrast = 4.5; // what text needs to be read (WCAG AA)
constexpr double MarkContrast = 3.0; // what a mark or a large glyph needs to be seen
constexpr int ChannelValues = 256;   // an 8-bit channel's

// WCAG 2's linear light of each 8-bit sRGB channel value, worked out by the compiler (GCC
// evaluates std::pow in a constant expression), so that the start reaches into no maths
// library's code and tables for it.
constexpr std::array<double, ChannelValues> LinearLights = [] {
    std::array<double, ChannelValues> light{};
    for (int value = 0; value < ChannelValues; ++value) {
        const double c = value / 255.0;
        light[static_cast<std::size_t>(value)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return light;
}();

double LinearLight(int value) { return LinearLights[static_cast<std::size_t>(value)]; }

// WCAG 2's relative luminance of a colour: 0 for black, 1 for white.
double Luminance(const QColor& colour)
{
    return 0.2126 * LinearLight(colour.red()) + 0.7152 * LinearLight(colour.green()) +
           0.0722 * LinearLight(colour.blue());
}

// WCAG 2's contrast ratio of two colours: 1 when alike, 21 for black on white.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor look::MarkColour(const QColor& face, const QColor& themeText)
{
    return Contrast(Qt::white, face) >= MarkContrast ? QColor(Qt::white) : themeText;
}

QColor look::LinkColour(const QColor& face)
{
    for (int step = 0; step <= 255; ++step) {
        const QColor lighter(step, step, 255);
        if (Contrast(lighter, face) >= TextContrast)
            return lighter;
        const QColor darker(0, 0, 255 - step);
        if (Contrast(darker, face) >= TextContrast)
            return darker;
    }
    return QColor(Qt::black); // not reached: white or black stands out 4.5 : 1 from any face
}
