/*
 * Turns the text of a JSON content file into a DataFile: the parsed tree, plus a table from each
 * container's path to the line it starts on. Text is refused if it is too large, then streamed
 * through an iterator that counts lines and a reader that enforces the depth and number limits;
 * the two share one line counter. Failures are not thrown but logged and added to the file's
 * problems, with the tree left unset. Code that later walks the tree can complain by path and have
 * the line looked up. ReadVec3 and ReadValue then convert single nodes into engine values.
 */
#include "scenes/DataFile.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/services/BoundedFile.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {

using json = DataJson;

// Limits a content file is read within: a city is a few hundred entries, positions are
// metres, and nothing in the format nests more than a handful of levels.
constexpr size_t kMaxDepth = 32;
// Also keeps every accepted whole number within a 32-bit int, which ReadValue relies on when it
// reads integers as int.
constexpr double kMaxMagnitude = 1e9;

// Walks the text for the JSON parser and counts the line breaks it has passed, so the
// reader knows the line of each object as it starts.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* begin;
    const char* at;
    // Shared by all copies of the iterator, so the count survives the parser copying it.
    int* line;

    reference operator*() const { return *at; }
    // The line is that of the last character read but one: the parser reads one past a
    // number before it hands the number over.
    LineCountingIterator& operator++() {
        // A line break is counted one step late, on passing the character after it. In "5\n" the
        // parser must read the break to end the number, yet the line is still 1 when the 5 is
        // reported. The test against begin avoids reading before the text.
        if (at != begin && at[-1] == '\n') ++*line;
        ++at;
        return *this;
    }
    LineCountingIterator operator++(int) {
        LineCountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
};

// Builds the document like the library's own reader, but within the limits above, with
// the line of every container kept by its path ("levels[2].objects[4]") and the first
// error kept with its line instead of thrown.
class BoundedReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off the base class's exceptions, so errors come back as a false result. The
    // methods below hide the base's rather than override them; they are reached because sax_parse
    // is a template on the reader's own type.
    BoundedReader(json& root, const std::string& text, const int& line)
        : json_sax_dom_parser(root, false), text_(text), line_(line) {}

    bool number_integer(number_integer_t v) { return InRange(static_cast<double>(v)) && Value() && json_sax_dom_parser::number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return InRange(static_cast<double>(v)) && Value() && json_sax_dom_parser::number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return InRange(v) && Value() && json_sax_dom_parser::number_float(v, s); }
    bool null() { return Value() && json_sax_dom_parser::null(); }
    bool boolean(bool v) { return Value() && json_sax_dom_parser::boolean(v); }
    bool string(string_t& v) { return Value() && json_sax_dom_parser::string(v); }
    bool binary(binary_t& v) { return Value() && json_sax_dom_parser::binary(v); }
    bool key(string_t& k) {
        // Remembered before the value arrives, because ChildPath needs it if that value is an
        // object or a list.
        if (!frames_.empty()) frames_.back().key = k;
        return json_sax_dom_parser::key(k);
    }
    bool start_object(std::size_t n) { return Open(false) && json_sax_dom_parser::start_object(n); }
    bool start_array(std::size_t n) { return Open(true) && json_sax_dom_parser::start_array(n); }
    bool end_object() {
        frames_.pop_back();
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        frames_.pop_back();
        return json_sax_dom_parser::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
        if (error_.empty()) {
            Fail(ex.what());
            // The position counts characters read and can pass the end of the text when the input
            // stops early, hence the clamp. The line is recounted from the text here, replacing
            // the one Fail took from the running counter.
            const auto end = text_.begin() + static_cast<std::ptrdiff_t>(std::min(position, text_.size()));
            errorLine_ = 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
        }
        return false;
    }

    const std::string& error() const { return error_; }
    int errorLine() const { return errorLine_; }
    const std::unordered_map<std::string, int>& lines() const { return lines_; }

private:
    // One open container; count is the index its next element gets if it is a list, key the last
    // key seen if it is an object.
    struct Frame {
        std::string path;
        bool array;
        size_t count = 0;
        std::string key;
    };

    bool Fail(std::string why) {
        error_ = std::move(why);
        errorLine_ = line_;
        return false;
    }
    bool InRange(double v) {
        if (std::isfinite(v) && std::fabs(v) <= kMaxMagnitude) return true;
        return Fail("a number outside -1e9 to 1e9");
    }
    // The path of the value that starts now, counting it in its list.
    std::string ChildPath() {
        if (frames_.empty()) return "";
        Frame& parent = frames_.back();
        if (parent.array) return parent.path + "[" + std::to_string(parent.count++) + "]";
        return parent.path.empty() ? parent.key : parent.path + "." + parent.key;
    }
    bool Value() {
        // Plain values get no line of their own but still take up an index: in [7, {}] the
        // object's path must be "[1]".
        if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
        return true;
    }
    bool Open(bool array) {
        // The 32nd nested container is accepted and the 33rd refused, which also bounds
        // ReadValue's recursion over a parsed file.
        if (frames_.size() >= kMaxDepth)
            return Fail("lists and objects nested deeper than " + std::to_string(kMaxDepth));
        std::string path = ChildPath();
        lines_.emplace(path, line_);
        frames_.push_back({std::move(path), array, 0, {}});
        return true;
    }

    const std::string& text_;
    const int& line_;
    std::vector<Frame> frames_;
    std::unordered_map<std::string, int> lines_;
    std::string error_;
    int errorLine_ = 0;
};

}  // namespace

int DataFile::LineOf(const std::string& where) const {
    auto it = lines.find(where);
    return it == lines.end() ? 1 : it->second;
}

void DataFile::Complain(const std::string& where, const std::string& what) { ComplainAt(LineOf(where), where, what); }

void DataFile::ComplainAt(int line, const std::string& where, const std::string& what) {
    std::string message = file + ":" + std::to_string(line) + ": " + where + ": " + what;
    Debug::Error(message);
    problems.push_back(std::move(message));
}

DataFile ParseDataFile(const std::string& text, const std::string& file) {
    DataFile data;
    data.file = file;
    if (text.size() > kMaxDataFileBytes) {
        data.ComplainAt(1, "file", "expected at most " + ByteSizeText(kMaxDataFileBytes));
        return data;
    }
    int line = 1;
    json root;
    BoundedReader reader(root, text, line);
    const LineCountingIterator first{text.data(), text.data(), &line};
    const LineCountingIterator last{text.data(), text.data() + text.size(), &line};
    // The parse stops at the first false from the reader, so the error reported is the first one
    // met.
    if (!json::sax_parse(first, last, &reader) || !reader.error().empty()) {
        data.ComplainAt(reader.errorLine(), "file", "expected JSON (" + reader.error() + ")");
        return data;
    }
    data.root = std::move(root);
    data.lines = reader.lines();
    return data;
}

DataFile ReadDataFile(const std::string& path, const std::string& what) {
    BoundedRead read = ReadBoundedFile(path, kMaxDataFileBytes);
    if (!read.text) {
        DataFile data;
        data.file = path;
        data.ComplainAt(1, "file", "expected a readable " + what + " (" + read.error + ")");
        return data;
    }
    return ParseDataFile(*read.text, path);
}

// Leaves out untouched unless v is a list of exactly three numbers.
bool ReadVec3(const json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const json& n : v)
        if (!n.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// The order of the tests matters: integers also count as numbers, so 2 becomes an int and 2.0 a
// float, and three numbers are taken as a vector before lists are tried. Thus [1, 2, 3] is a vec3
// while [1, 2] is a list of two ints. A null is refused, and one refused item fails everything
// around it, leaving the caller's out unchanged.
bool ReadValue(const json& v, Value& out) {
    if (v.is_boolean()) out = Value(v.get<bool>());
    else if (v.is_number_integer()) out = Value(v.get<int>());
    else if (v.is_number()) out = Value(v.get<float>());
    else if (v.is_string()) out = Value(v.get<std::string>());
    else if (glm::vec3 p; ReadVec3(v, p)) out = Value(p);
    else if (v.is_array()) {
        Value::List items;
        for (const json& item : v) {
            if (!ReadValue(item, items.emplace_back())) return false;
        }
        out = Value(std::move(items));
    } else if (v.is_object()) {
        Value::Record record;
        for (auto& [key, item] : v.items()) {
            Value read;
            if (!ReadValue(item, read)) return false;
            record.With(key, std::move(read));
        }
        out = Value(std::move(record));
    } else {
        return false;
    }
    return true;
}

}  // namespace sb
