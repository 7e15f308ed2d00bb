// A fresh engine, an empty store, a quiet sound player with no cues yet and no
// links opened, plus the small lookups the menu tests share.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/packages/AdFacade.h"
#include "platform/packages/AdSimulation.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace sb::testing {

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AdFacade::Reset();
        AdSimulation::Reset();
    }
    // Loads a scene and runs the frame in which its components start.
    static void Open(std::string_view scene) {
        SceneManager::LoadScene(scene);
        Frames(2);
    }

    static GameObject& Object(std::string_view name) {
        GameObject* found = Engine::Get().FindIncludingInactive(name);
        EXPECT_NE(found, nullptr) << "no object " << name;
        return *found;
    }
    static bool Shown(std::string_view name) { return Object(name).activeInHierarchy(); }
    static void Press(std::string_view buttonName) { Object(buttonName).GetComponent<Button>()->Click(); }

    static int CountOf(SoundEvent::Kind kind, std::string_view clip) {
        const auto& events = SoundPlayer::Instance()->Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const SoundEvent& e) {
            return e.kind == kind && e.clip == clip;
        }));
    }
    static int Sounds(std::string_view clip) { return CountOf(SoundEvent::Kind::Sound, clip); }
    static void ForgetCues() { SoundPlayer::Instance()->ClearEvents(); }

    static bool Logged(std::string_view line) {
        const auto& lines = Debug::Captured();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static std::string LastLink() {
        const auto& links = Application::OpenedLinks();
        return links.empty() ? std::string() : links.back();
    }
};

}  // namespace sb::testing
