// A short notice after a button opens a link: "Opening the browser…", or "No
// browser available" when the link could not be handed to one.  It watches
// the link requests, shows its panel for a moment of real time (menus may be
// paused) and hides it again.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class Text;

class LinkNotice : public Behaviour {
    SB_TYPE(LinkNotice, Behaviour)
public:
    Ref<GameObject> panel;  // shown while the notice is up
    Ref<Text> message;
    float showFor = 2.5f;   // real seconds

    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<LinkNotice>& t);

private:
    int seenRequests_ = 0;
    float left_ = 0;
};

}  // namespace sb
