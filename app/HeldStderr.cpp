// The standard error held in an anonymous file in memory, and given back.
#include "HeldStderr.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Swaps descriptor 2 for a memory file and keeps a duplicate of the old one in Saved until a
// release puts it back. Held and Saved are set and cleared together. Text and Size yield nothing
// after a release, so read first.
bool HeldStderr::Hold()
{
    if (Holding())
        return true;
    Held = ::memfd_create("ravnosum-stderr", MFD_CLOEXEC);
    if (Held == -1)
        return false;
    // The minimum of 3 keeps the duplicate off descriptors 0 to 2, even if one is closed.
    Saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (Saved == -1 || ::dup2(Held, STDERR_FILENO) == -1) {
        if (Saved != -1)
            ::close(Saved);
        ::close(Held);
        Held = Saved = -1;
        return false;
    }
    return true;
}

std::size_t HeldStderr::Size() const
{
    struct stat file = {};
    return Holding() && ::fstat(Held, &file) == 0 ? static_cast<std::size_t>(file.st_size) : 0;
}

QByteArray HeldStderr::Text(std::size_t from, std::size_t to) const
{
    QByteArray text;
    if (!Holding() || to <= from)
        return text;
    text.resize(static_cast<qsizetype>(to - from));
    qsizetype got = 0;
    while (got < text.size()) {
        // Descriptor 2 shares Held's file offset; pread leaves it alone, so later writes still
        // append.
        const ssize_t part = ::pread(Held, text.data() + got, static_cast<std::size_t>(text.size() - got),
                                     static_cast<off_t>(from) + got);
        if (part <= 0)
            break;
        got += part;
    }
    // With 6 bytes written, asking for 0 to 10 returns 6.
    text.truncate(got);
    return text;
}

void HeldStderr::Release()
{
    if (!Holding())
        return;
    ::dup2(Saved, STDERR_FILENO);
    ::close(Saved);
    ::close(Held);
    Held = Saved = -1;
}

void HeldStderr::ReleaseShowingAll() noexcept
{
    if (!Holding())
        return;
    char buffer[4096];
    off_t at = 0;
    // A failed write drops the rest of its block; the next block is still tried.
    for (ssize_t got; (got = ::pread(Held, buffer, sizeof buffer, at)) > 0; at += got)
        for (ssize_t put = 0, part; put < got; put += part)
            if ((part = ::write(Saved, buffer + put, static_cast<std::size_t>(got - put))) <= 0)
                break;
    ::dup2(Saved, STDERR_FILENO);
    Held = Saved = -1; // left open: the program is ending
}
