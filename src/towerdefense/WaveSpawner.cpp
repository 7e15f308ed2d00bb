#include "towerdefense/WaveSpawner.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/SaturatingCount.h"
#include "platform/engine/Time.h"
#include "platform/services/DebugLog.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/SharedValue.h"
#include "towerdefense/TowerDefenseSound.h"

namespace sb {

void WaveSpawner::Bind(TypeBuilder<WaveSpawner>& t) {
    t.Property("EnemiesAlive", SharedGet<WaveSpawner>(EnemiesAlive), SharedSet<WaveSpawner>(EnemiesAlive))
        .SB_FIELD(spawnPoint)
        .SB_FIELD(timeBetweenWaves)
        .SB_FIELD(countdown)
        .SB_FIELD(waveCountdownText)
        .SB_FIELD(gameManager)
        // The next wave to send: 0 to the number of waves (all sent).
        .IndexField("waveIndex", &WaveSpawner::waveIndex, "waves",
                    [](WaveSpawner& s) { return static_cast<int>(s.waves.size()); })
        .SB_FIELD(waves)
        .Items(kMaxWaves)
        .SB_OP(SpawnWave)
        .SB_OP(SpawnEnemy);
}

SB_REGISTER(WaveSpawner)

std::string FormatCountdown(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%05.2f", seconds);
    return text;
}

// A level starts with no enemies of its own, whatever a level left behind when it was quit mid-wave.
void WaveSpawner::Start() { EnemiesAlive = 0; }

void WaveSpawner::Update() {
    // Once the level is lost no further wave comes, so a lost level is never also won.
    if (GameManager::GameIsOver) return;
    if (EnemiesAlive > 0) return;
    if (AllWavesSent()) {
        if (GameManager* manager = gameManager.Get()) manager->WinLevel();
        SetEnabled(false);
        if (countdown > 0) CountDown();
        return;
    }
    if (countdown <= 0) {
        // A wave cleared before its last enemy's gap is over waits for its release to finish.
        if (spawning_) return;
        SpawnWave();
        countdown = timeBetweenWaves;
        return;
    }
    CountDown();
}

void WaveSpawner::CountDown() {
    countdown = std::max(0.0f, countdown - Time::deltaTime());
    if (Text* label = waveCountdownText.Get()) label->text = FormatCountdown(countdown);
}

void WaveSpawner::SpawnWave() {
    if (AllWavesSent() || waveIndex < 0) return;
    StartCoroutine(ReleaseWave(waves[static_cast<size_t>(waveIndex)]));
}

Task WaveSpawner::ReleaseWave(Wave wave) {
    spawning_ = true;
    PlayerStats::Rounds = SaturatingAdd(PlayerStats::Rounds, 1, "Rounds");
    EnemiesAlive = wave.count;
    TowerDefenseSound::Cue(SoundCues::kTDWaveStart);
    // A wave without a positive rate comes all at once rather than never finishing.
    const float gap = wave.rate > 0 ? 1.0f / wave.rate : 0.0f;
    for (int i = 0; i < wave.count; ++i) {
        // An enemy that cannot be made is not waited for.
        if (!CreateEnemy(wave.enemy)) --EnemiesAlive;
        co_await Wait::Seconds(gap);
    }
    ++waveIndex;
    spawning_ = false;
}

void WaveSpawner::SpawnEnemy(Prefab enemy) { CreateEnemy(enemy); }

GameObject* WaveSpawner::CreateEnemy(const Prefab& enemy) {
    const Transform& at = spawnPoint ? spawnPoint->transform() : transform();
    return Instantiate(enemy.name, at.Position(), at.Rotation());
}

}  // namespace sb
