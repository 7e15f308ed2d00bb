/*
 * Reads one JSON node into an ObjectNode, and builds such nodes into live objects. Reading reports
 * what is wrong and leaves out that part, refusing the whole node only when its template or
 * position cannot be used. Building runs in passes: make every object and component, then set
 * fields and call operations, then switch off or time the destruction of objects. The order lets a
 * field point at any object of the build, even one written later. Both halves keep each item's
 * path and line, so a problem found while building still names its place in the file.
 */
#include "scenes/ObjectNode.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "scenes/DataFile.h"
#include "scenes/TemplateParams.h"

namespace sb {
namespace {

using json = DataJson;

// ReadOptional reports any key missing from this list. Its message spells the same names out by
// hand, so a new key belongs in both places.
constexpr std::array<std::string_view, 15> kNodeKeys = {
    "template", "name", "tag", "layer", "position", "yaw", "rotation", "scale",
    "active", "lifetime", "components", "add", "set", "params", "children"};

// ---- reading -----------------------------------------------------------------

// "set" (or "params"): { KEY: value, ... }.
bool ReadSettings(const json& j, DataFile& file, const std::string& where, const std::string& section,
                  const std::string& what, FieldSettings& out) {
    if (!j.is_object()) {
        file.Complain(where, "expected \"" + section + "\" as { " + what + ": value }");
        return false;
    }
    // A value that cannot be read costs only its own setting. The rest are kept in the file's
    // order, which is also the order they are applied in.
    for (auto& [key, raw] : j.items()) {
        FieldSetting setting{key, {}, where + "." + section + "." + key, file.LineOf(where), {}};
        if (!ReadValue(raw, setting.value)) {
            file.Complain(where, "expected a number, flag, name, [x, y, z], list or {record} for \"" + key + "\"");
            continue;
        }
        // A list or record has a line of its own; a plain value stands on its entry's.
        if (raw.is_structured()) setting.line = file.LineOf(setting.where);
        if (raw.is_array())
            for (size_t i = 0; i < raw.size(); ++i)
                setting.itemLines.push_back(raw[i].is_structured()
                                                ? file.LineOf(setting.where + "[" + std::to_string(i) + "]")
                                                : setting.line);
        out.push_back(std::move(setting));
    }
    return true;
}

void ReadNames(const json& j, DataFile& file, const std::string& where, const std::string& key,
               const std::string& what, std::vector<std::string>& out) {
    if (!j.is_array()) {
        file.Complain(where, "expected \"" + key + "\" as a list of " + what);
        return;
    }
    // An element that is not a string is reported and skipped; the other names still count.
    for (const json& name : j) {
        if (name.is_string()) out.push_back(name.get<std::string>());
        else file.Complain(where, "expected \"" + key + "\" to hold " + what);
    }
}

void ReadComponents(const json& j, DataFile& file, const std::string& where, ObjectNode& e) {
    if (!j.is_array()) {
        file.Complain(where, "expected \"components\" as a list of { \"type\": TYPE, \"set\": {...} }");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + ".components[" + std::to_string(i) + "]";
        const json& c = j[i];
        auto type = c.is_object() ? c.find("type") : c.end();
        // When the entry is not an object, `type` equals c.end(), so is_string() is not reached.
        if (type == c.end() || !type->is_string()) {
            file.Complain(at, "expected \"type\" as a component type (component left out)");
            continue;
        }
        // The component keeps its own path and line, so problems with its fields point at it and
        // not at the whole node.
        ComponentEntry entry{type->get<std::string>(), at, file.LineOf(at), {}, {}};
        for (auto& [key, value] : c.items()) {
            if (key == "set") ReadSettings(value, file, at, "set", "\"field\"", entry.set);
            else if (key == "call") ReadNames(value, file, at, "call", "operation names", entry.call);
            else if (key != "type") file.Complain(at, "expected \"type\", \"set\" or \"call\", got \"" + key + "\"");
        }
        e.components.push_back(std::move(entry));
    }
}

void ReadString(const json& j, DataFile& file, const std::string& where, const std::string& key,
                std::string& out) {
    if (j.is_string()) out = j.get<std::string>();
    else file.Complain(where, "expected \"" + key + "\" as a string");
}

// The optional parts of a node, each reported and left out when it is wrong.
void ReadOptional(const json& j, DataFile& file, ObjectNode& e) {
    const std::string& where = e.where;
    for (auto& [key, value] : j.items()) {
        if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) == kNodeKeys.end())
            file.Complain(where, "expected one of template, name, tag, layer, position, yaw, rotation, scale, "
                                 "active, lifetime, components, add, set, params, children; got \"" + key + "\" (left out)");
    }
    // These note that the file wrote the key, whatever its value. MakeTree uses them to tell a
    // node that asks for a rotation or scale from one that should keep what its template has.
    e.turned = j.contains("yaw") || j.contains("rotation");
    e.scaled = j.contains("scale");
    if (auto yaw = j.find("yaw"); yaw != j.end()) {
        if (yaw->is_number()) e.rotation.y = yaw->get<float>();
        else file.Complain(where, "expected \"yaw\" as degrees");
    }
    // Read after "yaw", so it wins when both are given: yaw 90 with rotation [0, 45, 0] ends at 45
    // degrees about y.
    if (auto rotation = j.find("rotation"); rotation != j.end() && !ReadVec3(*rotation, e.rotation))
        file.Complain(where, "expected \"rotation\" as [x, y, z] degrees");
    if (auto scale = j.find("scale"); scale != j.end() && !ReadVec3(*scale, e.scale))
        file.Complain(where, "expected \"scale\" as [x, y, z]");
    if (auto name = j.find("name"); name != j.end()) ReadString(*name, file, where, "name", e.name);
    if (auto tag = j.find("tag"); tag != j.end()) ReadString(*tag, file, where, "tag", e.tag);
    if (auto layer = j.find("layer"); layer != j.end()) {
        // A layer that is not given leaves the node's default, and MakeTree sets only layers of 0
        // and up.
        if (layer->is_number_integer() && layer->get<int>() >= 0 && layer->get<int>() < 32) e.layer = layer->get<int>();
        else file.Complain(where, "expected \"layer\" as a number from 0 to 31");
    }
    if (auto active = j.find("active"); active != j.end()) {
        if (active->is_boolean()) e.active = active->get<bool>();
        else file.Complain(where, "expected \"active\" as true or false");
    }
    // Zero is accepted and means no timed end, since building destroys only nodes with a lifetime
    // above 0.
    if (auto lifetime = j.find("lifetime"); lifetime != j.end()) {
        if (lifetime->is_number() && lifetime->get<float>() >= 0) e.lifetime = lifetime->get<float>();
        else file.Complain(where, "expected \"lifetime\" as seconds");
    }
    if (auto components = j.find("components"); components != j.end()) ReadComponents(*components, file, where, e);
    if (auto add = j.find("add"); add != j.end()) {
        std::vector<std::string> types;
        ReadNames(*add, file, where, "add", "component type names", types);
        // A name under "add" becomes a component entry without settings or calls, placed after
        // those from "components". It has no line of its own and borrows the node's.
        for (std::string& type : types) e.components.push_back({std::move(type), where, e.line, {}, {}});
    }
    // Keys here are "Type.field", optionally behind a child path, and ApplySetting takes them
    // apart. A component's own "set" names just the field.
    if (auto set = j.find("set"); set != j.end()) ReadSettings(*set, file, where, "set", "\"Type.field\"", e.set);
    if (auto params = j.find("params"); params != j.end()) ReadSettings(*params, file, where, "params", "\"name\"", e.params);
}

void ReadChildren(const json& j, DataFile& file, ObjectNode& e) {
    if (!j.is_array()) {
        file.Complain(e.where, "expected \"children\" as a list of objects");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        ObjectNode child;
        // Children are read as plain objects, so they need neither a template nor a position. A
        // child that cannot be read is left out and its siblings stay.
        if (ReadObjectNode(j[i], file, e.where + ".children[" + std::to_string(i) + "]", NodeKind::Object, child))
            e.children.push_back(std::move(child));
    }
}

// ---- building ------------------------------------------------------------------

void ComplainAt(const NodeSource& source, const ObjectNode& node, const std::string& what) {
    ComplainAt(source, node.line, node.where, what);
}

// While a trial build runs off-stage, instances of other templates are not counted as spawned.
bool offStage = false;

// What building has made of one node, kept until its fields are set.
struct Built {
    // Points into the node list being built, so that list must outlive this record.
    // BuildObjectNode's temporary list lasts until its call returns, which is long enough.
    const ObjectNode* node;
    GameObject* object;
    std::vector<Behaviour*> components;  // one for each of the node's, null where adding failed
};

GameObject* MakeObject(const ObjectNode& node, Transform* parent, const NodeSource& source) {
    if (node.templateName.empty()) return &Engine::Get().CreateObject(node.name, parent);
    if (!Templates::Exists(node.templateName)) {
        ComplainAt(source, node, "expected a known template, got \"" + node.templateName + "\"");
        return nullptr;
    }
    // Must exist before the template is built, because the build is what takes the params. Taken()
    // is asked afterwards to report params that nothing used.
    const TemplateParams::Given given(node.params, source);
    GameObject* object = offStage ? Templates::BuildUncounted(node.templateName)
                                  : Instantiate(node.templateName, node.position, EulerToQuat(node.rotation));
    if (!object) return nullptr;
    if (!node.params.empty() && !given.Taken())
        ComplainAt(source, node, "expected no \"params\" for " + node.templateName + ", which has none (left out)");
    // The false keeps the local placement instead of the world one; MakeTree then sets the
    // position relative to the parent anyway.
    if (parent) object->transform().SetParent(parent, false);
    if (!node.name.empty()) object->SetName(node.name);
    return object;
}

GameObject* MakeTree(const ObjectNode& node, Transform* parent, const NodeSource& source, std::vector<Built>& built) {
    GameObject* object = MakeObject(node, parent, source);
    // Without its object the whole branch is dropped: no children are made and no record is added
    // for it.
    if (!object) return nullptr;
    Transform& t = object->transform();
    // A plain object takes its rotation and scale from the node. One from a template keeps the
    // template's unless the node wrote its own, so an entry with only a position does not reset
    // the scale.
    const bool fresh = node.templateName.empty();
    t.SetLocalPosition(node.position);
    if (fresh || node.turned) t.SetLocalRotation(EulerToQuat(node.rotation));
    if (fresh || node.scaled) t.SetLocalScale(node.scale);
    if (!node.tag.empty()) object->SetTag(node.tag);
    if (node.layer >= 0) object->SetLayer(node.layer);
    // This reference is good only until the children are made, because their records go into the
    // same vector and may move it. Adding the parent first also means parents are settled before
    // their children.
    Built& made = built.emplace_back(Built{&node, object, {}});
    for (const ComponentEntry& entry : node.components) {
        const TypeInfo* type = TypeRegistry::Find(entry.type);
        Behaviour* component = type ? object->AddComponent(*type) : nullptr;
        if (!component) ComplainAt(source, node, "expected a component type to add, got \"" + entry.type + "\"");
        // A null is kept for a component that could not be added, so that index i still matches
        // node.components[i] in Settle.
        made.components.push_back(component);
    }
    for (const ObjectNode& child : node.children) MakeTree(child, &t, source, built);
    return object;
}

// The object a path of names leads to from `from`, one child per name.
Transform* FollowPath(Transform* from, std::string_view path) {
    for (size_t start = 0; from && start < path.size();) {
        // The last name has no slash after it, so the end of the path stands in. "Arm/Hand" gives
        // "Arm" with slash 3, then "Hand" from 4 to 8, and start 9 ends the loop. An empty path
        // returns `from` itself, and a missing child ends the walk with null.
        const size_t slash = std::min(path.find('/', start), path.size());
        from = from->Find(path.substr(start, slash - start));
        start = slash + 1;
    }
    return from;
}

// "@" and "@Child/Grandchild" as the objects they name below `root`; "@/Top/Child" from a
// top-level object of the scene file being built.  Inside lists and records too.
bool ResolveReferences(const Value& raw, GameObject& root, const NodeSource& source, Value& out, std::string& missing) {
    // Lists and records are rebuilt element by element. The first reference that leads nowhere
    // fails the whole value, with its text in `missing`, so a field never gets a half-resolved
    // list.
    if (const Value::List* list = raw.AsList()) {
        Value::List items;
        for (const Value& item : *list)
            if (!ResolveReferences(item, root, source, items.emplace_back(), missing)) return false;
        out = Value(std::move(items));
        return true;
    }
    if (const Value::Record* record = raw.AsRecord()) {
        Value::Record resolved{record->names, {}};
        for (const Value& item : record->values)
            if (!ResolveReferences(item, root, source, resolved.values.emplace_back(), missing)) return false;
        out = Value(std::move(resolved));
        return true;
    }
    // Only an "@" as the very first character makes a reference; other strings pass through
    // unchanged.
    if (!raw.Is<std::string>() || raw.AsString().rfind('@', 0) != 0) {
        out = raw;
        return true;
    }
    // `path` is a view into this copy, so the copy has to stay alive while the path is followed.
    const std::string text = raw.AsString();
    const std::string_view path = std::string_view(text).substr(1);
    Transform* at = nullptr;
    // A path without a leading slash starts at the root of the tree, so a lone "@" has an empty
    // path and names that root.
    if (path.rfind('/', 0) != 0) {
        at = FollowPath(&root.transform(), path);
    } else if (source.roots) {
        // For "@/Top/Child", path is "/Top/Child": the next slash is at 4, so top is the three
        // characters "Top" and the rest from 5 is "Child". "@/Top" has no second slash and stops
        // at the top object.
        const std::string_view top = path.substr(1, path.find('/', 1) - 1);
        // The list holds null for a top-level node that could not be made. Where several share the
        // name, the last one is taken.
        for (GameObject* candidate : *source.roots)
            if (candidate && candidate->name() == top) at = &candidate->transform();
        if (at && 1 + top.size() < path.size()) at = FollowPath(at, path.substr(2 + top.size()));
    }
    if (!at) {
        missing = text;
        return false;
    }
    out = Value(&at->gameObject());
    return true;
}

// Where a setting stands in its file, and on which object, for its messages.
struct SettingSpot {
    // The references make a spot a short-lived helper: it must not outlive the source, node or
    // entry it was made from.
    const NodeSource& source;
    int line;
    const std::string& where;
    const ObjectNode& node;

    void Complain(const std::string& what) const { ComplainAt(source, line, where, what); }
    // `on`: the descendant a setting names; empty for the node's own object.
    std::string NoField(const std::string& type, const std::string& path, const std::string& on = "") const {
        // Names the descendant when there is one, then the template, and the node's own name only
        // for an object without a template.
        const std::string& object = !on.empty() ? on : node.templateName.empty() ? node.name : node.templateName;
        return "expected a field of a " + type + " on " + object + ", got \"" + path + "\"";
    }
};

// A value its field refused; when the field names the element of a list at fault, the
// message names that element, at its own line.
void ComplainRefused(const SettingSpot& spot, const FieldSetting& setting, const std::string& path,
                     const FieldProblem& problem) {
    // Without an explanation from the field, the message is a general one on the line of the
    // component or node.
    if (problem.what.empty()) {
        spot.Complain("expected a value that fits \"" + path + "\"");
        return;
    }
    const size_t item = static_cast<size_t>(problem.item);
    const bool inList = problem.item >= 0 && item < setting.itemLines.size();
    const std::string where = inList ? setting.where + "[" + std::to_string(item) + "]" : setting.where;
    ComplainAt(spot.source, inList ? setting.itemLines[item] : setting.line, where,
               problem.what + " for \"" + path + "\" (left as it was)");
}

void SetField(const SettingSpot& spot, GameObject& root, Behaviour& component, const std::string& fieldName,
              const FieldSetting& setting) {
    // The field name comes apart from setting.key, since the key may also hold a child path and
    // type. Messages are built from the component's actual type.
    const TypeInfo& type = component.Type();
    const std::string path = type.name + "." + fieldName;
    const FieldInfo* field = type.FindField(fieldName);
    if (!field) {
        spot.Complain(spot.NoField(type.name, path));
        return;
    }
    Value value;
    // References start from the tree's root, not from the object that holds the component, so
    // "@Arm" means the same thing in every node of a tree.
    if (std::string missing; !ResolveReferences(setting.value, root, spot.source, value, missing)) {
        spot.Complain("expected \"" + missing + "\" to name an object of this one for \"" + path + "\"");
        return;
    }
    // A false result means the field refused the value. Only then is the field asked why, if it
    // can explain at all.
    if (field->set(component, value)) return;
    ComplainRefused(spot, setting, path, field->explain ? field->explain(value) : FieldProblem{});
}

// "Type.field" = value on the object's component of that type; "Child/Grandchild/Type.field" on
// that descendant's, so an instance can word what its template's parts say (a caption, a colour).
void ApplySetting(const SettingSpot& spot, GameObject& root, GameObject& object, const FieldSetting& setting) {
    const std::string& path = setting.key;
    // The last slash splits the object from the field. "Panel/Title/Text.size" gives the child
    // path "Panel/Title" and the name "Text.size". That path starts at the node's own object,
    // unlike an "@" value, which starts at the tree's root.
    const size_t slash = path.rfind('/');
    const std::string named = slash == std::string::npos ? path : path.substr(slash + 1);
    Transform* holder = slash == std::string::npos ? &object.transform()
                                                   : FollowPath(&object.transform(), std::string_view(path).substr(0, slash));
    if (!holder) {
        spot.Complain("expected \"" + path.substr(0, slash) + "\" to name a child of " + object.name() + " for \"" +
                      path + "\"");
        return;
    }
    // The dot is looked for only after the last slash, so dots in child names do no harm. The
    // first one ends the type, and everything behind it is the field name.
    const size_t dot = named.find('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : TypeRegistry::Find(named.substr(0, dot));
    if (!type) {
        spot.Complain("expected \"Type.field\" with a known component type, got \"" + path + "\"");
        return;
    }
    Behaviour* component = holder->gameObject().GetComponent(*type);
    if (!component) {
        spot.Complain(spot.NoField(type->name, path, slash == std::string::npos ? "" : holder->gameObject().name()));
        return;
    }
    SetField(spot, root, *component, named.substr(dot + 1), setting);
}

void CallOperation(const SettingSpot& spot, Behaviour& component, const std::string& op) {
    // Operations are called without arguments. An unknown name and a call that returns false give
    // the same message.
    const OperationInfo* operation = component.Type().FindOperation(op);
    if (!operation || !operation->call(component, {}))
        spot.Complain("expected an operation of the " + component.Type().name + ", got \"" + op + "\"");
}

// Fields are set once every object of the tree exists, so they can point at any of them.
void Settle(const Built& made, GameObject& root, const NodeSource& source) {
    const ObjectNode& node = *made.node;
    // Each component gets its fields before its operations run, and is finished before the next
    // one starts. The node's own "set" comes after all of them, so it overrides a component's
    // fields, but operations called here do not see it yet.
    for (size_t i = 0; i < node.components.size(); ++i) {
        Behaviour* component = made.components[i];
        if (!component) continue;
        const ComponentEntry& entry = node.components[i];
        const SettingSpot spot{source, entry.line, entry.where, node};
        for (const FieldSetting& setting : entry.set) SetField(spot, root, *component, setting.key, setting);
        for (const std::string& op : entry.call) CallOperation(spot, *component, op);
    }
    const SettingSpot spot{source, node.line, node.where, node};
    for (const FieldSetting& setting : node.set) ApplySetting(spot, root, *made.object, setting);
}

}  // namespace

// A problem met while building a node: the object cannot be what its file says.
void ComplainAt(const NodeSource& source, int line, const std::string& where, const std::string& what) {
    // Gives, for example, "level.json:12: city[0]: expected ...". The message is kept when the
    // source has a list, and then either stops the program as a content failure or is logged, so a
    // trial run can collect problems without being fatal.
    std::string message = source.file + ":" + std::to_string(line) + ": " + where + ": " + what;
    if (source.problems) source.problems->push_back(message);
    if (source.fatal) Application::FailContent(message);
    else Debug::Error(message);
}

bool ReadObjectNode(const json& j, DataFile& file, const std::string& where, NodeKind kind, ObjectNode& e) {
    // Set before anything else, because the checks below and the readers of the optional parts
    // report against this path and line.
    e.where = where;
    e.line = file.LineOf(where);
    if (!j.is_object()) {
        file.Complain(where, "expected an object");
        return false;
    }
    auto templ = j.find("template");
    // A template that is present but not a string is refused for every kind of node. A missing one
    // is refused only for an instance, which has nothing to place without it.
    if (templ != j.end() && templ->is_string()) {
        e.templateName = templ->get<std::string>();
    } else if (templ != j.end() || kind == NodeKind::Instance) {
        file.Complain(where, "expected \"template\" as a template name");
        return false;
    }
    auto pos = j.find("position");
    // A position that is written must be readable whatever the kind; leaving it out is an error
    // only for an instance.
    if (pos != j.end() ? !ReadVec3(*pos, e.position) : kind == NodeKind::Instance) {
        file.Complain(where, "expected \"position\" as [x, y, z]");
        return false;
    }
    // From here on problems are reported but no longer refuse the node.
    ReadOptional(j, file, e);
    if (auto children = j.find("children"); children != j.end()) ReadChildren(*children, file, e);
    // An instance's own entries may use what it gives its template ("$level").
    if (kind != NodeKind::Template && !e.params.empty()) TemplateParams::Apply(e, e.params);
    return true;
}

GameObject* BuildObjectNode(const ObjectNode& node, Transform* parent, const NodeSource& source) {
    // The result holds one entry per node, null if it could not be made, so front() exists even on
    // failure.
    return BuildObjectNodes({node}, parent, source).front();
}

std::vector<GameObject*> BuildObjectNodes(const std::vector<ObjectNode>& nodes, Transform* parent,
                                          const NodeSource& source) {
    std::vector<GameObject*> roots;
    std::vector<std::vector<Built>> trees(nodes.size());
    // All trees are made before any is settled, so `roots` is complete and "@/Name" can reach a
    // node that comes later in the list. A failed node keeps its place as null, which keeps both
    // vectors in step with `nodes`.
    for (size_t i = 0; i < nodes.size(); ++i) roots.push_back(MakeTree(nodes[i], parent, source, trees[i]));
    NodeSource shared = source;
    // A caller may supply its own top-level objects; otherwise the ones just made serve. The
    // source is copied because the caller's must stay as it is.
    if (!shared.roots) shared.roots = &roots;
    // A null root is never dereferenced here: a node that could not be made left its tree empty,
    // so the inner loop has nothing to do.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (const Built& made : trees[i]) Settle(made, *roots[i], shared);
    for (const std::vector<Built>& tree : trees)
        for (const Built& made : tree) {
            // Left until every field is set and every operation has run, across all the trees.
            if (!made.node->active) made.object->SetActive(false);
            if (made.node->lifetime > 0) Destroy(made.object, made.node->lifetime);
        }
    return roots;
}

void BuildOffStage(const std::function<void()>& build) {
    Engine& engine = Engine::Get();
    ObjectBatch batch;
    engine.BeginBatch(batch);
    // The earlier value is put back afterwards, so a build nested in another leaves the outer one
    // still off-stage.
    const bool wasOffStage = std::exchange(offStage, true);
    build();
    offStage = wasOffStage;
    engine.EndBatch(false);
    // What the callback built is thrown away here, so the callback should not hand out pointers to
    // it; only the problems it noted are of use afterwards.
    engine.DiscardBatch(batch);
}

}  // namespace sb
