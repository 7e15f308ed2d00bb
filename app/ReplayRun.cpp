/*
 * Records a session to a file or plays one back, and prints a digest of the final state in the
 * same form for both, so the two runs can be compared. StartRecordingIfAsked opens a recording
 * before the first scene loads and FinishRecording closes it. RunReplay reads the file, loads the
 * scene its header names in the way the header says, and plays the frames through the caller's
 * function.
 */
#include "app/ReplayRun.h"

#include <iostream>

#include "app/HeadlessRun.h"
#include "app/version.h"
#include "platform/engine/Scenes.h"
#include "platform/services/DebugLog.h"
#include "platform/replay/Playback.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/Rewatch.h"
#include "platform/replay/StateDigest.h"

namespace sb {
namespace {

void PrintDigest() { std::cout << "Digest: " << replay::DigestText(replay::StateDigest()) << std::endl; }

}  // namespace

bool StartRecordingIfAsked(const CommandLine& options, const std::string& firstScene, bool startedAsARun) {
    if (!options.record) return true;
    // Without --seed the header says 1, the same default main seeds Random with.
    replay::Header header = replay::Recorder::CurrentHeader(VersionString(), options.seed.value_or(1), firstScene);
    header.startedAsARun = startedAsARun;
    std::string error;
    if (replay::Recorder::Get().Start(*options.record, header, error)) return true;
    Debug::Error(error);
    return false;
}

void FinishRecording() {
    replay::Recorder& recorder = replay::Recorder::Get();
    if (!recorder.recordingFile()) return;
    recorder.Stop();
    PrintDigest();
}

int RunReplay(const CommandLine& options, const std::function<bool(float delta)>& frame) {
    replay::ReadResult read = replay::ReadFile(*options.replay, VersionString());
    if (!read.replay) {
        Debug::Error(read.error);
        return 2;
    }
    const replay::Header& header = read.replay->header;
    // An empty name means a script loaded its own scenes, so there is nothing to look up.
    if (!header.firstScene.empty() && !SceneCatalogue::Find(header.firstScene)) {
        Debug::Error(*options.replay + ": the recording starts in scene " + header.firstScene +
                     ", which this game does not have");
        return 2;
    }
    // Every frame played is the recording's own: REPLAY buttons met on the way do nothing.
    replay::Rewatch::Get().SetWatchingAllowed(false);
    replay::Playback playback(*read.replay, *options.replay, frame, std::cerr);
    playback.SetUp();
    if (!header.firstScene.empty()) {
        // The first scene loads as it did while recording, on the recorded frames.
        if (header.startedAsARun) LoadStartScene(header.firstScene, [&] { playback.Next(); });
        else SceneManager::LoadScene(header.firstScene);
    }
    while (playback.Next()) {}
    // A playback that failed keeps its own code and prints no digest.
    if (playback.code() != 0) return playback.code();
    const std::string digest = replay::DigestText(replay::StateDigest());
    std::cout << "Digest: " << digest << std::endl;
    // Compared as text, so the expected digest must be written exactly as DigestText writes it.
    if (options.expectDigest && *options.expectDigest != digest) {
        Debug::Error("the replay ended in state " + digest + ", expected " + *options.expectDigest);
        return 1;
    }
    return 0;
}

}  // namespace sb
