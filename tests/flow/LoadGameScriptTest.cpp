// The loading screen against a level that takes twenty slices to build, so
// the moment activation is allowed comes before the load is complete.
#include "flow/LoadGameScript.h"
#include "platform/engine/Scenes.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

constexpr int kSlices = 20;

void BuildLongLevel(SceneBuild& b) {
    for (int i = 0; i < kSlices; ++i) b.Step([i] { Engine::Get().CreateObject("Part" + std::to_string(i)); });
}

class LoadingScreen : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneCatalogue::Register("TestLongLevel", 950, BuildLongLevel);
        SceneManager::LoadScene("Loading");
        Frames(2);
        loader = FindObjectOfType<LoadGameScript>();
        ASSERT_NE(loader, nullptr);
    }
    std::string Label() const { return loader->_loadingText->text; }
    LoadGameScript* loader = nullptr;
};

TEST_F(LoadingScreen, StartsAtZeroAndPicksTheLevelScene) {
    EXPECT_EQ(Label(), "Loading 0 %");
    EXPECT_EQ(loader->_ProgressBar->GetFloat("_Progress"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ISFromLoadingPage", -1), 0);
    EXPECT_EQ(LoadGameScript::levelName, "Level3");  // "CurrentLevel" reads 0 on a fresh store
    ASSERT_FALSE(SoundPlayer::Instance()->Events().empty());
    EXPECT_EQ(SoundPlayer::Instance()->Events().back().clip, "Gorilla1");
}

TEST_F(LoadingScreen, FollowsTheLoadAndFreezesOnceActivationIsAllowed) {
    LoadGameScript::levelName = "TestLongLevel";
    RunSeconds(1.9f);
    EXPECT_EQ(loader->_async, nullptr);
    RunSeconds(0.2f);
    ASSERT_NE(loader->_async, nullptr);
    std::vector<std::string> labels;
    while (SceneManager::GetActiveScene().name == "Loading") {
        if (labels.empty() || labels.back() != Label()) labels.push_back(Label());
        ASSERT_LT(labels.size(), 40u);
        Frames(1);
    }
    // 0.9 × k / 20 per built slice; 0.855 at slice 19 lets the level open and the
    // label stays there while the last slice is built.
    ASSERT_GE(labels.size(), 3u);
    auto labelAt = [](int slice) {
        const float progress = 0.9f * static_cast<float>(slice) / kSlices;
        return "Loading " + std::to_string(static_cast<int>(progress * 100.0f)) + " %";
    };
    EXPECT_EQ(labels[labels.size() - 2], labelAt(18));
    EXPECT_EQ(labels.back(), "Loading 85 %");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestLongLevel");
}

TEST_F(LoadingScreen, AnEmptyLevelNameLoadsNothing) {
    LoadGameScript::levelName = "";
    RunSeconds(3);
    EXPECT_EQ(loader->_async, nullptr);
    EXPECT_EQ(Label(), "Loading 0 %");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
}

}  // namespace
}  // namespace sb
