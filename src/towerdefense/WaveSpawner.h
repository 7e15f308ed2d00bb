// Sends a tower-defence level's waves: counts down between waves (held while
// a wave is alive), releases each wave's enemies at its rate from the spawn
// point, and once the last wave is gone tells the game manager the level is won.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Task.h"
#include "platform/ui/Text.h"
#include "towerdefense/GameManager.h"
#include "towerdefense/Wave.h"

namespace sb {

class WaveSpawner : public Behaviour {
    SB_TYPE(WaveSpawner, Behaviour)
public:
    static inline int EnemiesAlive = 0;
    // A level of the tower-defence game sends a dozen waves; a list far longer is no level.
    static constexpr std::size_t kMaxWaves = 100;

    std::vector<Wave> waves;
    Ref<GameObject> spawnPoint;
    float timeBetweenWaves = 5;
    float countdown = 2;
    Ref<Text> waveCountdownText;
    Ref<GameManager> gameManager;
    int waveIndex = 0;

    void Start() override;
    void Update() override;

    void SpawnWave();
    void SpawnEnemy(Prefab enemy);

    static void Bind(TypeBuilder<WaveSpawner>& t);

private:
    bool AllWavesSent() const { return waveIndex >= static_cast<int>(waves.size()); }
    void CountDown();
    GameObject* CreateEnemy(const Prefab& enemy);
    Task ReleaseWave(Wave wave);

    bool spawning_ = false;
};

// The countdown as the label shows it: at least two digits, two decimals ("04.50").
std::string FormatCountdown(float seconds);

}  // namespace sb
