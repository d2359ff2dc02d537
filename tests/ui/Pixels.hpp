// Looking at rendered pixels: how many pixels of a rectangle match a colour test.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace test {

using ColourTest = std::function<bool(const QColor&)>;

// How many pixels of the image, within the rectangle, pass the test.
inline int CountPixels(const QImage& image, const QRect& rect, const ColourTest& passes)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += passes(image.pixelColor(x, y));
    return count;
}

// Within `tolerance` of the colour in each of red, green and blue.
inline ColourTest Near(const QColor& colour, int tolerance = 40)
{
    return [colour, tolerance](const QColor& c) {
        return std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
               std::abs(c.blue() - colour.blue()) <= tolerance;
    };
}

inline ColourTest Exactly(const QColor& colour) { return Near(colour, 0); }

// Lighter or darker than a reference colour by at least `margin` in lightness.
inline ColourTest LighterThan(const QColor& reference, int margin = 8)
{
    return [reference, margin](const QColor& c) { return c.lightness() >= reference.lightness() + margin; };
}

inline ColourTest DarkerThan(const QColor& reference, int margin = 8)
{
    return [reference, margin](const QColor& c) { return c.lightness() <= reference.lightness() - margin; };
}

// Text ink: near black.
inline ColourTest Ink()
{
    return [](const QColor& c) { return c.lightness() < 90; };
}

// Greyed text: clearly darker than the button face, clearly lighter than ink.
inline ColourTest Greyed(const QColor& face)
{
    return [face](const QColor& c) { return c.lightness() >= 110 && c.lightness() <= face.lightness() - 20; };
}

// WCAG 2's relative luminance of an sRGB colour: 0 for black, 1 for white.
inline double Luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour within the rectangle: the face a text stands on.
inline QColor Commonest(const QImage& image, const QRect& rect)
{
    std::map<QRgb, int> counts;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixelColor(x, y).rgb()];
    QRgb commonest = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most) {
            commonest = rgb;
            most = count;
        }
    return QColor::fromRgb(commonest);
}

// What a text drawn on a face shows within a rectangle: its pixel that stands out most from
// the face (the core of a stroke, where no smoothing mixes in the face), that pixel's
// contrast, and how many pixels reach a given ratio.
struct InkReading {
    QColor ink;
    double contrast = 1;
    int reaching = 0;
};

inline InkReading ReadInk(const QImage& image, const QRect& rect, const QColor& face, double ratio)
{
    InkReading reading{face};
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double contrast = Contrast(c, face);
            reading.reaching += contrast >= ratio;
            if (contrast > reading.contrast) {
                reading.contrast = contrast;
                reading.ink = c;
            }
        }
    return reading;
}

} // namespace test
