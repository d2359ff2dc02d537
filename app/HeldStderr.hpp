// The standard error held in memory for a while: what Qt and the C libraries under it write there themselves.
#pragma once

#include <QByteArray>

#include <cstddef>

// While held, file descriptor 2 writes into an anonymous file in memory
// instead, whoever writes: libxcb and libwayland write their complaints
// straight to it, past Qt's message handler. Holds nest: each gives back
// the descriptor 2 that was there when it began.
class HeldStderr {
public:
    HeldStderr() = default;
    ~HeldStderr() { Release(); }
    HeldStderr(const HeldStderr&) = delete;
    HeldStderr& operator=(const HeldStderr&) = delete;

    // Holds from now on; false, and nothing held, when the file cannot be made.
    bool Hold();
    bool Holding() const { return Held != -1; }
    // How many bytes were written while held.
    std::size_t Size() const;
    // The bytes written from offset FROM to offset TO.
    QByteArray Text(std::size_t from, std::size_t to) const;
    // Descriptor 2 as it was; what was held is dropped.
    void Release();

    // For a program about to die (from a signal handler: only async-signal-safe
    // calls): writes all that was held to where descriptor 2 went before, and
    // gives it back, so that nothing said on the way is lost.
    void ReleaseShowingAll() noexcept;

private:
    int Held = -1;  // the anonymous file
    int Saved = -1; // descriptor 2 as it was before
};
