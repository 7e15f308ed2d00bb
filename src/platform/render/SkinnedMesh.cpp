/*
 * Hands out mesh serials, counting up from 1, across threads.
 */
#include "platform/render/SkinnedMesh.h"

#include <atomic>

namespace sb::render {

std::uint64_t SkinnedMesh::NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace sb::render
