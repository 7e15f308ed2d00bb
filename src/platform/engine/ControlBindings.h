// Which key and which gamepad button play each of the game's actions: the defaults (WASD
// walk and turn, J and K attack, L leaps, P pauses; a gamepad's X, Y, A and Start), and
// the player's own choices.  A key or button taken from another action swaps with it, so
// every action keeps one of each and no two share one.  A replay loads them with the store it
// brings, so its keys play the actions they played when it was recorded.  The arrows, Escape and a gamepad's
// B and stick are the menus' own and always work as well.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sb::ControlBindings {

struct Binding {
    const char* action;  // "Forward", "Back", "TurnLeft", "TurnRight", "Attack1", "Attack2", "SpecialAttack", "Pause"
    std::string key;     // an SDL key name ("J")
    std::string button;  // a gamepad button ("Gamepad X"); empty for an action the stick plays
};

std::span<const Binding> All();                 // in the order the controls panel lists them
const Binding* Find(std::string_view action);  // null for an action the game does not have

// The key (or button) now playing `action`, empty for an unknown action.
const std::string& Key(std::string_view action);
const std::string& Button(std::string_view action);

// False, changing nothing, for an unknown action, an empty name, a gamepad name given as a
// key or a key given as a button, or a button for an action the stick plays.
bool SetKey(std::string_view action, std::string_view key);
bool SetButton(std::string_view action, std::string_view button);

bool IsGamepadName(std::string_view name);  // "Gamepad ..."

void Reset();  // the defaults

// The player's store keeps them as "Key<action>" and "Button<action>" (strings: "KeyAttack1"
// = "J", "ButtonAttack1" = "Gamepad X").  Loading starts from the defaults and takes what the
// store holds, as far as each binding can take it, so a store another game's run left, or a
// replay brings, plays the same.
void LoadStored();
void Store();

}  // namespace sb::ControlBindings
