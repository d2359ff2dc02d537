// The one line that says why the game found no window system to open.
#pragma once

#include <QString>
#include <QStringList>

// What is missing, from what Qt said while it tried its window systems (SAID,
// in order) and from the fatal message it gave up with (FATALTEXT); read from
// the environment too, as Qt was. For example "cannot open a window: no X
// server answers on DISPLAY=:5".
QString NoDisplayLine(const QStringList& said, const QString& fatalText);
