/*
 * Watches the lives each frame and ends the level through EndGame or WinLevel, which set the
 * shared GameIsOver flag, open a panel and cue the closing sound.
 */
#include "towerdefense/GameManager.h"

#include "towerdefense/PlayerStats.h"
#include "towerdefense/SharedValue.h"
#include "towerdefense/TowerDefenseSound.h"

namespace sb {

void GameManager::Bind(TypeBuilder<GameManager>& t) {
    t.Property("GameIsOver", SharedGet<GameManager>(GameIsOver), SharedSet<GameManager>(GameIsOver))
        .SB_FIELD(gameOverUI)
        .SB_FIELD(completeLevelUI)
        .SB_OP(EndGame)
        .SB_OP(WinLevel);
}

SB_REGISTER(GameManager)

namespace {

void Show(const Ref<GameObject>& panel) {
    if (GameObject* p = panel.Get()) p->SetActive(true);
}

}  // namespace

void GameManager::Start() {
    // The flag is static and outlives the scene, so a new level would otherwise start already
    // over.
    GameIsOver = false;
    TowerDefenseSound::PlayMusic(SoundCues::kTDLevelMusic);
}

void GameManager::Update() {
    // Checking the flag first runs EndGame once and keeps a won level from turning into a loss.
    if (!GameIsOver && PlayerStats::Lives <= 0) EndGame();
}

void GameManager::EndGame() {
    GameIsOver = true;
    Show(gameOverUI);
    TowerDefenseSound::EndLevel(SoundCues::kTDGameOver);
}

void GameManager::WinLevel() {
    GameIsOver = true;
    Show(completeLevelUI);
    TowerDefenseSound::EndLevel(SoundCues::kTDWin);
}

}  // namespace sb
