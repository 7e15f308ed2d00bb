// difficulty_table: plays the city levels headless, each twice (the autopilot, and an idle
// player who never moves), and the tower-defence maps with fixed build orders, and prints
// what happened as the README's tables.
//
//   difficulty_table                  every level and every map
//   difficulty_table --levels 2,8,15  only these city levels
//   difficulty_table --maps           only the tower-defence maps
//   difficulty_table --check          exit 1 (saying why) unless the runs show the curve
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "difficulty/CityRun.h"
#include "difficulty/Curve.h"
#include "difficulty/DefenceRun.h"
#include "platform/services/DebugLog.h"
#include "progress/LevelTargets.h"

namespace {

using namespace sb::difficulty;

// A filled error makes the other fields meaningless; main tests it before it reads them.
struct Options {
    std::vector<int> levels;
    bool maps = false;
    bool check = false;
    std::string error;
};

// "2,8,15" gives {2, 8, 15}, order and duplicates kept. One bad part rejects the whole list: the
// result is empty and error says why.
std::vector<int> ParseList(const std::string& text, int highest, std::string& error) {
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        try {
            size_t used = 0;
            // stoi stops at the first character that is no digit, so "8x" yields 8 with used at 1
            // of 2; comparing the sizes rejects it. The throw below lands in the same catch as
            // stoi's own failures, such as on the empty part in "2,,8".
            const int n = std::stoi(part, &used);
            if (used != part.size() || n < 1 || n > highest) throw std::out_of_range(part);
            out.push_back(n);
        } catch (const std::exception&) {
            error = "expected numbers from 1 to " + std::to_string(highest) + ", got \"" + part + "\"";
            return {};
        }
    }
    // An empty text has no parts, so the loop above never ran and set no error.
    if (out.empty()) error = "expected at least one number after the option";
    return out;
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    // Stops at the first error, so a later argument can't overwrite its message.
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") o.check = true;
        else if (arg == "--maps") o.maps = true;
        else if (arg == "--levels" && i + 1 < argc) o.levels = ParseList(argv[++i], sb::kLevelCount, o.error);
        else if (arg == "--levels") o.error = "--levels needs a list of levels, as 2,8,15";
        else o.error = "unknown option \"" + arg + "\" (options: --levels LIST, --maps, --check)";
    }
    // Neither kind chosen means both, so --check alone judges everything.
    if (o.levels.empty() && !o.maps) {
        for (int n = 1; n <= sb::kLevelCount; ++n) o.levels.push_back(n);
        o.maps = true;
    }
    return o;
}

std::string Seconds(float s) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f s", static_cast<double>(s));
    return text;
}

// Clamped before rounding: -3 prints as 0, and -0.3 doesn't come out as "-0".
std::string Health(float h) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(h < 0 ? 0 : h));
    return text;
}

// Expects the runs in pairs, the autopilot's and then the idle player's of the same level, as main
// pushes them. A last run without a partner is not printed.
void PrintCityTable(const std::vector<CityResult>& runs) {
    std::cout << "| level | autopilot | seconds to win | health left | damage taken | idle player | idle health after 60 s |\n"
              << "|---|---|---|---|---|---|---|\n";
    for (size_t i = 0; i + 1 < runs.size(); i += 2) {
        const CityResult& pilot = runs[i];
        const CityResult& idle = runs[i + 1];
        // For the idle player a win goes before a knockout, and what is neither counts as lost on
        // time. A run over before the 60 s reading shows 0 health.
        std::cout << "| " << pilot.level << " | " << (pilot.won ? "won" : "lost") << " | "
                  << (pilot.won ? Seconds(pilot.secondsToWin) : "-") << " | " << Health(pilot.healthLeft) << " | "
                  << Health(pilot.damageTaken) << " | "
                  << (idle.won ? "won" : idle.knockedOutAt ? "knocked out at " + Seconds(*idle.knockedOutAt) : "lost on time")
                  << " | " << Health(idle.healthAfter60.value_or(0)) << " |\n";
    }
}

// Plays every order; an order that does not do what its map is made for is a problem.
std::vector<std::string> PlayDefenceTable() {
    std::vector<std::string> problems;
    std::cout << "| map | build order | result | lives left | waves survived | enemies destroyed | money spent |\n"
              << "|---|---|---|---|---|---|---|\n";
    for (const BuildOrder& order : DefenceOrders()) {
        // Progress goes to stderr, so stdout holds nothing but the tables.
        std::cerr << order.scene << ", " << order.name << " ..." << std::endl;
        const DefenceResult r = PlayDefence(order);
        std::cout << "| " << order.scene << " | " << order.name << " | " << (r.won ? "won" : "lost") << " | "
                  << r.livesLeft << " | " << r.wavesSurvived << " | " << r.enemiesDestroyed << " | $" << r.moneySpent
                  << " |\n";
        // An order meant to fall short may still win: with 15 lives to keep, a win with 14 is not
        // held and is no problem, while one with 15 is.
        if (Held(order, r) != order.holds)
            problems.push_back(order.scene + " with " + order.name + (order.holds ? " should hold" : " should fall short") +
                               " (" + std::to_string(order.livesToKeep) + " lives to keep)");
    }
    return problems;
}

}  // namespace

// Exits with 2 on bad options, with 1 when --check finds problems, and otherwise with 0.
int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "difficulty_table: " << options.error << "\n";
        return 2;
    }
    sb::RegisterLayers();
    sb::Debug::SetStderrLevel(sb::Debug::Level::Error);
    sb::RegisterContent();
    std::vector<std::string> problems;
    if (!options.levels.empty()) {
        std::vector<CityResult> runs;
        for (int level : options.levels) {
            std::cerr << "level " << level << " ..." << std::endl;  // a whole table takes a while
            runs.push_back(PlayCityLevel(level, Player::Autopilot));
            runs.push_back(PlayCityLevel(level, Player::Idle));
        }
        PrintCityTable(runs);
        problems = CurveProblems(runs);
    }
    if (options.maps) {
        // The blank line ends the first table; without it the second header would read as one more
        // row.
        if (!options.levels.empty()) std::cout << "\n";
        for (std::string& p : PlayDefenceTable()) problems.push_back(std::move(p));
    }
    // Without --check the problems are dropped unprinted and the exit code stays 0.
    if (!options.check) return 0;
    for (const std::string& p : problems) std::cerr << "difficulty_table: " << p << "\n";
    return problems.empty() ? 0 : 1;
}
