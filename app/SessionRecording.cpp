/*
 * Starts and ends a recording from inside a running session. Toggle picks the step from mine_,
 * which is true only between a successful Begin and its End, so a recording begun by --record is
 * not stopped here. Begin rebuilds the current scene under a new seed with the recorder already
 * running; End closes the file and prints the digest its playback should reach.
 */
#include "app/SessionRecording.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/version.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/StateDigest.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

namespace fs = std::filesystem;

SessionRecording::~SessionRecording() {
    // Closing the window during a recording still ends it properly.
    if (mine_) End();
}

void SessionRecording::Toggle() {
    replay::Recorder& recorder = replay::Recorder::Get();
    if (mine_) End();
    else if (recorder.recordingFile()) Debug::Warn("F9: a recording is already running (--record " + recorder.path() + ")");
    else Begin();
}

std::string SessionRecording::DatedPath() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[48];
    std::strftime(name, sizeof name, "silverback-%Y-%m-%d-%H%M%S.sbr", &local);
    return (fs::path(PlayerPrefs::DefaultPath()).parent_path() / "replays" / name).string();
}

void SessionRecording::Begin() {
    // Read before Engine::Reset, as the same scene is loaded again below.
    const std::string scene = SceneManager::GetActiveScene().name;
    if (scene.empty()) return;
    const std::string path = DatedPath();
    std::error_code folderError;
    // The error is not looked at: a folder that cannot be made shows up when Start cannot write
    // the file.
    fs::create_directories(fs::path(path).parent_path(), folderError);
    // A clean world and a new seed: what the playback will start from too.
    const auto seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::Reset();
    Random::Seed(seed);
    replay::Header header = replay::Recorder::CurrentHeader(VersionString(), seed, scene);
    // The scene is loaded plainly below, so RunReplay has to load it plainly too.
    header.startedAsARun = false;
    std::string error;
    if (!replay::Recorder::Get().Start(path, header, error)) {
        Debug::Error(error + "; nothing is recorded");
    } else {
        mine_ = true;
        std::cout << "Recording: " << path << " (F9 ends it)" << std::endl;
    }
    // Done even when Start failed, because the reset has already cleared the world.
    SceneManager::LoadScene(scene);
}

void SessionRecording::End() {
    replay::Recorder& recorder = replay::Recorder::Get();
    const std::string path = recorder.path();
    recorder.Stop();
    mine_ = false;
    // The last recorded frame has run: this is the state its playback ends in.
    std::cout << "Recording saved: " << path << " (play it with --replay); Digest: "
              << replay::DigestText(replay::StateDigest()) << std::endl;
}

}  // namespace sb
