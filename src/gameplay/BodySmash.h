// The gorilla's body flattens cars and people it runs into, all level long.
#pragma once

namespace sb {

class GameObject;
class PlayerManager;

void SmashWithBody(PlayerManager& creature, GameObject& touched);

}  // namespace sb
