// Looking at rendered pixels: how many pixels of a rectangle match a colour test.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <functional>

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
inline ColourTest Ink() { return [](const QColor& c) { return c.lightness() < 90; }; }

// Greyed text: clearly darker than the button face, clearly lighter than ink.
inline ColourTest Greyed(const QColor& face)
{
    return [face](const QColor& c) { return c.lightness() >= 110 && c.lightness() <= face.lightness() - 20; };
}

} // namespace test
