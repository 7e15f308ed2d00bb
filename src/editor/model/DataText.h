// A data file's text as the editor changes it: every value's place in the text is known, so
// an edit rewrites only the bytes it changes and everything else (order, spacing, the lines
// a person laid out) stays as written.  A file loaded and saved without edits is unchanged
// byte for byte, and an edit shows in a diff as the lines it touched.
//
// A value is named by its path from the root: keys and list indices, e.g. {"objects", "3",
// "set", "Text.text"} (a key may hold dots and slashes, so the parts stay apart).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sb::editor {

using TextPath = std::vector<std::string>;

// One change of the text: at `offset`, `removed` became `inserted`.  Undone by its reverse.
struct TextPatch {
    size_t offset = 0;
    std::string removed;
    std::string inserted;
    TextPatch Reversed() const { return {offset, inserted, removed}; }
};

class DataText {
public:
    // Null (with `error` saying where) when the text is not JSON.
    static std::optional<DataText> Parse(std::string text, std::string& error);

    const std::string& text() const { return text_; }
    bool Has(const TextPath& path) const { return spans_.count(Key(path)) > 0; }
    std::string ValueText(const TextPath& path) const;  // empty when there is no such value
    size_t Count(const TextPath& list) const;            // elements of a list, 0 when none

    // Each returns the patch it made (applied already), or nothing when the path does not
    // fit: not there, not an object or list, an index out of range.
    std::optional<TextPatch> Replace(const TextPath& path, const std::string& valueText);
    // Sets `key` of the object at `object`, adding it after the last member when new.
    std::optional<TextPatch> SetMember(const TextPath& object, const std::string& key, const std::string& valueText);
    // Adds an element at the end of the list, on a line of its own when the list's last element is.
    std::optional<TextPatch> Append(const TextPath& list, const std::string& valueText);
    std::optional<TextPatch> Remove(const TextPath& list, size_t index);

    // Applies a patch made on this text (to undo or redo one); false when the text there differs.
    bool Apply(const TextPatch& patch);

private:
    struct Span {
        size_t begin = 0;
        size_t end = 0;  // one past the value's last character
        std::vector<std::string> keys;  // an object's members in order; a list's count in `count`
        size_t count = 0;
        char kind = 0;  // '{', '[' or 0 for a plain value
    };
    static std::string Key(const TextPath& path);
    bool Rescan();
    TextPatch Splice(size_t offset, size_t length, const std::string& inserted);

    std::string text_;
    std::map<std::string, Span> spans_;
};

}  // namespace sb::editor
