// GTK's accessibility bridge kept out while Qt starts, so that a screen reader finds the game as one application.
//
// Qt's GTK platform theme starts GTK, whose own accessibility bridge registers a
// second, empty application of the game's name beside Qt's. Seen with Qt 6.4.2 on
// Debian 12 under GNOME (and with QT_QPA_PLATFORMTHEME=gtk3), and with Qt 6.8.2 on
// Debian 13 (two applications on weston without it). It can go once Qt's
// GTK theme keeps GTK's bridge out itself.
#pragma once

#include <QByteArray>

// Qt's GTK platform theme (loaded on a GNOME desktop, or with QT_QPA_PLATFORMTHEME=gtk3)
// starts GTK, and GTK its own accessibility bridge, which would register a second, empty
// application of the game's name and process beside the one Qt's own AT-SPI bridge
// registers for the windows: a screen reader could take the empty one. NO_AT_BRIDGE=1
// keeps GTK's bridge out; Qt's reads no such variable. Made before any other thread
// runs; Restore, once Qt (and GTK with it) has started and no other thread of ours runs,
// gives the variable back as it was, so that a program the game starts (the browser for
// a link) keeps its own bridge.
class GtkBridgeKeptOut {
public:
    GtkBridgeKeptOut();
    void Restore();

private:
    bool WasSet;    // NO_AT_BRIDGE was set when the program started
    QByteArray Was; // and this was its value
};
