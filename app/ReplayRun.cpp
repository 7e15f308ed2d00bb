#include "app/ReplayRun.h"

#include <iostream>

#include "app/version.h"
#include "platform/replay/Playback.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/StateDigest.h"

namespace sb {
namespace {

void PrintDigest() { std::cout << "Digest: " << replay::DigestText(replay::StateDigest()) << std::endl; }

}  // namespace

bool StartRecordingIfAsked(const CommandLine& options, const std::string& firstScene) {
    if (!options.record) return true;
    const replay::Header header =
        replay::Recorder::CurrentHeader(VersionString(), options.seed.value_or(1), firstScene);
    std::string error;
    if (replay::Recorder::Get().Start(*options.record, header, error)) return true;
    std::cerr << "silverback: " << error << "\n";
    return false;
}

void FinishRecording() {
    replay::Recorder& recorder = replay::Recorder::Get();
    if (!recorder.recording()) return;
    recorder.Stop();
    PrintDigest();
}

int RunReplay(const CommandLine& options, const std::function<bool(float delta)>& frame) {
    replay::ReadResult read = replay::ReadFile(*options.replay, VersionString());
    if (!read.replay) {
        std::cerr << "silverback: " << read.error << "\n";
        return 2;
    }
    console::Host host;
    // Every frame a command ran while recording (a load runs two) is in the file.
    host.runFrame = [] {};
    host.screenshot = [](const std::string&) { return false; };
    host.out = &std::cout;
    const int code = replay::Play(*read.replay, *options.replay, host, frame, std::cerr);
    if (code != 0) return code;
    const std::string digest = replay::DigestText(replay::StateDigest());
    std::cout << "Digest: " << digest << std::endl;
    if (options.expectDigest && *options.expectDigest != digest) {
        std::cerr << "silverback: the replay ended in state " << digest << ", expected " << *options.expectDigest << "\n";
        return 1;
    }
    return 0;
}

}  // namespace sb
