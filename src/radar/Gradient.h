// A colour ramp over 0..1 (near to far on the radar): colour keys at times,
// blended linearly between them and held at the end colours outside them.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

namespace sb {

class Gradient {
public:
    struct Key {
        float time = 0;
        glm::vec4 color{1};
    };

    Gradient();  // white all the way
    explicit Gradient(std::vector<Key> keys);

    glm::vec4 Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace sb
