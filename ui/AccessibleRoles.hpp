// The roles the windows' own controls give a screen reader where Qt's defaults fall short.
#pragma once

namespace accessibleroles {

// Installs, once, the accessibility factory that gives the main window the role of a
// window, the About window that of a dialog, its links that of links, and the unseen
// controls their roles (a notification, a status bar). Nothing is drawn differently.
void Install();

} // namespace accessibleroles
