// A sound that belongs to an object: its clip plays through the sound player
// when the object starts (if it plays on awake) or when asked; the game
// switches its looping on and off.
#pragma once

#include <string>

#include "platform/engine/Binding.h"

namespace sb {

class AudioSource : public Behaviour {
    SB_TYPE(AudioSource, Behaviour)
public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = true;

    void Start() override;
    void Play();

    static void Bind(TypeBuilder<AudioSource>& t);
};

}  // namespace sb
