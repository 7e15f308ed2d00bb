/*
 * Loads a whole file into memory and hands back either its text or a reason, with no exception
 * thrown for a failed open or read. The path is resolved once: type, size and bytes all come from
 * the same open descriptor, so replacing the path meanwhile cannot slip another file past the
 * checks.
 */
#include "platform/services/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sb {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

// Uses a larger unit only when it divides evenly, so the figure is exact: 4194304 gives "4 MiB",
// 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
std::string ByteSizeText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

BoundedRead ReadBoundedFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, possibly forever.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return {std::nullopt, std::strerror(errno)};
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return {std::nullopt, std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return {std::nullopt, "not a regular file (" + KindOf(status.st_mode) + ")"};
    const auto tooLarge = [&] { return BoundedRead{std::nullopt, "larger than the limit of " + ByteSizeText(maxBytes)}; };
    if (static_cast<std::size_t>(status.st_size) > maxBytes) return tooLarge();

    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    // The size from fstat is only a first guess; the end is a read that returns 0. With size and
    // limit both 10, the full buffer grows to 11, the next read returns 0 and the text is cut back
    // to 10.
    for (;;) {
        // One byte past the limit tells a file that grew since fstat from one that did not.
        if (filled == text.size()) text.resize(std::min(maxBytes + 1, text.size() + 4096));
        const ssize_t got = ::read(file.fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {std::nullopt, std::strerror(errno)};
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) return tooLarge();
    }
    text.resize(filled);
    return {std::move(text), {}};
}

}  // namespace sb
