/*
 * Turns the JSON text of tower-defence levels into pairs of scene name and TowerDefenseLevel,
 * together with a list of problems. Both entry points load a DataFile and pass it to ReadLevels,
 * which binds each entry to a record, fills in defaults, checks the values and moves a good level
 * into the result. Complaints collect in the shared DataFile, and a level at fault is left out
 * while later ones are still read, so callers need to look at the problems as well as the levels.
 * Enemy templates have to be registered beforehand, since the wave check looks them up by name.
 */
#include "scenes/TowerDefenseLevelFile.h"

#include <algorithm>

#include "platform/engine/RecordFields.h"
#include "platform/engine/Templates.h"
#include "platform/services/DataPaths.h"
#include "scenes/DataFile.h"

namespace sb {
namespace {

using json = DataJson;

// A map wider or deeper than this would not fit the overhead camera.
constexpr size_t kMaxMapSide = 64;

// A level as the file writes it, bound once: its keys are exactly these members.
struct LevelRecord {
    using Self = LevelRecord;

    std::string scene;
    // The defaults come from a fresh TowerDefenseLevel, so they are written in one place only.
    int startMoney = TowerDefenseLevel{}.startMoney;
    int startLives = TowerDefenseLevel{}.startLives;
    std::string nextLevel;
    int levelToUnlock = TowerDefenseLevel{}.levelToUnlock;
    std::vector<Wave> waves;
    std::vector<std::string> map;

    // A new member needs binding here, a decision in WithDefaults on whether it is optional, and a
    // move to the level in ReadLevel.
    static void Bind(RecordFields<LevelRecord>& r) {
        r.SB_FIELD(scene).SB_FIELD(startMoney).SB_FIELD(startLives).SB_FIELD(nextLevel).SB_FIELD(levelToUnlock);
        r.SB_FIELD(waves).SB_FIELD(map);
    }
};

// The purse and what completing the level does may be left out: the file's record over the
// defaults.
Value WithDefaults(const Value::Record& given) {
    // Writing out an untouched record yields every default under its file key.
    const Value defaults = RecordFields<LevelRecord>::Of().Write(LevelRecord{});
    Value::Record out = given;
    const Value::Record& all = *defaults.AsRecord();
    for (size_t i = 0; i < all.names.size(); ++i) {
        const std::string& key = all.names[i];
        // These three stay missing when the file omits them, rather than turning into empty
        // defaults; any other bound key counts as optional. A level that gives only these and
        // startMoney 250 keeps 250 and gains startLives 20, levelToUnlock 2 and an empty
        // nextLevel.
        const bool optional = key != "scene" && key != "waves" && key != "map";
        if (optional && !given.Find(key)) out.With(key, all.values[i]);
    }
    return Value(std::move(out));
}

bool CheckAtLeast(DataFile& data, const std::string& where, const char* key, int value, int lowest) {
    if (value >= lowest) return true;
    data.Complain(where, std::string("expected \"") + key + "\" as a whole number from " + std::to_string(lowest));
    return false;
}

bool CheckMap(DataFile& data, const std::string& where, const std::vector<std::string>& map) {
    if (map.empty() || map.size() > kMaxMapSide) {
        data.Complain(where, "expected \"map\" as a list of 1 to " + std::to_string(kMaxMapSide) + " rows");
        return false;
    }
    // Rows may differ in length: the level builder reads cells past a row's end as plain ground.
    for (const std::string& row : map) {
        if (row.size() > kMaxMapSide) {
            data.Complain(where + ".map", "expected each row as a string of at most " + std::to_string(kMaxMapSide) +
                                              " characters");
            return false;
        }
    }
    // The level builder relies on both letters: without an 'S' it finds no path corners. It uses
    // the first of each it meets, row by row, so repeats are accepted here.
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

bool CheckWaves(DataFile& data, const std::string& where, const std::vector<Wave>& waves) {
    if (waves.empty()) {
        data.Complain(where, "expected \"waves\" as a list of { \"enemy\", \"count\", \"rate\" }");
        return false;
    }
    for (size_t i = 0; i < waves.size(); ++i) {
        const std::string at = where + ".waves[" + std::to_string(i) + "]";
        const Wave& w = waves[i];
        if (!Templates::Exists(w.enemy.name)) {
            data.Complain(at, "expected \"enemy\" as the name of a template");
            return false;
        }
        if (w.count < 1 || w.count > 10000) {
            data.Complain(at, "expected \"count\" as a whole number from 1 to 10000");
            return false;
        }
        // Written as a negated comparison so that NaN is refused too; `rate <= 0` would let it
        // through.
        if (!(w.rate > 0)) {
            data.Complain(at, "expected \"rate\" as enemies per second, more than 0");
            return false;
        }
    }
    return true;
}

// The record as its members take it; a wave at fault is named by its own place in the file.
bool BindRecord(const json& level, DataFile& data, const std::string& where, LevelRecord& out) {
    Value read;
    if (!level.is_object() || !ReadValue(level, read) || !read.AsRecord()) {
        data.Complain(where, RecordText::NotARecord({"scene", "waves", "map"}));
        return false;
    }
    // Waves are examined before the whole record so that the message can point at one of them: a
    // fault in the third wave of the first level is reported at "levels[0].waves[2]". A negative
    // item means the fault has no single wave, and the list itself is named.
    if (const Value* waves = read.AsRecord()->Find("waves")) {
        const FieldProblem problem = RecordFields<Wave>::Of().ExplainList(*waves);
        if (!problem.what.empty()) {
            data.Complain(problem.item >= 0 ? where + ".waves[" + std::to_string(problem.item) + "]" : where + ".waves",
                          problem.what);
            return false;
        }
    }
    const std::string problem = RecordFields<LevelRecord>::Of().Read(WithDefaults(*read.AsRecord()), out);
    if (!problem.empty()) data.Complain(where, problem);
    return problem.empty();
}

// `scene` and `out` are written only after every check has passed. The checks stop at the first
// failure, so a level is reported for one fault at a time.
bool ReadLevel(const json& level, DataFile& data, const std::string& where, std::string& scene,
               TowerDefenseLevel& out) {
    LevelRecord record;
    if (!BindRecord(level, data, where, record)) return false;
    if (!CheckAtLeast(data, where, "startMoney", record.startMoney, 0) ||
        !CheckAtLeast(data, where, "startLives", record.startLives, 1) ||
        !CheckAtLeast(data, where, "levelToUnlock", record.levelToUnlock, 1) || !CheckMap(data, where, record.map) ||
        !CheckWaves(data, where, record.waves))
        return false;
    scene = std::move(record.scene);
    out.map = std::move(record.map);
    out.waves = std::move(record.waves);
    out.startMoney = record.startMoney;
    out.startLives = record.startLives;
    out.nextLevel = std::move(record.nextLevel);
    out.levelToUnlock = record.levelToUnlock;
    return true;
}

TowerDefenseLevelFile ReadLevels(DataFile& data) {
    TowerDefenseLevelFile out;
    out.file = data.file;
    // A root that is not an object gets the end iterator, so the test below handles it like a
    // missing "levels".
    auto list = data.root.is_object() ? data.root.find("levels") : data.root.end();
    // Problems already noted while loading suppress both this complaint and the loop, so a file
    // that could not be read is not also blamed for lacking "levels". The loop is reached only
    // when `list` is an array.
    if (data.problems.empty() && (list == data.root.end() || !list->is_array())) {
        data.Complain("", "expected an object with \"levels\" as a list");
    } else if (data.problems.empty()) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::string scene;
            TowerDefenseLevel level;
            if (ReadLevel((*list)[i], data, "levels[" + std::to_string(i) + "]", scene, level))
                out.levels.emplace_back(std::move(scene), std::move(level));
        }
    }
    // Moved last, because ReadLevel adds to data.problems during the loop.
    out.problems = std::move(data.problems);
    return out;
}

}  // namespace

// Takes text already in memory, which then meets the same checks as a file read from disk.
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
