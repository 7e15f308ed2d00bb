// The editor's model, apart from any drawing: which scene file is open, which of its
// objects is selected, and the stack of edits, each undoable, each changing the running
// object and the file's text together.  Saving writes the text (editor/model/DataText.h), so a
// file opened and saved without edits is unchanged byte for byte.
//
// The objects it edits are the top-level entries of the running scene's file
// ("objects": [...]): what a scene file builds, it can place, change, remove and save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "editor/model/DataText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Value.h"

namespace sb::editor {

// What an edit answers: empty when it was done, else what failed and that nothing changed.
using Refusal = std::string;

class EditSession {
public:
    static EditSession& Get();

    // Opens the newest scene file built into the running scene; a refusal when there is none.
    Refusal Open();
    void Close();
    bool IsOpen() const { return text_.has_value(); }
    const std::string& File() const { return file_; }

    // The file's top-level objects, in the file's order (null where one is gone).
    const std::vector<Ref<GameObject>>& Entries() const { return entries_; }
    std::optional<size_t> EntryOf(const GameObject* object) const;

    Refusal Select(const std::string& name);
    GameObject* Selection() const;
    std::string SelectionName() const;

    // PATH on the selection: "position", "rotation", "scale" or "Type.field" (or
    // "Child/Type.field" for one of its parts), with the console's conversions and checks.
    Refusal Set(const std::string& path, const Value& value);
    // The selection moved by `step` (or turned about the up axis by `degrees`), its new place
    // (or angle) held to the grid of `snap`: one edit, as the keys make it.
    Refusal MoveBy(const glm::vec3& step, float snap);
    Refusal TurnBy(float degrees, float snap);
    // A new entry made of TEMPLATE at POSITION, named NAME when given; it becomes the selection.
    Refusal Place(const std::string& templateName, const glm::vec3& position, const std::string& name);
    Refusal Delete(const std::string& name);
    Refusal Duplicate();
    Refusal Undo();
    Refusal Redo();
    // Writes the text to FILE, or to the file it came from.
    Refusal Save(const std::string& file = "");

    size_t UndoDepth() const { return done_.size(); }
    size_t RedoDepth() const { return undone_.size(); }
    bool Dirty() const { return !IsOpen() ? false : savedDepth_ != static_cast<long>(done_.size()); }
    const std::string& Text() const;

    class Edit {
    public:
        virtual ~Edit() = default;
        virtual Refusal Do(EditSession& session) = 0;
        virtual void Undo(EditSession& session) = 0;
    };

    // For the edits: the file's text and the entries they change.
    DataText& Data() { return *text_; }
    std::vector<Ref<GameObject>>& MutableEntries() { return entries_; }
    void SelectEntry(std::optional<size_t> entry) { selected_ = entry; }

private:
    Refusal Push(std::unique_ptr<Edit> edit);
    // A refusal once another scene has started: its objects are not the file's any more, so
    // only saving what was edited (or closing) is left.
    Refusal SameScene();

    std::string file_;
    std::optional<DataText> text_;
    std::vector<Ref<GameObject>> entries_;
    std::optional<size_t> selected_;
    std::vector<std::unique_ptr<Edit>> done_;
    std::vector<std::unique_ptr<Edit>> undone_;
    long savedDepth_ = 0;
    std::uint64_t scene_ = 0;  // the scene's activation the file was opened in  // the undo depth the file on disk matches; -1 when none does
};

}  // namespace sb::editor
