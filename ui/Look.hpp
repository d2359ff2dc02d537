// Fonts, colours that must stand out in every theme, the icon and caption texts shared by both windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>

namespace look {

inline constexpr int SmallTextPx = 11; // 8 pt at 96 dpi
inline constexpr int LargeTextPx = 13; // 10 pt at 96 dpi

// A caption of the rules (UTF-8 in static storage) as the text a control shows.
inline QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The family itself where it is installed, else the fallback. Asking the font
// database first is cheaper than letting fontconfig search for a substitute.
inline QStringList FamilyOr(const QString& family, const QString& fallback)
{
    return QFontDatabase::hasFamily(family) ? QStringList{family, fallback} : QStringList{fallback};
}

// Verdana where it is installed, else the nearest common sans serif.
inline QFont Verdana(int pixelSize, bool bold = false)
{
    static const QStringList families = FamilyOr(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The colour groups a palette draws with: the active window, the others, disabled controls.
inline constexpr QPalette::ColorGroup ColourGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

namespace detail {

// The fifth root of x in [0, 1], by Newton's method from above, for the table below.
constexpr double FifthRoot(double x)
{
    if (x <= 0)
        return 0;
    double root = 1;
    for (int step = 0; step < 200; ++step) {
        const double next = (4 * root + x / (root * root * root * root)) / 5;
        if (next >= root)
            break; // it falls towards the root until it can fall no more
        root = next;
    }
    return root;
}

// WCAG 2's linear light of each 8-bit sRGB channel value: c / 12.92 near black, else
// ((c + 0.055) / 1.055) to the power 2.4, that is b² times the fifth root of b². Made when
// compiling: a call of the maths library's pow would map 90 KB more of it into the game.
constexpr std::array<double, 256> LinearLight = [] {
    std::array<double, 256> table{};
    for (int value = 0; value < 256; ++value) {
        const double c = value / 255.0;
        const double b = (c + 0.055) / 1.055;
        table[value] = c <= 0.04045 ? c / 12.92 : b * b * FifthRoot(b * b);
    }
    return table;
}();
static_assert(LinearLight[0] == 0 && LinearLight[255] > 0.999999 && LinearLight[255] < 1.000001);
static_assert(LinearLight[128] > 0.2158605 - 1e-6 && LinearLight[128] < 0.2158605 + 1e-6);

} // namespace detail

// WCAG 2's relative luminance of a colour: 0 for black, 1 for white.
inline double Luminance(const QColor& colour)
{
    return 0.2126 * detail::LinearLight[colour.red()] + 0.7152 * detail::LinearLight[colour.green()] +
           0.0722 * detail::LinearLight[colour.blue()];
}

// WCAG 2's contrast ratio of two colours: 1 when alike, 21 for black on white.
inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline constexpr double TextContrast = 4.5; // what text needs to be read (WCAG AA)
inline constexpr double MarkContrast = 3.0; // what a mark or a large glyph needs to be seen

// The "?" and the computer's "+": white where white stands out from the face under them,
// as on a dark theme; elsewhere the theme's own text colour for that face, which does.
inline QColor MarkColour(const QColor& face, const QColor& themeText)
{
    return Contrast(Qt::white, face) >= MarkContrast ? QColor(Qt::white) : themeText;
}

// The links: pure blue where it can be read on the face (a light theme), else the blue
// nearest to it that can: mixed with white on a dark face, with black on a middling one.
inline QColor LinkColour(const QColor& face)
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

// The window icon's size on a screen of scale 1, and the sizes of it built into the program.
inline constexpr int IconPx = 32;
inline constexpr int BuiltInIconPx[] = {32, 48, 64, 128};
// The 32-pixel picture as raw pixels, stored uncompressed: rows of 8-bit RGBA, straight alpha.
inline constexpr char RawIconPath[] = ":/icons/ravnosum-32.rgba";
inline constexpr int RawIconRowBytes = IconPx * 4;

// The program's icon: the one built-in picture that shows a 32-pixel icon sharp at the
// screen's scale (the desktop takes other sizes from the installed icon theme). At scale 1
// it is made from raw pixels, so that start-up needs no PNG decoder; a larger size is read
// as PNG outright, so that no image format plugin is loaded to guess its format.
inline QIcon AppIcon(qreal scale)
{
    const int wanted = qCeil(IconPx * scale);
    if (wanted <= IconPx) {
        const QResource raw(QString::fromLatin1(RawIconPath));
        if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression &&
            raw.size() == qint64{RawIconRowBytes} * IconPx)
            return QIcon(
                QPixmap::fromImage(QImage(raw.data(), IconPx, IconPx, RawIconRowBytes, QImage::Format_RGBA8888)));
    }
    int size = BuiltInIconPx[std::size(BuiltInIconPx) - 1];
    for (int px : BuiltInIconPx) {
        if (px >= wanted) {
            size = px;
            break;
        }
    }
    QImageReader reader(QStringLiteral(":/icons/ravnosum-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace look
