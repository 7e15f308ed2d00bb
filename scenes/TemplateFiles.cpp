#include "scenes/TemplateFiles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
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

// How far a template reaches: how many templates deep it goes (itself alone is 1) and how many
// objects one instance makes, counted up to kMaxObjects + 1.
struct Reach {
    int nesting = 1;
    std::size_t objects = 1;
    std::string deepest;  // the template inside it that goes deepest, for messages
};

struct Definition {
    std::string file;
    ObjectNode root;
    FieldSettings params;            // the parameters it declares, with their defaults
    std::size_t ownObjects = 0;      // made by its own nodes
    std::vector<std::string> inner;  // the file templates it places, as often as it places them
    Reach reach;
};
using Definitions = std::map<std::string, std::shared_ptr<Definition>, std::less<>>;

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
    // Only an instance that gives or a template that declares parameters needs its own copy.
    GameObject* root = (given && !given->params().empty()) || !definition->params.empty()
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
        out.emplace(name, std::make_shared<Definition>(Definition{data.file, std::move(root), std::move(params), 0, {}, {}}));
    }
}

std::vector<std::string> FilePaths(std::vector<std::string>& problems) {
    const std::string folder = DataPaths::Asset("templates");
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") paths.push_back(entry.path().string());
    // A folder that cannot be opened gives an empty iteration with error set, so it is reported
    // together with a folder that has no .json file.
    if (error || paths.empty()) {
        problems.push_back(folder + ":1: file: expected a folder of template files (*.json)");
        Debug::Error(problems.back());
    }
    // The directory iterator promises no order. Sorting fixes which of two files that define the
    // same name is read first and so wins.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::size_t Sum(std::size_t a, std::size_t b) { return std::min(a + b, kMaxObjects + 1); }

// The objects a node and its children make themselves, and the file templates they place
// (each as often as it is placed), whose objects come on top.
void Parts(const ObjectNode& node, const Definitions& definitions, std::size_t& own, std::vector<std::string>& inner) {
    if (definitions.count(node.templateName)) inner.push_back(node.templateName);
    else own = Sum(own, 1);
    for (const ObjectNode& child : node.children) Parts(child, definitions, own, inner);
}

// Works out every template's reach, inner templates first, without recursion: a chain of
// thousands of templates must not take as many stack frames here either.  A template met
// again while its own reach is worked out contains itself; building says so, here it counts
// as one object.
void WorkOutReach(const Definitions& definitions) {
    enum class Mark { Open, Done };
    std::map<std::string, Mark, std::less<>> marks;
    for (const auto& [start, unused] : definitions) {
        std::vector<std::string> stack{start};
        while (!stack.empty()) {
            const std::string name = stack.back();
            auto [mark, first] = marks.try_emplace(name, Mark::Open);
            Definition& definition = *definitions.at(name);
            if (first) {
                Parts(definition.root, definitions, definition.ownObjects, definition.inner);
                for (const std::string& next : definition.inner)
                    if (!marks.count(next)) stack.push_back(next);
                continue;
            }
            stack.pop_back();
            if (mark->second == Mark::Done) continue;
            mark->second = Mark::Done;
            Reach reach{1, definition.ownObjects, {}};
            for (const std::string& next : definition.inner) {
                if (marks.at(next) == Mark::Open) {
                    reach.objects = Sum(reach.objects, 1);
                    continue;
                }
                const Reach& theirs = definitions.at(next)->reach;
                reach.objects = Sum(reach.objects, theirs.objects);
                if (theirs.nesting + 1 > reach.nesting) reach = Reach{theirs.nesting + 1, reach.objects, next};
            }
            definition.reach = reach;
        }
    }
}

// "Chain0 holds Chain1 holds Chain2 holds ... (5000 deep)"
std::string DeepestChain(const Definitions& definitions, const std::string& name) {
    std::string chain = name;
    const Definition* at = definitions.at(name).get();
    for (int shown = 0; !at->reach.deepest.empty(); ++shown, at = definitions.at(at->reach.deepest).get()) {
        if (shown == 3) return chain + " holds ... (" + std::to_string(definitions.at(name)->reach.nesting) + " deep)";
        chain += " holds " + at->reach.deepest;
    }
    return chain;
}

// Leaves out the templates that go too deep or make too many objects, saying which: only the
// outermost, since every template holding one of them is left out with it.
void RefuseOverreaching(Definitions& definitions, std::vector<std::string>& problems) {
    const auto overreaches = [](const Reach& reach) { return reach.nesting > kMaxNesting || reach.objects > kMaxObjects; };
    std::vector<std::string> refused;
    std::set<std::string, std::less<>> held;
    for (const auto& [name, definition] : definitions)
        if (overreaches(definition->reach)) {
            refused.push_back(name);
            held.insert(definition->inner.begin(), definition->inner.end());
        }
    // Templates that hold each other in a circle are all held; one of them is named then.
    const bool circle = std::all_of(refused.begin(), refused.end(), [&](const std::string& name) { return held.count(name) > 0; });
    for (const std::string& name : refused) {
        if (held.count(name) && !(circle && name == refused.front())) continue;
        const Definition* definition = definitions.at(name).get();
        const Reach& reach = definition->reach;
        std::string what;
        if (reach.nesting > kMaxNesting)
            what = "expected at most " + std::to_string(kMaxNesting) + " templates one inside another, got " +
                   DeepestChain(definitions, name);
        else
            what = "expected a template that makes at most " + std::to_string(kMaxObjects) + " objects, got " + name +
                   ", which makes more";
        problems.push_back(definition->file + ":" + std::to_string(definition->root.line) + ": " +
                           definition->root.where + ": " + what + " (the template is left out)");
        Debug::Error(problems.back());
    }
    for (const std::string& name : refused) definitions.erase(name);
}

Definitions ReadAll(std::vector<std::string>& problems) {
    Definitions definitions;
    for (const std::string& path : FilePaths(problems)) {
        DataFile data = ReadDataFile(path, "template file");
        if (data.problems.empty()) ReadTemplates(data, definitions);
        problems.insert(problems.end(), data.problems.begin(), data.problems.end());
    }
    WorkOutReach(definitions);
    RefuseOverreaching(definitions, problems);
    return definitions;
}

// Known names are skipped because their builder already finds the newest definition through
// Current().
void RegisterNew(const Definitions& definitions) {
    for (const auto& [name, definition] : definitions)
        if (!Templates::Exists(name))
            Templates::Register(name, [name = name]() -> GameObject& { return Build(name); }, definition->file.c_str(),
                                static_cast<unsigned>(definition->root.line));
}

// Builds every template once off-stage and throws the objects away: what only building
// shows (a value that does not fit its field, a reference to no object) is found now.
void TryEvery(std::vector<std::string>& problems) {
    // While this is set, builds report into the caller's list. It must be null again before that
    // list goes out of scope.
    trialProblems = &problems;
    BuildOffStage([&] {
        for (const auto& [name, definition] : Current()) Build(name);
    });
    trialProblems = nullptr;
}

}  // namespace

void RegisterAll() {
    // The initialiser of a local static runs once, which is why Reload can call RegisterAll first
    // without reading everything twice.
    static const bool registered = [] {
        std::vector<std::string> problems;
        Current() = ReadAll(problems);
        RegisterNew(Current());
        // Trial builds wait for a clean read: with definitions left out, templates that use them
        // could add follow-on errors.
        if (problems.empty()) TryEvery(problems);
        if (!problems.empty())
            Application::FailContent("The template files are broken (" + std::to_string(problems.size()) +
                                     " problem" + (problems.size() == 1 ? "" : "s") + ", first: " + problems.front() +
                                     ")");
        return true;
    }();
    (void)registered;
}

const ObjectNode* FirstPastTheLimit(const std::vector<ObjectNode>& nodes, std::size_t& objects) {
    for (const ObjectNode& node : nodes) {
        std::vector<std::string> inner;
        Parts(node, Current(), objects, inner);
        for (const std::string& name : inner) objects = Sum(objects, Current().at(name)->reach.objects);
        if (objects > kMaxObjects) return &node;
    }
    return nullptr;
}

void ComplainOfTooManyObjects(DataFile& data, const std::vector<const std::vector<ObjectNode>*>& lists) {
    std::size_t objects = 0;
    for (const std::vector<ObjectNode>* nodes : lists)
        if (const ObjectNode* last = FirstPastTheLimit(*nodes, objects)) {
            data.ComplainAt(last->line, last->where,
                            "expected a file that makes at most " + std::to_string(kMaxObjects) + " objects, got more with this " +
                                (last->templateName.empty() ? "object" : last->templateName) + " (the file is refused)");
            return;
        }
}

std::vector<std::string> Reload() {
    RegisterAll();
    std::vector<std::string> problems;
    Definitions candidate = ReadAll(problems);
    // Nothing has been changed up to here, so returning keeps the old definitions.
    if (!problems.empty()) return problems;
    RegisterNew(candidate);
    // After this swap candidate holds the old definitions, and the second swap below puts them
    // back. The trial has to run in between because Build reads from Current().
    Current().swap(candidate);
    TryEvery(problems);
    if (!problems.empty()) Current().swap(candidate);
    return problems;
}

}  // namespace sb::TemplateFiles
