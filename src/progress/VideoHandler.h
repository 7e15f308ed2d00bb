// The first scene's component: keeps the screen awake, writes the first-run
// defaults (each block only when its guard key is absent) and hands over to
// the main menu two seconds later.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class VideoHandler : public Behaviour {
    SB_TYPE(VideoHandler, Behaviour)
public:
    void Start() override;
    void LoadScene();

    static void Bind(TypeBuilder<VideoHandler>& t);
};

}  // namespace sb
