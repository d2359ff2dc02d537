// The windows' fonts: the families they ask for where installed, and their sizes.
#pragma once

class QFont;

namespace look {

inline constexpr int SmallTextPx = 11; // 8 pt at 96 dpi
inline constexpr int LargeTextPx = 13; // 10 pt at 96 dpi

// Verdana where it is installed, else the nearest common sans serif.
QFont Verdana(int pixelSize, bool bold = false);
// MS Sans Serif where it is installed, else the nearest common sans serif.
QFont MsSansSerif(int pixelSize);

} // namespace look
