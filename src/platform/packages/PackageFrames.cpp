// One frame system that runs the hooks of every registered package.
#include "platform/packages/PackageFrames.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"

namespace sb::PackageFrames {
namespace {

class PackageSystem : public FrameSystem {
public:
    void BeginFrame() override {
        for (const Hooks& h : hooks)
            if (h.beginFrame) h.beginFrame();
    }
    void EngineReset() override {
        for (const Hooks& h : hooks)
            if (h.reset) h.reset();
    }
    std::vector<Hooks> hooks;
};

PackageSystem& System() {
    static PackageSystem* system = [] {
        auto* s = new PackageSystem();  // lives as long as the engine, which is never torn down
        Engine::Get().AddSystem(s);
        return s;
    }();
    return *system;
}

}  // namespace

void Register(Hooks hooks) {
    std::vector<Hooks>& all = System().hooks;
    const bool known = std::any_of(all.begin(), all.end(), [&](const Hooks& h) {
        return h.beginFrame == hooks.beginFrame && h.reset == hooks.reset;
    });
    if (!known) all.push_back(hooks);
}

}  // namespace sb::PackageFrames
