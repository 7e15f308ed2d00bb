// A fingerprint of the game's state: every object's name, tag, activity and
// transform, every registered field of its components, the clock and the
// store.  Two runs that end in the same state have the same digest, so a
// replay is a test: play it back and compare.
#pragma once

#include <cstdint>
#include <string>

namespace sb::replay {

std::uint64_t StateDigest();
std::string DigestText(std::uint64_t digest);  // 16 lowercase hex digits

}  // namespace sb::replay
