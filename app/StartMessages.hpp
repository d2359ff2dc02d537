// Qt's messages held back while it opens the window system, so that a start without one ends with one clear line.
#pragma once

// From now on Qt's messages are held back, and so is all that is written to
// the standard error (libxcb and libwayland write there themselves); if Qt
// then finds no window system and gives up, the program prints one line of
// its own saying what is missing (not Qt's advice to reinstall) and ends with
// status 1, without an abort. Called before the application object is made.
void HoldStartMessages();

// The application object is made. If its window system has no screen to show
// a window on, the program's one line says so and this returns false: main then
// ends with status 1, and the application object goes as usual, giving back
// what the window system took (the framebuffer's turns the terminal's cursor
// off, and on again when it goes). Otherwise what was said on the way goes out
// as usual, in its order, but for what the window systems that Qt tried before
// the one it opened said of their failure; and so does everything said from now on.
[[nodiscard]] bool ReleaseStartMessages();
