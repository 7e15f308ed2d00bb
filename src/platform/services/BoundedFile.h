// Reading a file that comes from outside the program (a level, a replay, a script, a song,
// a font) within a size limit.  Only a regular file is read: a device such as /dev/zero, a
// FIFO or a folder is refused before a byte is read (a FIFO is opened without waiting for
// a writer), and a file larger than the limit is refused from its size, with at most the
// limit and one byte ever read, so a file that grows while it is read is refused too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sb {

struct BoundedRead {
    std::optional<std::string> text;  // the whole file, when it could be read
    std::string error;                // otherwise why not: "not a regular file (a FIFO)", ...
};

BoundedRead ReadBoundedFile(const std::string& path, std::size_t maxBytes);

// "4 MiB", "512 KiB", "100 bytes": a limit as an error line says it.
std::string ByteSizeText(std::size_t bytes);

}  // namespace sb
