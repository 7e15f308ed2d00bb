// What the level benchmarks share: "Level3" started as the game starts it, kept live (the
// clock running, no offer or result panel stopping time) or paused, and crowds of extra
// things placed from the game's own templates.
#pragma once

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/replay/Rewatch.h"
#include "platform/services/PlayerPrefs.h"

namespace sb::bench {

constexpr float kFrame = 1.0f / 60.0f;

inline void StartLevel() {
    Engine::Reset();
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::SetInt("CurrentLevel", 2);
    PlayerPrefs::SetInt("TargetValue", 99);  // never won while measured
    SceneManager::LoadScene("Level3");
    for (int i = 0; i < 3; ++i) Engine::Get().RunFrame(kFrame);
}

// Plenty of time and health left, and the one offer of the level already used, so nothing
// stops the clock; called before every measured frame, it costs two stores.
inline void KeepLive() {
    if (InGameUIManager* level = InGameUIManager::Instance()) {
        level->TimeValue = 100;
        level->isTimeOrHealth = true;
    }
    if (PlayerManager* gorilla = PlayerManager::Instance()) gorilla->gorillaPower = 100;
}

// The share of measured frames whose clock ran, so a result says whether it timed a game.
inline void ReportClock(benchmark::State& state, int liveFrames) {
    state.counters["liveShare"] =
        state.iterations() ? static_cast<double>(liveFrames) / static_cast<double>(state.iterations()) : 0.0;
    state.counters["objects"] = static_cast<double>(Engine::Get().ObjectCount());
}

// Times live frames of the running level, run as the game runs them (through the watch-again
// recorder): each measured frame starts live, and the share of frames whose clock ran is
// reported.
inline void MeasureLiveFrames(benchmark::State& state) {
    int live = 0;
    for (auto _ : state) {
        KeepLive();
        Time::SetTimeScale(1);
        replay::Rewatch::Get().Frame(kFrame);
        live += Time::timeScale() > 0;
    }
    ReportClock(state, live);
}

// Places `count` copies of a template on a square grid `spacing` metres apart, its first
// corner at `origin`, the grid growing along `across` and `away` (unit vectors on the ground).
inline void PlaceGrid(const char* templateName, int count, glm::vec3 origin, glm::vec3 across, glm::vec3 away,
                      float spacing) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at = origin + across * (spacing * static_cast<float>(i % side)) +
                             away * (spacing * static_cast<float>(i / side));
        Instantiate(templateName, at, glm::quat(1, 0, 0, 0));
    }
}

}  // namespace sb::bench
