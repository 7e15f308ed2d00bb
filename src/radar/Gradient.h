// A colour ramp over 0..1 (near to far on the radar): colour keys at times,
// blended linearly between them and held at the end colours outside them.
// Content writes the keys as records: [{"time": 0, "color": [r, g, b, a]}, ...].
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

class Gradient {
public:
    struct Key {
        using Self = Key;
        float time = 0;
        glm::vec4 color{1};
        static void Bind(RecordFields<Key>& r) { r.SB_FIELD(time).SB_FIELD(color); }
    };

    Gradient();  // white all the way
    explicit Gradient(std::vector<Key> keys);

    glm::vec4 Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace sb
