/*
 * Builds a small menu scene and a small level, plays them with a fixed script of key and stick
 * input, and drives the Rewatch singleton through a whole watch. The menu draws random numbers,
 * the walker turns random numbers and input into a position and coins, and the keeper carries a
 * count across loads, so a playback that starts from other values ends elsewhere. SetUp registers
 * both scenes and fills the store before a test plays.
 */
#include "platform/replay/RewatchFixture.h"

namespace sb {

SB_REGISTER(RewatchKeeper)
SB_REGISTER(RewatchWalker)
SB_REGISTER(RewatchForgetful)

void RewatchWalker::Start() {
    // The keeper outlives the level, so a watch ends with the right count only if this value is
    // first taken back to what it was before the level.
    if (auto* keeper = FindObjectOfType<RewatchKeeper>()) ++keeper->levelsStarted;
    SoundPlayer::Instance()->PlayMusic("LevelTune");
}

void RewatchWalker::Update() {
    const float step = Input::GetAxis("Horizontal") + Random::Range(-1.0f, 1.0f);
    Transform& t = gameObject().transform();
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(step * Time::deltaTime(), 0, 0));
    if (!Input::GetKeyDown("J")) return;
    ++smashes;
    fixedStepsAtSmash = fixedSteps;
    PlayerPrefs::SetInt("TotalCoins", PlayerPrefs::GetInt("TotalCoins") + 100);
    SoundPlayer::Instance()->PlaySound("Smash");
}

namespace {

// Nothing sets this back: if the played level sees 1, its watch sees 2, and startsSeen differs
// between them.
int gForgetfulStarts = 0;

// Spends random numbers every frame, as the menus' animations may.
class RewatchDice : public Behaviour {
    SB_TYPE(RewatchDice, Behaviour)
public:
    void Update() override { Random::Value(); }
};
SB_REGISTER(RewatchDice)

void BuildLevel(SceneBuild& build) {
    build.Step([] {
        // A keeper from an earlier load is still there; without this look each load would add
        // another.
        if (!FindObjectOfType<RewatchKeeper>()) {
            GameObject& keeper = Engine::Get().CreateObject("Keeper");
            keeper.AddComponent<RewatchKeeper>();
            Engine::Get().DontDestroyOnLoad(&keeper);
        }
        Engine::Get().CreateObject("Walker").AddComponent<RewatchWalker>();
        // The flag is read while the scene is built, so a test must set it before the level loads.
        if (replay::RewatchFixture::forgetfulLevel)
            Engine::Get().CreateObject("Forgetful").AddComponent<RewatchForgetful>();
    });
}
void BuildMenu(SceneBuild& build) {
    build.Step([] {
        Engine::Get().CreateObject("Dice").AddComponent<RewatchDice>();
        SoundPlayer::Instance()->PlayMusic("MenuTune");
    });
}

}  // namespace

void RewatchForgetful::Start() { startsSeen = ++gForgetfulStarts; }

namespace replay {

void RewatchFixture::SetUp() {
    GameTest::SetUp();
    SceneCatalogue::Register("RewatchTestLevel", 960, BuildLevel);
    SceneCatalogue::Register("RewatchTestMenu", 961, BuildMenu);
    forgetfulLevel = false;
    Rewatch::Get().Reset();
    // Only the level holds a walker, so the menu is not taken for something to watch.
    Rewatch::Get().SetTakenWhen([] { return FindObjectOfType<RewatchWalker>() != nullptr; });
    PlayerPrefs::SetInt("TotalCoins", 1000);
}

void RewatchFixture::TearDown() {
    Rewatch::Get().Reset();
    Rewatch::Get().SetTakenWhen(nullptr);
    Rewatch::Get().SetWatchingAllowed(true);
    GameTest::TearDown();
}

// Besides its random numbers, the menu leaves a clock part-way into a fixed
// step and a key held down into the level.
void RewatchFixture::PlayTheLevelAfterTheMenu() {
    SceneManager::LoadScene("RewatchTestMenu");
    Run(30);
    InputFeed::Key("D", true);
    Run(7);
    SceneManager::LoadScene("RewatchTestLevel");
    Run(2);
    InputFeed::Key("D", false);
    InputFeed::Axis("Horizontal", 1);
    Run(21);  // the smash then falls on a frame whose fixed-step count the clock's carry decides
    Press("J");
    InputFeed::Axis("Horizontal", NAN);
    Run(15);
    Press("J");
    Run(10);
}

void RewatchFixture::WatchToTheEnd() {
    Rewatch::Get().Request();
    Run(1);
    ASSERT_TRUE(Rewatch::Get().watching());
    // The bound turns a watch that does not end into a failed assertion instead of a hang.
    for (int guard = 0; guard < 1000 && Rewatch::Get().watching(); ++guard) Run(1);
    ASSERT_FALSE(Rewatch::Get().watching());
}

int RewatchFixture::Smashes() { return FindObjectOfType<RewatchWalker>()->smashes; }

bool RewatchFixture::Logged(std::string_view pattern) {
    // "ab*" matches lines that start with ab, and a lone "*" matches any line. The empty check
    // comes first because back() needs a character.
    const bool prefix = !pattern.empty() && pattern.back() == '*';
    if (prefix) pattern.remove_suffix(1);
    for (const std::string& line : Debug::Captured())
        if (prefix ? std::string_view(line).starts_with(pattern) : line == pattern) return true;
    return false;
}

}  // namespace replay
}  // namespace sb
