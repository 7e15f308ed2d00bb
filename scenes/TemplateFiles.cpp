#include "scenes/TemplateFiles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/services/Application.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "scenes/DataFile.h"
#include "scenes/ObjectNode.h"
#include "scenes/TemplateParams.h"

namespace sb::TemplateFiles {
namespace {

struct Definition {
    std::string file;
    ObjectNode root;
    FieldSettings params;  // the parameters it declares, with their defaults
};
using Definitions = std::map<std::string, std::shared_ptr<const Definition>, std::less<>>;

// Where the problems of a trial build go (null while the game builds for real).
std::vector<std::string>* trialProblems = nullptr;

// What the registered builders build from; a reload swaps it whole.
Definitions& Current() {
    static Definitions definitions;
    return definitions;
}

// The templates being built right now, outermost first: one that contains itself, directly or
// through others, would never finish.
std::vector<std::string>& Building() {
    static std::vector<std::string> names;
    return names;
}

// The template's node with its parameters replaced: the defaults, changed by what the
// instance gives.
ObjectNode WithParams(const std::string& name, const Definition& definition, const TemplateParams::Given* given) {
    FieldSettings values = definition.params;
    if (given)
        values = TemplateParams::Merge(definition.params, given->params(), [&](const FieldSetting& wrong) {
            const std::string expected = definition.params.empty()
                                             ? "no \"params\" for " + name + ", which has none"
                                             : "one of " + TemplateParams::Names(definition.params) +
                                                   " (the parameters of " + name + ")";
            ComplainAt(given->source(), wrong.line, wrong.where,
                       "expected " + expected + "; got \"" + wrong.key + "\" (left out)");
        });
    ObjectNode root = definition.root;
    TemplateParams::Apply(root, values);
    return root;
}

GameObject& Build(const std::string& name) {
    auto it = Current().find(name);
    if (it == Current().end()) {
        Debug::Error("Template " + name + " is no longer in the template files; an empty object stands in");
        return Engine::Get().CreateObject(name);
    }
    const std::shared_ptr<const Definition> definition = it->second;  // kept while it builds
    std::vector<std::string>& building = Building();
    if (std::find(building.begin(), building.end(), name) != building.end()) {
        const std::string message = definition->file + ":" + std::to_string(definition->root.line) + ": " +
                                    definition->root.where + ": expected a template that does not contain itself, got " +
                                    name + " inside " + building.back() + "; an empty object stands in";
        if (trialProblems) trialProblems->push_back(message);
        Debug::Error(message);
        return Engine::Get().CreateObject(name);
    }
    building.push_back(name);
    const NodeSource source{definition->file, false, trialProblems};
    const TemplateParams::Given* given = TemplateParams::Given::Take();
    GameObject* root = given || !definition->params.empty()
                           ? BuildObjectNode(WithParams(name, *definition, given), nullptr, source)
                           : BuildObjectNode(definition->root, nullptr, source);
    building.pop_back();
    return root ? *root : Engine::Get().CreateObject(name);
}

void ReadTemplates(DataFile& data, Definitions& out) {
    auto list = data.root.is_object() ? data.root.find("templates") : data.root.end();
    if (list == data.root.end() || !list->is_array()) {
        data.Complain("", "expected an object with \"templates\" as a list");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string where = "templates[" + std::to_string(i) + "]";
        const DataJson& entry = (*list)[i];
        auto define = entry.is_object() ? entry.find("define") : entry.end();
        if (define == entry.end() || !define->is_string() || define->get<std::string>().empty()) {
            data.Complain(where, "expected \"define\" as the template's name (template left out)");
            continue;
        }
        const std::string name = define->get<std::string>();
        if (auto before = out.find(name); before != out.end()) {
            data.Complain(where, "expected a template name not defined before, got \"" + name + "\" (defined in " +
                                     before->second->file + "; this one left out)");
            continue;
        }
        DataJson node = entry;
        node.erase("define");
        ObjectNode root;
        if (!ReadObjectNode(node, data, where, NodeKind::Template, root)) continue;
        if (root.name.empty()) root.name = name;
        FieldSettings params = std::exchange(root.params, {});
        if (auto use = TemplateParams::FirstUnknownUse(root, params)) {
            data.ComplainAt(use->line, use->where,
                            "expected a parameter " + name + " declares in \"params\" (" +
                                (params.empty() ? std::string("it has none") : TemplateParams::Names(params)) +
                                "), got \"" + use->name + "\" (template left out)");
            continue;
        }
        out.emplace(name, std::make_shared<const Definition>(Definition{data.file, std::move(root), std::move(params)}));
    }
}

std::vector<std::string> FilePaths(std::vector<std::string>& problems) {
    const std::string folder = DataPaths::Asset("templates");
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") paths.push_back(entry.path().string());
    if (error || paths.empty()) {
        problems.push_back(folder + ":1: file: expected a folder of template files (*.json)");
        Debug::Error(problems.back());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

Definitions ReadAll(std::vector<std::string>& problems) {
    Definitions definitions;
    for (const std::string& path : FilePaths(problems)) {
        DataFile data = ReadDataFile(path, "template file");
        if (data.problems.empty()) ReadTemplates(data, definitions);
        problems.insert(problems.end(), data.problems.begin(), data.problems.end());
    }
    return definitions;
}

void RegisterNew(const Definitions& definitions) {
    for (const auto& [name, definition] : definitions)
        if (!Templates::Exists(name))
            Templates::Register(name, [name = name]() -> GameObject& { return Build(name); }, definition->file.c_str(),
                                static_cast<unsigned>(definition->root.line));
}

// Builds every template once off-stage and throws the objects away: what only building
// shows (a value that does not fit its field, a reference to no object) is found now.
void TryEvery(std::vector<std::string>& problems) {
    trialProblems = &problems;
    BuildOffStage([&] {
        for (const auto& [name, definition] : Current()) Build(name);
    });
    trialProblems = nullptr;
}

}  // namespace

void RegisterAll() {
    static const bool registered = [] {
        std::vector<std::string> problems;
        Current() = ReadAll(problems);
        RegisterNew(Current());
        if (problems.empty()) TryEvery(problems);
        if (!problems.empty())
            Application::FailContent("The template files are broken (" + std::to_string(problems.size()) +
                                     " problem" + (problems.size() == 1 ? "" : "s") + ", first: " + problems.front() +
                                     ")");
        return true;
    }();
    (void)registered;
}

std::vector<std::string> Reload() {
    RegisterAll();
    std::vector<std::string> problems;
    Definitions candidate = ReadAll(problems);
    if (!problems.empty()) return problems;
    RegisterNew(candidate);
    Current().swap(candidate);
    TryEvery(problems);
    if (!problems.empty()) Current().swap(candidate);
    return problems;
}

}  // namespace sb::TemplateFiles
