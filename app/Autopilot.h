// The attract mode's autopilot: it plays the game as a visitor would watch
// it played — through the menus to a level, walking to the nearest marked
// target, smashing, using the special power when it has charges — until the
// level's result panel shows.  It only presses what a player could press.
#pragma once

#include <functional>
#include <string>

namespace sb {

class PlayerManager;
class InGameUIManager;
class GameObject;

class Autopilot {
public:
    enum class Outcome { Running, Won, Lost, Stuck };

    // Called after each frame; says what it did ("Scene: MainMenu", "Result: won").
    explicit Autopilot(std::function<void(const std::string&)> report) : report_(std::move(report)) {}

    // Looks at the running scene and presses the next thing; call once per frame.
    Outcome Step();
    // From a level's result panel back to the main menu, as a visitor done watching would.
    void GoHome();

private:
    void Menus(const std::string& scene);
    Outcome Level(PlayerManager& gorilla, InGameUIManager& level);
    void WalkTo(PlayerManager& gorilla, const GameObject& target);
    bool Press(const char* buttonName);
    void Steer(float turn, float walk);
    void Do(const std::string& consoleLine);

    std::function<void(const std::string&)> report_;
    std::string lastScene_;
    int framesInScene_ = 0;
    int framesInLevel_ = 0;
    int framesSinceAttack_ = 0;
    bool specialUsed_ = false;
    float turn_ = 0, walk_ = 0;
};

const char* OutcomeName(Autopilot::Outcome outcome);

}  // namespace sb
