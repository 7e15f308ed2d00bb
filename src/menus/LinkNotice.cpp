/*
 * Compares the running count of link requests with the last count seen; a difference puts up the
 * panel with the latest outcome's wording and starts a countdown that hides it. Start takes the
 * first count, so it has to run before Update compares.
 */
#include "menus/LinkNotice.h"

#include "platform/engine/Time.h"
#include "platform/services/Application.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

const char* Wording(Application::LinkOutcome outcome) {
    switch (outcome) {
        case Application::LinkOutcome::Opening: return "Opening the browser\u2026";
        case Application::LinkOutcome::NoBrowser: return "No browser available";
        case Application::LinkOutcome::Refused: return "This link cannot be opened";
        case Application::LinkOutcome::None: break;
    }
    return "";
}

}  // namespace

void LinkNotice::Bind(TypeBuilder<LinkNotice>& t) {
    t.SB_FIELD(panel).SB_FIELD(message).SB_FIELD(showFor);
}

SB_REGISTER(LinkNotice)

void LinkNotice::Start() {
    seenRequests_ = Application::LinkRequests();  // links of earlier screens are not this one's news
    if (GameObject* p = panel.Get()) p->SetActive(false);
}

void LinkNotice::Update() {
    GameObject* p = panel.Get();
    if (!p) return;
    // Several requests between two updates give one notice, worded for the last. A request while
    // the panel is up replaces the text and restarts the full showFor.
    if (Application::LinkRequests() != seenRequests_) {
        seenRequests_ = Application::LinkRequests();
        if (Text* m = message.Get()) m->text = Wording(Application::LastLinkOutcome());
        left_ = showFor;
        p->SetActive(true);
    } else if (left_ > 0) {
        left_ -= Time::unscaledDeltaTime();
        if (left_ <= 0) p->SetActive(false);
    }
}

}  // namespace sb
