/*
 * Turns a scene's JSON file into live objects in two stages: reading gathers nodes and problems,
 * and building runs only when reading found no problem. A real build makes a broken file a fatal
 * content error and records the top-level objects in a list kept for the whole run; a trial build
 * goes off-stage, leaves that list alone and returns the problems.
 */
#include "scenes/SceneFile.h"

#include <algorithm>

#include "platform/services/Application.h"
#include "platform/services/DataPaths.h"
#include "scenes/DataFile.h"
#include "scenes/TemplateFiles.h"

namespace sb {
namespace {

std::vector<BuiltSceneFile>& Built() {
    static std::vector<BuiltSceneFile> built;
    return built;
}

void Remember(const std::string& file, const std::vector<GameObject*>& roots) {
    std::vector<BuiltSceneFile>& built = Built();
    // An entry with no roots counts as gone too, since none_of is true for an empty list, so a
    // file with zero objects is remembered only until the next build.
    std::erase_if(built, [](const BuiltSceneFile& b) {
        return std::none_of(b.roots.begin(), b.roots.end(), [](const Ref<GameObject>& r) { return r.Get() != nullptr; });
    });
    BuiltSceneFile made{file, {}};
    for (GameObject* root : roots) made.roots.emplace_back(root);
    built.push_back(std::move(made));
}

}  // namespace

SceneFile ReadSceneFile(const std::string& path) {
    DataFile data = ReadDataFile(path, "scene file");
    SceneFile scene;
    scene.file = path;
    auto list = data.root.is_object() ? data.root.find("objects") : data.root.end();
    if (data.problems.empty() && (list == data.root.end() || !list->is_array())) {
        data.Complain("", "expected an object with \"objects\" as a list");
    } else if (data.problems.empty()) {
        for (size_t i = 0; i < list->size(); ++i) {
            ObjectNode node;
            // Skipping a node shifts the ones after it, but its problem stops the file from being
            // built, so in a built file objects[i] is still entry i.
            if (ReadObjectNode((*list)[i], data, "objects[" + std::to_string(i) + "]", NodeKind::Object, node))
                scene.objects.push_back(std::move(node));
        }
        if (data.problems.empty()) TemplateFiles::ComplainOfTooManyObjects(data, {&scene.objects});
    }
    scene.problems = std::move(data.problems);
    return scene;
}

std::string SceneFilePath(const std::string& scene) { return DataPaths::Asset("scenes/" + scene + ".json"); }

std::vector<GameObject*> BuildSceneFile(const std::string& scene) {
    const SceneFile file = ReadSceneFile(SceneFilePath(scene));
    if (!file.problems.empty()) {
        Application::FailContent("Scene file " + file.file + " is broken (first problem: " + file.problems.front() + ")");
        return {};
    }
    std::vector<GameObject*> roots = BuildObjectNodes(file.objects, nullptr, NodeSource{file.file, true, nullptr, nullptr});
    Remember(file.file, roots);
    return roots;
}

const std::vector<BuiltSceneFile>& BuiltSceneFiles() { return Built(); }

std::vector<std::string> TrySceneFile(const std::string& path) {
    // Not const, because the trial build appends its problems to the list that reading left empty.
    SceneFile file = ReadSceneFile(path);
    if (file.problems.empty())
        BuildOffStage([&] { BuildObjectNodes(file.objects, nullptr, NodeSource{file.file, false, &file.problems, nullptr}); });
    return file.problems;
}

}  // namespace sb
