// A fresh engine with a full-screen canvas on a 1280x720 screen, for tests of screen
// elements; the screen is that size again afterwards, as every other test expects.
#pragma once

#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace sb::testing {

class CanvasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        canvas = &Make("Canvas");
        canvas->AddComponent<RectTransform>().Stretch();
    }
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }
    GameObject* canvas = nullptr;
};

}  // namespace sb::testing
