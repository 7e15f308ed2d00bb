/*
 * Parse accepts only valid JSON, then a scanner walks the text and records where each value begins
 * and ends, keyed by its path. The editing methods look up those spans, work out the smallest
 * stretch of text to change and hand it to Splice, which edits the text, scans it again and
 * returns a patch. Apply replays such a patch, forward or reversed. The spans describe the current
 * text only, so each change of text_ is followed by a rescan.
 */
#include "editor/model/DataText.h"

#include <nlohmann/json.hpp>

namespace sb::editor {
namespace {

// Walks valid JSON text once, calling `visit` for every value with its path and span.
class Scanner {
public:
    explicit Scanner(const std::string& text) : text_(text) {}

    // Recursive descent that leaves at_ just past the value. Children are visited before their
    // parent, because the parent's end, keys and count are known only once its contents have been
    // read. It checks no syntax and relies on the text being valid JSON.
    template <typename F>
    void Value(TextPath& path, F&& visit) {
        Skip();
        const size_t begin = at_;
        const char c = text_[at_];
        std::vector<std::string> keys;
        size_t count = 0;
        if (c == '{') {
            ++at_;
            for (Skip(); text_[at_] != '}'; Skip()) {
                if (text_[at_] == ',') ++at_, Skip();
                const std::string key = String();
                Skip();
                ++at_;  // ':'
                keys.push_back(key);
                path.push_back(key);
                Value(path, visit);
                path.pop_back();
            }
            ++at_;
        } else if (c == '[') {
            ++at_;
            for (Skip(); text_[at_] != ']'; Skip()) {
                if (text_[at_] == ',') ++at_, Skip();
                path.push_back(std::to_string(count++));
                Value(path, visit);
                path.pop_back();
            }
            ++at_;
        } else if (c == '"') {
            String();
        } else {
            while (at_ < text_.size() && !IsEnd(text_[at_])) ++at_;
        }
        // Strings, numbers, true, false and null get kind 0; keys is filled for objects and count
        // for lists.
        visit(path, begin, at_, c == '{' || c == '[' ? c : 0, std::move(keys), count);
    }

private:
    static bool IsEnd(char c) { return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    void Skip() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // Steps over an escaped character as a pair, so the quote in \" does not end the string. The
    // JSON parser then decodes the piece, so paths hold the real key and not its escaped spelling.
    std::string String() {
        const size_t begin = at_++;
        while (text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
        ++at_;
        return nlohmann::json::parse(text_.substr(begin, at_ - begin)).get<std::string>();
    }

    const std::string& text_;
    size_t at_ = 0;
};

// The indentation of the line `offset` stands on.
std::string IndentAt(const std::string& text, size_t offset) {
    // The search starts one before the offset to find the break that precedes it. In "[\n  1" the
    // offset 4 finds the break at 1, so the line starts at 2 and the indentation is two spaces.
    const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    size_t end = from;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
    return text.substr(from, end - from);
}

// True when nothing but blanks precedes the offset on its line. In "[1, 2]" the 2 is not on its
// own line, because the bracket comes first.
bool OnOwnLine(const std::string& text, size_t offset) {
    const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    return text.find_first_not_of(" \t", from) == offset;
}

}  // namespace

std::optional<DataText> DataText::Parse(std::string text, std::string& error) {
    if (!nlohmann::ordered_json::accept(text)) {
        error = "expected JSON";
        return std::nullopt;
    }
    DataText data;
    data.text_ = std::move(text);
    data.Rescan();
    return data;
}

// Each part is followed by a separator, so {"a", "b"} and {"ab"} give different keys. The root's
// path is empty and so is its key.
std::string DataText::Key(const TextPath& path) {
    std::string key;
    for (const std::string& part : path) key += part + '\x1f';
    return key;
}

// With a key repeated in one object the later value overwrites the earlier span, so edits reach
// the last one.
bool DataText::Rescan() {
    spans_.clear();
    Scanner scanner(text_);
    TextPath path;
    scanner.Value(path, [&](const TextPath& at, size_t begin, size_t end, char kind, std::vector<std::string> keys,
                            size_t count) { spans_[Key(at)] = Span{begin, end, std::move(keys), count, kind}; });
    return true;
}

std::string DataText::ValueText(const TextPath& path) const {
    auto it = spans_.find(Key(path));
    return it == spans_.end() ? std::string() : text_.substr(it->second.begin, it->second.end - it->second.begin);
}

size_t DataText::Count(const TextPath& list) const {
    auto it = spans_.find(Key(list));
    return it == spans_.end() || it->second.kind != '[' ? 0 : it->second.count;
}

// The removed text is copied before it is replaced, as the patch needs it for undoing. The rescan
// clears spans_, so iterators and references into it do not outlive this call. What is inserted
// must leave the text valid JSON.
TextPatch DataText::Splice(size_t offset, size_t length, const std::string& inserted) {
    TextPatch patch{offset, text_.substr(offset, length), inserted};
    text_.replace(offset, length, inserted);
    Rescan();
    return patch;
}

std::optional<TextPatch> DataText::Replace(const TextPath& path, const std::string& valueText) {
    auto it = spans_.find(Key(path));
    if (it == spans_.end()) return std::nullopt;
    const Span span = it->second;
    return Splice(span.begin, span.end - span.begin, valueText);
}

std::optional<TextPatch> DataText::SetMember(const TextPath& object, const std::string& key,
                                             const std::string& valueText) {
    TextPath member = object;
    member.push_back(key);
    if (Has(member)) return Replace(member, valueText);
    auto it = spans_.find(Key(object));
    if (it == spans_.end() || it->second.kind != '{') return std::nullopt;
    const Span span = it->second;
    const std::string entry = nlohmann::json(key).dump() + ": " + valueText;
    // An empty object has no member to follow, so whatever lies between the braces is replaced: "{
    // }" becomes "{"a": 1}".
    if (span.keys.empty()) return Splice(span.begin + 1, span.end - span.begin - 2, entry);
    member.back() = span.keys.back();
    // The new member goes right behind the last value, ahead of any line break before the closing
    // brace.
    return Splice(spans_.at(Key(member)).end, 0, ", " + entry);
}

std::optional<TextPatch> DataText::Append(const TextPath& list, const std::string& valueText) {
    auto it = spans_.find(Key(list));
    if (it == spans_.end() || it->second.kind != '[') return std::nullopt;
    const Span span = it->second;
    if (span.count == 0) return Splice(span.begin + 1, span.end - span.begin - 2, valueText);
    TextPath last = list;
    last.push_back(std::to_string(span.count - 1));
    // The new element copies the layout of the last one: a fresh line with the same indentation,
    // or a comma and a space.
    const Span& previous = spans_.at(Key(last));
    const std::string separator =
        OnOwnLine(text_, previous.begin) ? ",\n" + IndentAt(text_, previous.begin) : std::string(", ");
    return Splice(previous.end, 0, separator + valueText);
}

std::optional<TextPatch> DataText::Remove(const TextPath& list, size_t index) {
    auto it = spans_.find(Key(list));
    if (it == spans_.end() || it->second.kind != '[' || index >= it->second.count) return std::nullopt;
    const Span span = it->second;
    TextPath element = list;
    element.push_back(std::to_string(index));
    const Span target = spans_.at(Key(element));
    // The only element goes together with the blanks around it, which leaves "[]".
    if (span.count == 1) return Splice(span.begin + 1, span.end - span.begin - 2, "");
    if (index > 0) {  // from the end of the one before, taking the comma with it
        element.back() = std::to_string(index - 1);
        const size_t from = spans_.at(Key(element)).end;
        // Removing index 1 from "[1, 2, 3]" cuts ", 2" and leaves "[1, 3]".
        return Splice(from, target.end - from, "");
    }
    // The first element has no comma before it, so the cut runs to the start of the second: "[1,
    // 2, 3]" loses "1, ".
    element.back() = "1";
    const size_t to = spans_.at(Key(element)).begin;
    return Splice(target.begin, to - target.begin, "");
}

bool DataText::Apply(const TextPatch& patch) {
    // The offset is tested first because compare throws when it lies past the end. A mismatch
    // leaves the text untouched.
    if (patch.offset > text_.size() || text_.compare(patch.offset, patch.removed.size(), patch.removed) != 0)
        return false;
    text_.replace(patch.offset, patch.removed.size(), patch.inserted);
    return Rescan();
}

}  // namespace sb::editor
