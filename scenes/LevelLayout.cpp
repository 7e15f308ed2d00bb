/*
 * Turns a level file's JSON into lists of object nodes, one for the shared city and one per level,
 * and places them in a scene. Reading carries on past a bad entry, gathers the problems in the
 * DataFile and moves them into the layout at the end. A load for a scene makes problems fatal,
 * while a trial load returns them and builds the entries off-stage. The building itself is left to
 * BuildObjectNode.
 */
#include "scenes/LevelLayout.h"

#include "platform/services/Application.h"
#include "scenes/DataFile.h"
#include "scenes/TemplateFiles.h"

namespace sb {
namespace {

using json = DataJson;

void ReadEntries(const json& list, DataFile& r, const std::string& where, std::vector<ObjectNode>& out) {
    if (!list.is_array()) {
        r.Complain(where, "expected a list of objects");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        ObjectNode e;
        if (ReadObjectNode(list[i], r, where + "[" + std::to_string(i) + "]", NodeKind::Instance, e))
            out.push_back(std::move(e));
    }
}

void ReadLevels(const json& levels, DataFile& r, LevelLayout& layout) {
    if (!levels.is_array()) {
        r.Complain("levels", "expected a list of levels");
        return;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        const json& level = levels[i];
        auto number = level.is_object() ? level.find("level") : level.end();
        // For an entry that is not an object, `number` is its end(), so the first test stops
        // before anything is read through it.
        if (number == level.end() || !number->is_number_integer() || number->get<int>() < 1 ||
            number->get<int>() > kLevelCount) {
            r.Complain(where, "expected \"level\" as a number from 1 to " + std::to_string(kLevelCount));
            continue;
        }
        auto objects = level.find("objects");
        if (objects == level.end()) {
            r.Complain(where, "expected \"objects\" as a list of objects");
            continue;
        }
        // Level n fills slot n - 1, so level 3 goes to levels[2]. Two entries with the same number
        // add to the same list.
        ReadEntries(*objects, r, where + ".objects", layout.levels[static_cast<size_t>(number->get<int>() - 1)]);
    }
}

// The file's entries; its problems stay in `data`.
LevelLayout ReadLayout(DataFile& data) {
    LevelLayout layout;
    layout.file = data.file;
    const json& root = data.root;
    // A file that failed to parse has its problem already; looking into its null root would only
    // add a misleading second one.
    if (data.problems.empty()) {
        if (!root.is_object()) {
            data.Complain("", "expected an object with \"city\" and \"levels\"");
        } else {
            if (auto city = root.find("city"); city != root.end()) ReadEntries(*city, data, "city", layout.city);
            if (auto levels = root.find("levels"); levels != root.end()) ReadLevels(*levels, data, layout);
            else data.Complain("", "expected \"levels\"");
        }
    }
    return layout;
}

// The file with every level there: a level without objects could never be won.
LevelLayout ReadLevelFile(const std::string& path) {
    DataFile data = ReadDataFile(path, "level file");
    LevelLayout layout = ReadLayout(data);
    std::vector<const std::vector<ObjectNode>*> lists{&layout.city};
    for (const auto& level : layout.levels) lists.push_back(&level);
    if (data.problems.empty()) TemplateFiles::ComplainOfTooManyObjects(data, lists);
    // Skipped after any other problem, since an entry left out for an error may be what emptied
    // its level. It also stops at the first empty level.
    for (int n = 1; n <= kLevelCount && data.problems.empty(); ++n)
        if (layout.levels[static_cast<size_t>(n - 1)].empty())
            data.ComplainAt(1, "levels", "expected objects for level " + std::to_string(n) + " (without them it cannot be won)");
    layout.problems = std::move(data.problems);
    return layout;
}

}  // namespace

LevelLayout ParseLevelLayout(const std::string& text, const std::string& file) {
    DataFile data = ParseDataFile(text, file);
    LevelLayout layout = ReadLayout(data);
    layout.problems = std::move(data.problems);
    return layout;
}

LevelLayout LoadLevelLayout(const std::string& path) {
    LevelLayout layout = ReadLevelFile(path);
    // Set even when reading went well, because PlaceLayoutEntry passes it on and a problem met
    // while placing must be fatal too.
    layout.reportsFatal = true;
    if (!layout.problems.empty())
        Application::FailContent("Level file " + path + " is broken (" + std::to_string(layout.problems.size()) +
                                 " problem" + (layout.problems.size() == 1 ? "" : "s") + ", first: " +
                                 layout.problems.front() + ")");
    return layout;
}

std::vector<std::string> TryLevelFile(const std::string& path) {
    LevelLayout layout = ReadLevelFile(path);
    if (!layout.problems.empty()) return layout.problems;
    // Problems met while building join the same list, which is known to be empty here.
    const NodeSource source{layout.file, false, &layout.problems};
    BuildOffStage([&] {
        for (const ObjectNode& entry : layout.city) BuildObjectNode(entry, nullptr, source);
        for (const auto& level : layout.levels)
            for (const ObjectNode& entry : level) BuildObjectNode(entry, nullptr, source);
    });
    return layout.problems;
}

void PlaceLayoutEntry(const LevelLayout& layout, const ObjectNode& entry, Transform* parent) {
    // Each entry is built alone, so "@/Name" inside it can find only the entry's own top object.
    BuildObjectNode(entry, parent, NodeSource{layout.file, layout.reportsFatal, nullptr});
}

}  // namespace sb
