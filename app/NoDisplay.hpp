// The one line that says why the game found no window system to open.
#pragma once

#include <QString>
#include <QStringList>

// What is missing, from what Qt said while it tried its window systems (SAID,
// in order) and from the fatal message it gave up with (FATALTEXT); read from
// the environment too, as Qt was, and for X from the X server itself, asked
// once more. For example "cannot open a window: no X server answers on
// DISPLAY=:5".
QString NoDisplayLine(const QStringList& said, const QString& fatalText);

// The same when Qt did open the window system PLATFORM but it has no screen to
// show a window on (the framebuffer is missing, say): SAID is what the window
// system told on the way.
QString NoScreenLine(const QString& platform, const QStringList& said);
