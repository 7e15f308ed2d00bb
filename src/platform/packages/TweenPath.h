// The tweening package's path animation: moves its object (a "car") along
// points at a speed, facing where it goes; a looping path runs on from the
// last point back to the first.  It can be paused.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

class TweenPath : public Behaviour {
    SB_TYPE(TweenPath, Behaviour)
public:
    std::vector<glm::vec3> points;
    float speed = 5;
    bool loop = true;
    bool paused = false;
    void Pause() { paused = true; }
    void Play() { paused = false; }
    void Start() override;  // puts the object on the first point
    void Update() override;
    bool finished() const { return finished_; }  // an open path has reached its last point
    static void Bind(TypeBuilder<TweenPath>& t);

private:
    void Advance(float distance);
    bool StepToNextPoint();

    size_t next_ = 1;
    bool finished_ = false;
};

}  // namespace sb
