// Fonts, the icon, window placement and caption texts shared by both windows.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include "WindowSystem.hpp"

#include <algorithm>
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

// The program's icon, from the sizes built into it, so that it stays sharp when scaled.
inline QIcon AppIcon()
{
    QIcon icon;
    for (int size : {32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/ravnosum-%1.png").arg(size));
    return icon;
}

// Moves a window that has been created but not shown yet so that its outer
// frame stands in the middle of the desktop (never past the desktop's top left
// corner); once shown it stays where the user puts it.
inline void CentreOnDesktop(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    const QMargins frame = windowsystem::FrameExtents(window->windowHandle());
    const QSize outer = window->size().grownBy(frame);
    // Until a window has been shown Qt knows no frame and puts the client area at
    // the point given; the window manager's frame then goes around it.
    window->move(desk.x() + std::max(0, (desk.width() - outer.width()) / 2) + frame.left(),
                 desk.y() + std::max(0, (desk.height() - outer.height()) / 2) + frame.top());
}

} // namespace look
