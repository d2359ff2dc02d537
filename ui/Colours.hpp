// Colours that must stand out from the face they are drawn on, in every theme.
#pragma once

#include <QPalette>

namespace look {

// The colour groups a palette draws with: the active window, the others, disabled controls.
inline constexpr QPalette::ColorGroup ColourGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The "?" and the computer's "+": white where white stands out from the face under them,
// as on a dark theme; elsewhere the theme's own text colour for that face, which does.
QColor MarkColour(const QColor& face, const QColor& themeText);

// The links: pure blue where it can be read on the face (a light theme), else the blue
// nearest to it that can: mixed with white on a dark face, with black on a middling one.
QColor LinkColour(const QColor& face);

} // namespace look
