// The font configuration loaded on a second thread while Qt sets itself up.
#pragma once

#include <thread>

// Parsing fontconfig's files and reading its caches takes some 10 ms, and the
// main window's first text needs it: made first thing in main, this loads it
// beside Qt's own start. Fontconfig is thread-safe; Qt finds it loaded.
class FontConfigLoader {
public:
    FontConfigLoader();
    ~FontConfigLoader() { Wait(); }
    FontConfigLoader(const FontConfigLoader&) = delete;
    FontConfigLoader& operator=(const FontConfigLoader&) = delete;

    // Returns once the configuration is loaded.
    void Wait();

private:
    std::thread Loader; // runs FcInit; joined before the first window is made
};
