// How much the sound player costs: one audio-device block of mixing with a busy scene's
// worth of sounds, and synthesising the clip bank at start.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/audio/ClipBank.h"
#include "platform/audio/Mixer.h"

namespace {

using sb::audio::ClipBank;
using sb::audio::Mixer;

constexpr int kBlockFrames = 512;
constexpr int kBusyVoices = 16;

// A smash in full swing: every effect cue going at once, retriggered as they end.
void TopUpVoices(Mixer& mixer, const std::vector<const sb::audio::Clip*>& effects, std::size_t& next) {
    while (mixer.ActiveVoiceCount() < kBusyVoices) mixer.PlaySound(*effects[next++ % effects.size()]);
}

void BM_MixBlockWithSixteenVoicesAndMusic(benchmark::State& state) {
    static const ClipBank bank;
    std::vector<const sb::audio::Clip*> effects;
    for (const std::string& name : bank.Names())
        if (name != "Music1" && name != "Music2" && name != "Ingame") effects.push_back(bank.Find(name));
    Mixer mixer;
    mixer.SetVolumes(0.8f, 0.6f);
    mixer.PlayMusic(*bank.Find("Ingame"));
    std::vector<float> block(2 * kBlockFrames);
    std::size_t next = 0;
    for (auto _ : state) {
        TopUpVoices(mixer, effects, next);
        mixer.Mix(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlockFrames);
}
BENCHMARK(BM_MixBlockWithSixteenVoicesAndMusic);

void BM_BuildClipBank(benchmark::State& state) {
    for (auto _ : state) {
        ClipBank bank;
        benchmark::DoNotOptimize(bank.Find("Music1"));
    }
}
BENCHMARK(BM_BuildClipBank)->Unit(benchmark::kMillisecond)->UseRealTime();  // synthesis runs on worker threads

}  // namespace

