// The landing of the special power: everything within the blast radius of the
// gorilla is thrown, and what the city is built of is wrecked and pays power.
#pragma once

namespace sb {

class PlayerManager;

void BlastAround(PlayerManager& creature);

}  // namespace sb
