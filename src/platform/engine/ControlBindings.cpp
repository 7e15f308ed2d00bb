/*
 * Keeps one table of action bindings and lets keys and buttons be looked up, exchanged, reset and
 * moved to and from the player's preferences. Reads and writes alike reach the same static table
 * through Current. SetKey and SetButton check the name, then Take trades it between two actions,
 * so names stay unshared. LoadStored goes through the same setters, so stored names meet the same
 * checks.
 */
#include "platform/engine/ControlBindings.h"

#include <algorithm>
#include <array>

#include "platform/services/PlayerPrefs.h"

namespace sb::ControlBindings {
namespace {

using Table = std::array<Binding, 8>;

Table Defaults() {
    return {{{"Forward", "W", ""},
             {"Back", "S", ""},
             {"TurnLeft", "A", ""},
             {"TurnRight", "D", ""},
             {"Attack1", "J", "Gamepad X"},
             {"Attack2", "K", "Gamepad Y"},
             {"SpecialAttack", "L", "Gamepad A"},
             {"Pause", "P", "Gamepad Start"}}};
}

Table& Current() {
    // Built on first use, so a caller running during static initialization still finds the
    // defaults in place.
    static Table table = Defaults();
    return table;
}

// The menus' own keys, which always do what they do there.
bool IsMenuKey(std::string_view key) {
    for (std::string_view menu : {"Escape", "Return", "Left", "Right", "Up", "Down"})
        if (key == menu) return true;
    return false;
}

Binding* FindMutable(std::string_view action) {
    Table& t = Current();
    const auto at = std::find_if(t.begin(), t.end(), [&](const Binding& b) { return action == b.action; });
    return at != t.end() ? &*at : nullptr;
}

// Gives `name` to `binding`; whichever action had it takes the binding's old one.
void Take(std::string Binding::*slot, Binding& binding, std::string_view name) {
    for (Binding& other : Current())
        if (&other != &binding && other.*slot == name) other.*slot = binding.*slot;
    // Written last, because the loop hands this slot's old name to the former holder: with the
    // defaults, giving Forward "J" first sets Attack1 to "W", then Forward to "J".
    binding.*slot = std::string(name);
}

const std::string kNone;

}  // namespace

std::span<const Binding> All() { return Current(); }

const Binding* Find(std::string_view action) { return FindMutable(action); }

const std::string& Key(std::string_view action) {
    const Binding* b = Find(action);
    return b ? b->key : kNone;
}

const std::string& Button(std::string_view action) {
    const Binding* b = Find(action);
    return b ? b->button : kNone;
}

bool IsGamepadName(std::string_view name) { return name.starts_with("Gamepad "); }

bool SetKey(std::string_view action, std::string_view key) {
    Binding* b = FindMutable(action);
    if (!b || key.empty() || IsGamepadName(key) || IsMenuKey(key)) return false;
    Take(&Binding::key, *b, key);
    return true;
}

bool SetButton(std::string_view action, std::string_view button) {
    Binding* b = FindMutable(action);
    // Without the check for an action that has no button, the swap would leave the button's former
    // holder with none.
    if (!b || b->button.empty() || !IsGamepadName(button)) return false;
    Take(&Binding::button, *b, button);
    return true;
}

void Reset() { Current() = Defaults(); }

void LoadStored() {
    Reset();
    // The setters swap as they go, so a lone stored "J" for Forward also moves Attack1 to "W". A
    // refused name leaves the action what it holds by then.
    for (const Binding& b : Current()) {
        const std::string action = b.action;
        const std::string key = PlayerPrefs::GetString("Key" + action);
        const std::string button = PlayerPrefs::GetString("Button" + action);
        if (!key.empty()) SetKey(action, key);
        if (!button.empty()) SetButton(action, button);
    }
}

void Store() {
    for (const Binding& b : Current()) {
        PlayerPrefs::SetString(std::string("Key") + b.action, b.key);
        if (!b.button.empty()) PlayerPrefs::SetString(std::string("Button") + b.action, b.button);
    }
}

}  // namespace sb::ControlBindings
