/*
 * Blends colours between keys ordered by time and holds the end colours outside their range.
 */
#include "radar/Gradient.h"

#include <algorithm>
#include <glm/common.hpp>

namespace sb {

Gradient::Gradient() : keys_{{0, glm::vec4(1)}, {1, glm::vec4(1)}} {}

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys with equal times in the order given, which allows a hard colour
    // step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

glm::vec4 Gradient::Evaluate(float t) const {
    if (keys_.empty()) return glm::vec4(1);
    if (!(t > keys_.front().time)) return keys_.front().color;  // also takes a NaN
    if (t >= keys_.back().time) return keys_.back().color;
    auto after = std::upper_bound(keys_.begin(), keys_.end(), t, [](float at, const Key& k) { return at < k.time; });
    const Key& before = *(after - 1);
    // Here t lies strictly between the end keys, so both neighbours exist, and after->time > t >=
    // before.time keeps the span above zero.
    const float span = after->time - before.time;
    return glm::mix(before.color, after->color, (t - before.time) / span);
}

}  // namespace sb
