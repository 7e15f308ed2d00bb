// Target marker: shows a target on the minimap and pays the level when the
// target is removed.
#include "platform/packages/MapMarker.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(MapMarker)

namespace {
std::function<void(MapMarker&)>& TargetDestroyedHandler() {
    static std::function<void(MapMarker&)> handler;
    return handler;
}
}  // namespace

void MapMarker::SetTargetDestroyedHandler(std::function<void(MapMarker&)> handler) {
    TargetDestroyedHandler() = std::move(handler);
}

void MapMarker::Bind(TypeBuilder<MapMarker>& t) { t.SB_FIELD(icon); }

void MapMarker::Start() {
    Time::SetTimeScale(1);
    if (icon) return;
    GameObject& made = Engine::Get().CreateObject(gameObject().name() + " icon");
    made.transform().SetPosition(transform().Position());
    icon = &made;
}

// An icon already on its way out (removed in the same sweep as its target)
// no longer counts as existing.
bool MapMarker::HasIcon() const { return icon && !icon->IsBeingDestroyed(); }

void MapMarker::OnDestroy() {
    if (!HasIcon()) return;
    if (const auto& handler = TargetDestroyedHandler()) handler(*this);
    Destroy(icon.Get());
}

}  // namespace sb
