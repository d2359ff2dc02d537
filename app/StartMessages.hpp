// Qt's messages held back while it opens its window system, so that a start that fails there ends with one clear line.
#pragma once

class DisplayCheck;
class QString;

// From now on Qt's messages are held back; if Qt then gives up on the window
// systems it was left to try (those CHECKED found answering, or could not
// ask), the program prints one line of its own saying what is missing (not
// Qt's advice to reinstall) and ends with status 1, without an abort. Only Qt
// can tell some of these: a window system it has no plugin for, and one that
// stops itself (eglfs without its graphics card), each after a warning of its
// own, which is why its messages are held rather than only its abort caught.
// Called just before the application object is made.
void HoldStartMessages(const DisplayCheck& checked);

// The application object is made. If its window system has no screen to show
// a window on, the program's one line says so and this returns false: main then
// ends with status 1, and the application object goes as usual, giving back
// what the window system took (the framebuffer's turns the terminal's cursor
// off, and on again when it goes). Otherwise what Qt said goes out as usual, in
// its order, and so does everything it says from now on.
[[nodiscard]] bool ReleaseStartMessages();

// The program's last line, "ravnosum: LINE", on the standard error.
void SayLastLine(const QString& line);
