// Ends a tower-defence level: lost once the lives run out (the game-over
// panel), won when the spawner has sent and seen off every wave (the
// level-complete panel).  Either way the level is over for everything that asks.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class GameManager : public Behaviour {
    SB_TYPE(GameManager, Behaviour)
public:
    static inline bool GameIsOver = false;

    Ref<GameObject> gameOverUI;
    Ref<GameObject> completeLevelUI;

    void Start() override;
    void Update() override;

    void EndGame();
    void WinLevel();

    static void Bind(TypeBuilder<GameManager>& t);
};

}  // namespace sb
