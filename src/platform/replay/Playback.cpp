#include "platform/replay/Playback.h"

#include <ostream>

#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/replay/StoreText.h"

namespace sb::replay {
namespace {

void SetUpAsRecorded(const Header& header) {
    Screen::SetSize(header.screenWidth, header.screenHeight);
    Random::Seed(header.seed);
    RestoreStore(header.store);
    if (!header.firstScene.empty()) SceneManager::LoadScene(header.firstScene);
}

}  // namespace

int Play(const Replay& replay, const std::string& name, console::Host& host,
         const std::function<bool(float delta)>& runFrame, std::ostream& err) {
    if (!replay.header.firstScene.empty() && !SceneCatalogue::Find(replay.header.firstScene)) {
        err << name << ": the recording starts in scene " << replay.header.firstScene << ", which this game does not have\n";
        return 2;
    }
    SetUpAsRecorded(replay.header);
    for (const Step& step : replay.steps) {
        if (step.kind == Step::Kind::Frame) {
            if (!runFrame(step.delta)) return 0;
            continue;
        }
        console::Reply reply = console::Console::Get().Execute(step.line, host);
        if (reply.outcome != console::Outcome::Ok) {
            err << name << ":" << step.offset << ": the recorded input \"" << step.line << "\" failed: " << reply.message
                << "\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace sb::replay
