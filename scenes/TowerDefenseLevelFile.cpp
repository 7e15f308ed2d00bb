/*
 * Checks tower-defence level data and turns it into pairs of scene name and TowerDefenseLevel.
 * Both entry points, one for text and one for a path, hand a DataFile to ReadLevels, which runs
 * ReadLevel on each entry. The readers share one contract: a bad value writes a complaint to the
 * DataFile and returns false, which drops that level while the others are still read. Enemy names
 * are checked against Templates, so the templates must be registered before levels are read.
 */
#include "scenes/TowerDefenseLevelFile.h"

#include <algorithm>

#include "platform/engine/Templates.h"
#include "platform/services/DataPaths.h"
#include "scenes/DataFile.h"

namespace sb {
namespace {

using json = DataJson;

// A map wider or deeper than this would not fit the overhead camera.
constexpr size_t kMaxMapSide = 64;

// Reads an optional number: a missing key counts as success and leaves out at its default, such as
// 400 for startMoney.
bool ReadInt(const json& level, DataFile& data, const std::string& where, const char* key, int lowest, int& out) {
    auto it = level.find(key);
    if (it == level.end()) return true;
    // The range is tested as long long, before the value is narrowed to int, so 3000000000 is
    // refused rather than wrapped.
    if (it->is_number_integer() && it->get<long long>() >= lowest && it->get<long long>() <= 1000000000) {
        out = it->get<int>();
        return true;
    }
    data.Complain(where, std::string("expected \"") + key + "\" as a whole number from " + std::to_string(lowest));
    return false;
}

// Rows may differ in length, since the level builder takes a cell beyond a row's end as plain
// ground.
bool ReadMap(const json& level, DataFile& data, const std::string& where, std::vector<std::string>& map) {
    auto rows = level.find("map");
    if (rows == level.end() || !rows->is_array() || rows->empty() || rows->size() > kMaxMapSide) {
        data.Complain(where, "expected \"map\" as a list of 1 to " + std::to_string(kMaxMapSide) + " rows");
        return false;
    }
    for (const json& row : *rows) {
        if (!row.is_string() || row.get<std::string>().size() > kMaxMapSide) {
            data.Complain(where + ".map", "expected each row as a string of at most " + std::to_string(kMaxMapSide) +
                                              " characters");
            return false;
        }
        map.push_back(row.get<std::string>());
    }
    // Needs the whole map, as either letter may stand in any row. Without an 'S' the level builder
    // would find no path and make no waypoints. Several of one letter pass here, and the builder
    // takes the first, row by row.
    for (char wanted : {'S', 'E'}) {
        const bool found = std::any_of(map.begin(), map.end(),
                                       [&](const std::string& row) { return row.find(wanted) != std::string::npos; });
        if (!found) {
            data.Complain(where + ".map", std::string("expected an '") + wanted + "' (where enemies " +
                                              (wanted == 'S' ? "come in" : "leave") + ")");
            return false;
        }
    }
    return true;
}

// Stops at the first bad wave, so a level reports at most one wave problem at a time.
bool ReadWaves(const json& level, DataFile& data, const std::string& where, std::vector<Wave>& waves) {
    auto list = level.find("waves");
    if (list == level.end() || !list->is_array() || list->empty()) {
        data.Complain(where, "expected \"waves\" as a list of { \"enemy\", \"count\", \"rate\" }");
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = where + ".waves[" + std::to_string(i) + "]";
        const json& w = (*list)[i];
        // A wave that is no object gives w.end() here and fails the first test below, as if its
        // enemy were missing.
        auto enemy = w.is_object() ? w.find("enemy") : w.end();
        auto count = w.is_object() ? w.find("count") : w.end();
        auto rate = w.is_object() ? w.find("rate") : w.end();
        if (enemy == w.end() || !enemy->is_string() || !Templates::Exists(enemy->get<std::string>())) {
            data.Complain(at, "expected \"enemy\" as the name of a template");
            return false;
        }
        // The type test must come before get, which throws on a value such as a string. A count of
        // 2.5 is no integer and is refused as well.
        if (count == w.end() || !count->is_number_integer() || count->get<long long>() < 1 ||
            count->get<long long>() > 10000) {
            data.Complain(at, "expected \"count\" as a whole number from 1 to 10000");
            return false;
        }
        if (rate == w.end() || !rate->is_number() || rate->get<double>() <= 0) {
            data.Complain(at, "expected \"rate\" as enemies per second, more than 0");
            return false;
        }
        waves.push_back({{enemy->get<std::string>()}, count->get<int>(), rate->get<float>()});
    }
    return true;
}

// On failure out may be partly filled, so the caller must drop it.
bool ReadLevel(const json& level, DataFile& data, const std::string& where, std::string& scene,
               TowerDefenseLevel& out) {
    auto name = level.is_object() ? level.find("scene") : level.end();
    if (name == level.end() || !name->is_string()) {
        data.Complain(where, "expected \"scene\" as the level's scene name");
        return false;
    }
    scene = name->get<std::string>();
    // Optional: without the key nextLevel stays empty.
    if (auto next = level.find("nextLevel"); next != level.end()) {
        if (!next->is_string()) {
            data.Complain(where, "expected \"nextLevel\" as a scene name");
            return false;
        }
        out.nextLevel = next->get<std::string>();
    }
    // The chain ends at the first reader that fails: with both startMoney and the map wrong, only
    // startMoney is reported.
    return ReadInt(level, data, where, "startMoney", 0, out.startMoney) &&
           ReadInt(level, data, where, "startLives", 1, out.startLives) &&
           ReadInt(level, data, where, "levelToUnlock", 1, out.levelToUnlock) &&
           ReadMap(level, data, where, out.map) && ReadWaves(level, data, where, out.waves);
}

TowerDefenseLevelFile ReadLevels(DataFile& data) {
    TowerDefenseLevelFile out;
    out.file = data.file;
    auto list = data.root.is_object() ? data.root.find("levels") : data.root.end();
    if (data.problems.empty() && (list == data.root.end() || !list->is_array())) {
        data.Complain("", "expected an object with \"levels\" as a list");
    } else if (data.problems.empty()) {
        for (size_t i = 0; i < list->size(); ++i) {
            // Made afresh for each entry, so defaults apply again and nothing carries over from
            // the level before.
            std::string scene;
            TowerDefenseLevel level;
            if (ReadLevel((*list)[i], data, "levels[" + std::to_string(i) + "]", scene, level))
                out.levels.emplace_back(std::move(scene), std::move(level));
        }
    }
    // Moved out last, once the readers above have added their complaints.
    out.problems = std::move(data.problems);
    return out;
}

}  // namespace

// Takes the text directly, so levels can be checked without reading a level file from disk.
TowerDefenseLevelFile ParseTowerDefenseLevels(const std::string& text, const std::string& file) {
    DataFile data = ParseDataFile(text, file);
    return ReadLevels(data);
}

TowerDefenseLevelFile ReadTowerDefenseLevels(const std::string& path) {
    DataFile data = ReadDataFile(path, "tower-defence level file");
    return ReadLevels(data);
}

std::string TowerDefenseLevelPath() { return DataPaths::Asset("towerdefense/levels.json"); }

}  // namespace sb
