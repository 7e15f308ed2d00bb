/*
 * Keeps three things in step while a scene is edited: the live objects, the file's text, and the
 * undo history. entries_[i] is the object built from element i of the file's "objects" list, and
 * edits that add or remove an entry change both sides together. Each change is an Edit run by
 * Push, which records it only when its Do succeeds; Undo and Redo move edits between done_ and
 * undone_. Nothing reaches the disk until Save. Edits store indices and text offsets, so they must
 * be undone in the reverse of the order they were made.
 */
#include "editor/model/EditSession.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "editor/model/GroundPick.h"
#include "editor/model/ValueText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/BoundedFile.h"
#include "scenes/DataFile.h"
#include "scenes/ObjectNode.h"
#include "scenes/SceneFile.h"

namespace sb::editor {
namespace {

TextPath EntryPath(size_t index) { return {"objects", std::to_string(index)}; }

// These three keys sit directly on the entry; other settings go inside its "set" object.
bool IsPose(const std::string& path) { return path == "position" || path == "rotation" || path == "scale"; }

// The component field PATH names on `object` ("Type.field", "Child/Type.field"), or why not.
struct FieldSpot {
    // Component and field are either both set, or both null with the reason in problem.
    Behaviour* component = nullptr;
    const FieldInfo* field = nullptr;
    std::string problem;
};

// The last slash splits the parts from the field. For "A/B/Type.field" the loop finds A and then B
// below it, and "Type.field" is looked up on B. Without a slash the object itself is used.
FieldSpot FindFieldSpot(GameObject& object, const std::string& path) {
    const size_t slash = path.rfind('/');
    Transform* holder = &object.transform();
    for (size_t start = 0; holder && slash != std::string::npos && start < slash;) {
        const size_t next = std::min(path.find('/', start), slash);
        holder = holder->Find(std::string_view(path).substr(start, next - start));
        start = next + 1;
    }
    if (!holder) return {nullptr, nullptr, "expected \"" + path.substr(0, slash) + "\" to name a part of " + object.name()};
    const std::string named = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = named.find('.');
    // A missing dot and an unknown type both end as null, so they share one message.
    const TypeInfo* type = dot == std::string::npos ? nullptr : TypeRegistry::Find(named.substr(0, dot));
    if (!type) return {nullptr, nullptr, "expected position, rotation, scale or Type.field, got \"" + path + "\""};
    Behaviour* component = holder->gameObject().GetComponent(*type);
    if (!component) return {nullptr, nullptr, holder->gameObject().name() + " has no " + type->name};
    const FieldInfo* field = type->FindField(named.substr(dot + 1));
    if (!field) return {nullptr, nullptr, "expected a field of a " + type->name + ", got \"" + path + "\""};
    return {component, field, {}};
}

// Writes `key` into the entry's "set" (or its pose keys), adding "set" when it has none.
std::optional<TextPatch> WriteSetting(DataText& text, size_t entry, const std::string& key, const std::string& json) {
    TextPath node = EntryPath(entry);
    if (IsPose(key)) return text.SetMember(node, key, json);
    TextPath set = node;
    set.push_back("set");
    if (text.Has(set)) return text.SetMember(set, key, json);
    // With no "set" yet, one is created that holds just this key.
    return text.SetMember(node, "set", "{" + nlohmann::json(key).dump() + ": " + json + "}");
}

// Changes one pose value or component field of an entry, first on the live object and then in the
// text. Do captures the old value each time it runs, so a redo prepares its own undo.
class SetEdit : public EditSession::Edit {
public:
    SetEdit(size_t entry, std::string path, Value value) : entry_(entry), path_(std::move(path)), value_(std::move(value)) {}

    Refusal Do(EditSession& session) override {
        GameObject* object = session.Entries()[entry_].Get();
        if (!object) return "the object is gone";
        Refusal refused = IsPose(path_) ? SetPose(*object) : SetField(*object);
        if (!refused.empty()) return refused;
        std::optional<TextPatch> written = WriteSetting(session.Data(), entry_, path_, JsonOf(value_));
        if (!written) {
            // The live object has already changed by now, so it is put back to keep it matching
            // the text.
            restore_();
            return "the file's entry has no place for \"" + path_ + "\"";
        }
        patch_ = *written;
        return {};
    }
    void Undo(EditSession& session) override {
        restore_();
        session.Data().Apply(patch_.Reversed());
    }

private:
    Refusal SetPose(GameObject& object) {
        if (!value_.Is<glm::vec3>()) return "expected " + path_ + " as x,y,z";
        Transform& t = object.transform();
        const glm::vec3 v = value_.AsVec3();
        // The object may be gone (smashed, unloaded) by the time the edit is undone.
        const Ref<GameObject> held(&object);
        if (path_ == "position") {
            restore_ = [held, old = t.LocalPosition()] {
                if (GameObject* o = held.Get()) o->transform().SetLocalPosition(old);
            };
            t.SetLocalPosition(v);
        } else if (path_ == "rotation") {
            // The old rotation is kept as the quaternion it was, so undoing involves no conversion
            // through angles.
            restore_ = [held, old = t.LocalRotation()] {
                if (GameObject* o = held.Get()) o->transform().SetLocalRotation(old);
            };
            t.SetLocalRotation(EulerToQuat(v));
        } else {
            restore_ = [held, old = t.LocalScale()] {
                if (GameObject* o = held.Get()) o->transform().SetLocalScale(old);
            };
            t.SetLocalScale(v);
        }
        return {};
    }
    Refusal SetField(GameObject& object) {
        const FieldSpot spot = FindFieldSpot(object, path_);
        if (!spot.field) return spot.problem;
        // Read before the set, as afterwards the old value is gone.
        const Value old = spot.field->get(*spot.component);
        if (!spot.field->set(*spot.component, value_)) {
            // A field may come without an explain function, or with one that gives no reason; the
            // general message covers both.
            const FieldProblem why = spot.field->explain ? spot.field->explain(value_) : FieldProblem{};
            return why.what.empty() ? "expected a value that fits \"" + path_ + "\", got " + value_.ToText() : why.what;
        }
        Ref<Behaviour> component(spot.component);
        // The component may be destroyed before the undo, so it is tested through its Ref when the
        // restore runs.
        restore_ = [component, field = spot.field, old] {
            if (component) field->set(*component.Get(), old);
        };
        return {};
    }

    size_t entry_;
    std::string path_;
    Value value_;
    // Puts the live object back. Set by SetPose or SetField once the change is made, and run by
    // Undo or by a Do that could not write the text.
    std::function<void()> restore_;
    TextPatch patch_;
};

// A new entry at the end of the file, from its JSON text.
class AddEdit : public EditSession::Edit {
public:
    explicit AddEdit(std::string json) : json_(std::move(json)) {}

    // The entry is parsed and its template checked before anything is built, so those refusals
    // leave no object behind. A redo runs this again and builds a new object from the same text.
    Refusal Do(EditSession& session) override {
        DataFile data = ParseDataFile(json_, session.File());
        ObjectNode node;
        if (!data.problems.empty() || !ReadObjectNode(data.root, data, "objects[new]", NodeKind::Object, node))
            return data.problems.empty() ? "expected an object" : data.problems.front();
        if (!node.templateName.empty() && !Templates::Exists(node.templateName))
            return "expected a known template, got \"" + node.templateName + "\"";
        GameObject* object = BuildObjectNode(node, nullptr, NodeSource{session.File(), false, nullptr, nullptr});
        if (!object) return "could not build \"" + node.templateName + "\"";
        std::optional<TextPatch> appended = session.Data().Append({"objects"}, json_);
        if (!appended) {
            // Without an entry in the file the object must not stay in the scene.
            Destroy(object);
            return "the file has no list of objects to add to";
        }
        // Taken before the object is added, so it is the position the new entry gets in both
        // entries_ and the file's list.
        index_ = session.Entries().size();
        patch_ = *appended;
        session.MutableEntries().emplace_back(object);
        session.SelectEntry(index_);
        return {};
    }
    void Undo(EditSession& session) override {
        std::vector<Ref<GameObject>>& entries = session.MutableEntries();
        if (GameObject* object = entries[index_].Get()) Destroy(object);
        // The slot goes even when its object is already destroyed, otherwise later entries would
        // no longer match the file.
        entries.erase(entries.begin() + static_cast<long>(index_));
        session.Data().Apply(patch_.Reversed());
        session.SelectEntry(std::nullopt);
    }

private:
    std::string json_;
    size_t index_ = 0;
    TextPatch patch_;
};

// Removes an entry; the object only hides until the edit can no longer be undone.
class DeleteEdit : public EditSession::Edit {
public:
    explicit DeleteEdit(size_t index) : index_(index) {}
    // Runs when the edit leaves the history for good, such as on Close. A deletion still in force
    // destroys the hidden object; an undone one has applied_ false and leaves the object alone, as
    // does one whose object has been made active again.
    ~DeleteEdit() override {
        if (GameObject* object = object_.Get(); applied_ && object && !object->activeSelf()) Destroy(object);
    }

    Refusal Do(EditSession& session) override {
        std::vector<Ref<GameObject>>& entries = session.MutableEntries();
        object_ = entries[index_];
        // Remembered so that undoing does not switch on an object that was inactive before the
        // deletion.
        wasActive_ = object_ && object_->activeSelf();
        applied_ = true;
        if (object_) object_->SetActive(false);
        // The result is used without a test, so index_ must name an element of the list. Delete
        // takes it from the selection, and entries_ runs parallel to that list.
        patch_ = *session.Data().Remove({"objects"}, index_);
        entries.erase(entries.begin() + static_cast<long>(index_));
        session.SelectEntry(std::nullopt);
        return {};
    }
    void Undo(EditSession& session) override {
        session.Data().Apply(patch_.Reversed());
        std::vector<Ref<GameObject>>& entries = session.MutableEntries();
        // The same object returns to its old position, so edits recorded earlier find their
        // indices valid again.
        entries.insert(entries.begin() + static_cast<long>(index_), object_);
        if (object_ && wasActive_) object_->SetActive(true);
        applied_ = false;
        session.SelectEntry(index_);
    }

private:
    size_t index_;
    Ref<GameObject> object_;
    bool wasActive_ = true;
    bool applied_ = false;  // deleted now, not undone
    TextPatch patch_;
};

// Writes a neighbouring file first and renames it over the target only after a successful flush,
// so a failed write leaves the existing file as it was. Binary mode keeps the line endings as they
// are in the text.
bool WriteWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // The inner block ends before the rename, so the stream is closed by then.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

EditSession& EditSession::Get() {
    static EditSession session;
    return session;
}

Refusal EditSession::Open() {
    const std::vector<BuiltSceneFile>& built = BuiltSceneFiles();
    // Searched from the back, so the latest built file that still has a living object is chosen.
    auto alive = std::find_if(built.rbegin(), built.rend(), [](const BuiltSceneFile& b) {
        return std::any_of(b.roots.begin(), b.roots.end(), [](const Ref<GameObject>& r) { return r.Get() != nullptr; });
    });
    if (alive == built.rend()) return "the running scene was not built from a scene file; nothing to edit";
    BoundedRead read = ReadBoundedFile(alive->file, kMaxDataFileBytes);
    std::string error = read.error;
    std::optional<DataText> data = read.text ? DataText::Parse(std::move(*read.text), error) : std::nullopt;
    if (!data) return "could not read " + alive->file + (error.empty() ? "" : ": " + error);
    // Entries are matched to objects by position, so 12 elements in the file against 11 built
    // roots cannot be paired.
    if (data->Count({"objects"}) != alive->roots.size())
        return alive->file + " changed on disk since the scene was built; reload (F5) first";
    // Comes after the checks, so an Open that is refused leaves the current session as it was.
    Close();
    scene_ = SceneManager::GetActiveScene().activation;
    file_ = alive->file;
    text_ = std::move(data);
    entries_ = alive->roots;
    return {};
}

// Drops unsaved text and history without undoing anything, so moved objects stay where they are.
// Clearing the edits also destroys objects that were hidden by a deletion still in force.
void EditSession::Close() {
    done_.clear();
    undone_.clear();
    text_.reset();
    entries_.clear();
    selected_.reset();
    file_.clear();
    savedDepth_ = 0;
}

const std::string& EditSession::Text() const {
    // The result is a reference, so a closed session needs a lasting empty string to refer to.
    static const std::string none;
    return text_ ? text_->text() : none;
}

std::optional<size_t> EditSession::EntryOf(const GameObject* object) const {
    // The null test matters: a null object would otherwise match the first entry whose object has
    // been destroyed.
    for (size_t i = 0; object && i < entries_.size(); ++i)
        if (entries_[i].Get() == object) return i;
    return std::nullopt;
}

// Stores the index of the first entry with that name, so with duplicate names the earlier one
// wins. A failed search keeps the previous selection.
Refusal EditSession::Select(const std::string& name) {
    if (Refusal changed = SameScene(); !changed.empty()) return changed;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] && entries_[i]->name() == name) {
            selected_ = i;
            return {};
        }
    return "expected an object of " + file_ + ", got \"" + name + "\"";
}

// Null when nothing is selected, the index is past the end, or the selected object has been
// destroyed.
GameObject* EditSession::Selection() const {
    return selected_ && *selected_ < entries_.size() ? entries_[*selected_].Get() : nullptr;
}

std::string EditSession::SelectionName() const {
    GameObject* selected = Selection();
    return selected ? selected->name() : std::string();
}

// An empty answer means editing may go on. The activation stored by Open is compared, because the
// entries belong to the scene that was running then.
Refusal EditSession::SameScene() {
    if (!IsOpen()) return "the editor is not open (edit open)";
    if (SceneManager::GetActiveScene().activation == scene_) return {};
    return "another scene has started since the editor opened: save the edits (edit save) or close (edit close)";
}

Refusal EditSession::Push(std::unique_ptr<Edit> edit) {
    if (Refusal changed = SameScene(); !changed.empty()) return changed;
    // A refused edit is dropped here, and the history stays as it was.
    if (Refusal refused = edit->Do(*this); !refused.empty()) return refused;
    // Save at depth 5, undo twice and make a new edit: the two undone edits are discarded, so
    // depth 5 would now mean a different text. No depth equals -1.
    if (savedDepth_ > static_cast<long>(done_.size())) savedDepth_ = -1;  // the saved state can no longer be reached
    done_.push_back(std::move(edit));
    // The undone edits hold indices and offsets for a text that no longer follows from this one.
    undone_.clear();
    return {};
}

Refusal EditSession::Set(const std::string& path, const Value& value) {
    if (IsOpen() && !Selection()) return "nothing is selected (edit select NAME)";
    // With the session closed, the 0 is never used: Push refuses first and gives the reason.
    return Push(std::make_unique<SetEdit>(selected_.value_or(0), path, value));
}

Refusal EditSession::MoveBy(const glm::vec3& step, float snap) {
    GameObject* selected = Selection();
    if (!selected) return IsOpen() ? "nothing is selected (edit select NAME)" : "the editor is not open (edit open)";
    // Works on the local position and goes through Set, so a move is checked, recorded and undone
    // like a typed value.
    return Set("position", Value(Snapped(selected->transform().LocalPosition() + step, snap)));
}

Refusal EditSession::TurnBy(float degrees, float snap) {
    GameObject* selected = Selection();
    if (!selected) return IsOpen() ? "nothing is selected (edit select NAME)" : "the editor is not open (edit open)";
    // Angles read back from a turn carry rounding; the file gets them to a thousandth of a degree.
    const auto tidy = [](float a) {
        // 359.9999 rounds to 360 and is written as 0.
        const float r = std::round(a * 1000) / 1000;
        return r >= 360 ? r - 360 : r;
    };
    glm::vec3 angles = QuatToEuler(selected->transform().LocalRotation());
    // Only the y angle is turned; x and z are just rounded.
    angles = {tidy(angles.x), tidy(SnappedAngle(angles.y + degrees, snap)), tidy(angles.z)};
    return Set("rotation", Value(angles));
}

// The entry is composed as JSON text and the object is then built from it, so the scene and the
// file get the same description. An empty name is left out.
Refusal EditSession::Place(const std::string& templateName, const glm::vec3& position, const std::string& name) {
    const std::string named = name.empty() ? "" : ", \"name\": " + JsonOf(Value(name));
    return Push(std::make_unique<AddEdit>("{\"template\": " + JsonOf(Value(templateName)) + named +
                                          ", \"position\": " + JsonOf(Value(position)) + "}"));
}

Refusal EditSession::Duplicate() {
    GameObject* selected = Selection();
    if (IsOpen() && !selected) return "nothing is selected (edit select NAME)";
    if (!IsOpen()) return "the editor is not open (edit open)";
    // Copied from the file's entry and not from the live object, so changes made by the running
    // game are not included. The ordered type keeps the keys in the order they were written.
    nlohmann::ordered_json node = nlohmann::ordered_json::parse(text_->ValueText(EntryPath(*selected_)));
    std::string name = selected->name();
    // Counts up until the name is free: with "Tower" and "Tower 2" present, the copy becomes
    // "Tower 3".
    for (int n = 2; std::any_of(entries_.begin(), entries_.end(), [&](const Ref<GameObject>& e) { return e && e->name() == name; }); ++n)
        name = selected->name() + " " + std::to_string(n);
    node["name"] = name;
    // Apart from its name the copy has the same settings, position included, so it appears on top
    // of the original and becomes the selection.
    return Push(std::make_unique<AddEdit>(CompactJson(node)));
}

Refusal EditSession::Delete(const std::string& name) {
    // Select also checks that the session is open and the scene unchanged, and supplies the index
    // for the edit.
    if (Refusal refused = Select(name); !refused.empty()) return refused;
    return Push(std::make_unique<DeleteEdit>(*selected_));
}

Refusal EditSession::Undo() {
    if (Refusal changed = SameScene(); !changed.empty()) return changed;
    if (done_.empty()) return "nothing to undo";
    done_.back()->Undo(*this);
    // The edit is moved out first, then the empty slot is popped.
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return {};
}

Refusal EditSession::Redo() {
    if (Refusal changed = SameScene(); !changed.empty()) return changed;
    if (undone_.empty()) return "nothing to redo";
    // Calls Do directly, since Push would clear the other edits waiting to be redone. A refused
    // edit stays in undone_ and can be tried again.
    if (Refusal refused = undone_.back()->Do(*this); !refused.empty()) return refused;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return {};
}

Refusal EditSession::Save(const std::string& file) {
    // Asks only for an open session, not the same scene, so edits can still be saved after another
    // scene has started.
    if (!IsOpen()) return "the editor is not open (edit open)";
    const std::string target = file.empty() ? file_ : file;
    if (!WriteWhole(target, text_->text())) return "could not write " + target + "; the edits are kept";
    // A save under another name makes that file the session's own, so the next plain save goes
    // there too.
    file_ = target;
    // Marks the depth at which history and disk agree; a failed write returns earlier and leaves
    // the mark alone.
    savedDepth_ = static_cast<long>(done_.size());
    return {};
}

}  // namespace sb::editor
