// A fresh engine for every test, and a way to run frames of exact length.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"

namespace sb::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1);
        Debug::ClearCaptured();
    }
    void TearDown() override {
        Engine::Reset();
        Time::SetTimeScale(1);
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame(dt);
    }
    // Runs whole frames covering the given real seconds.
    static void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static GameObject& Make(const char* name) { return Engine::Get().CreateObject(name); }
};

// A fresh engine and fresh services: an empty store in memory, a sound
// player with no cues yet, no links opened.
class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Open(":memory:");
        SoundPlayer::SetExists(true);
        SoundPlayer::Instance()->Reset();
        Application::ClearOpenedLinks();
    }
    void TearDown() override {
        SoundPlayer::SetExists(true);
        EngineTest::TearDown();
    }
};

}  // namespace sb::testing
