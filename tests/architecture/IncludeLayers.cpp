/*
 * Reads the layer table, finds which layer holds each source file, and turns the quoted includes
 * of those files into edges between layers and between folders. Both checks walk the files through
 * LayerMap and IncludesOf: one reports includes that the table's uses do not reach, the other
 * gathers folder edges layer by layer and hands them to Circles. An include that resolves to no
 * file of the tree, or to a file outside the layers, is passed over by both. Layers are compared
 * by address, so the vector given to a check must stay unchanged while it runs.
 */
#include "architecture/IncludeLayers.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "support/SourceTree.h"

namespace sb::architecture {
namespace fs = std::filesystem;
namespace {

// Empty parts are dropped, so "a,,b" gives two parts and an empty text gives none. A layer whose
// line has no third column therefore ends up with an empty uses list.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : between) + p;
    return out;
}

struct Include {
    std::string file;  // from the top of the tree
    int line = 0;
    std::string written;   // as the line writes it
    std::string resolved;  // from the top of the tree; empty when it is none of ours
};

// The name between quotes of an `#include "..."` line; empty for any other line.
std::string QuotedInclude(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    // Spaces may stand between the # and the word, as in `#  include "a/B.h"`, so each step skips
    // blanks before it looks at the next token.
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return {};
    const size_t end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

// Where the compiler finds a quoted include: beside the including file, then under src/,
// then from the top of the tree.
std::string Resolve(const fs::path& root, const std::string& file, const std::string& name) {
    // The first base that has the file wins, so the order here decides which file a name stands
    // for when several would match.
    for (const fs::path& base : {(root / file).parent_path(), root / "src", root}) {
        // Normalising folds "../side/Side.h" seen from src/low into src/side/Side.h. Without it
        // the path would still start with src/low/ and be counted in the wrong layer.
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(candidate)) return candidate.lexically_relative(root).generic_string();
    }
    return {};
}

std::vector<Include> IncludesOf(const fs::path& root, const std::string& file) {
    std::vector<Include> out;
    testing::ForEachLine(root, file, [&](int number, const std::string& line) {
        const std::string name = QuotedInclude(line);
        if (!name.empty()) out.push_back({file, number, name, Resolve(root, file, name)});
    });
    return out;
}

// Whether `path` lies in `folder` (both from the top of the tree).
bool Inside(const std::string& path, const std::string& folder) {
    // The slash test keeps src/lowland/X.h out of src/low, and the size test makes sure there is a
    // character at that position to look at.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Holds a reference to the layers and gives out pointers into them, so the vector must outlive the
// map and must not grow while the map is in use.
class LayerMap {
public:
    explicit LayerMap(const std::vector<Layer>& layers) : layers_(layers) {}

    // The layer and folder that hold a path; null when no layer does.
    const Layer* LayerOf(const std::string& path, std::string* folder = nullptr) const {
        // The longest matching folder wins, so a layer may own a folder nested in another layer's.
        // With equal lengths the layer listed first keeps the path. When nothing matches, `folder`
        // is left untouched.
        const Layer* best = nullptr;
        size_t bestLength = 0;
        for (const Layer& layer : layers_)
            for (const std::string& f : layer.folders)
                if (Inside(path, f) && f.size() > bestLength) {
                    best = &layer;
                    bestLength = f.size();
                    if (folder) *folder = f;
                }
        return best;
    }

    // A layer may use itself, the layers it names and, through them, theirs.
    bool MayUse(const Layer& user, const Layer& used) const {
        // The names already visited end the search when layers in the table use each other in a
        // circle. The lambda copies made by any_of all refer to this one set. With top using mid
        // and mid using low, the search from top goes through mid and finds low.
        std::set<std::string> seen;
        std::function<bool(const std::string&)> reaches = [&](const std::string& name) {
            if (name == used.name) return true;
            if (!seen.insert(name).second) return false;
            const Layer* layer = Named(name);
            return layer && std::any_of(layer->uses.begin(), layer->uses.end(), reaches);
        };
        return reaches(user.name);
    }

    std::vector<std::string> SourcesOf(const fs::path& root, const Layer& layer) const {
        std::vector<std::string> files;
        for (const std::string& folder : layer.folders)
            for (const std::string& file : testing::SourceFiles(root, folder))
                if (LayerOf(file) == &layer) files.push_back(file);  // not a layer's folder nested inside
        return files;
    }

private:
    const Layer* Named(const std::string& name) const {
        for (const Layer& layer : layers_)
            if (layer.name == name) return &layer;
        return nullptr;
    }

    const std::vector<Layer>& layers_;
};

// Tarjan's strongly connected components of a graph of folders.
class Circles {
public:
    // The whole search runs here, so Found is complete once the object exists. Starting from every
    // folder not yet numbered covers graphs that fall into separate pieces.
    explicit Circles(const std::map<std::string, std::map<std::string, std::string>>& edges) : edges_(edges) {
        for (const auto& [folder, targets] : edges_)
            if (!index_.count(folder)) Visit(folder);
    }
    const std::vector<std::vector<std::string>>& Found() const { return found_; }

private:
    void Visit(const std::string& folder) {
        // index_ is the order of discovery; low_ sinks to the smallest index found to be reachable
        // among the folders still on the stack.
        index_[folder] = low_[folder] = next_++;
        stack_.push_back(folder);
        onStack_.insert(folder);
        // A folder that is only included from, and includes nothing itself, has no entry of its
        // own in the edges.
        if (auto it = edges_.find(folder); it != edges_.end())
            for (const auto& [target, where] : it->second) {
                if (!index_.count(target)) {
                    Visit(target);
                    low_[folder] = std::min(low_[folder], low_[target]);
                } else if (onStack_.count(target)) {
                    // A numbered folder that has left the stack belongs to a finished component,
                    // so an edge to it must not lower the value here.
                    low_[folder] = std::min(low_[folder], index_[target]);
                }
            }
        // Only the first folder reached in a component keeps low equal to index. For a -> b -> a,
        // a gets 0 and b gets 1; the edge back lowers b to 0, so b stays on the stack until a
        // takes both off.
        if (low_[folder] != index_[folder]) return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack_.back();
            stack_.pop_back();
            onStack_.erase(member);
            component.push_back(member);
        } while (member != folder);
        // A folder alone is no circle; FolderCircles never adds an edge from a folder to itself.
        if (component.size() > 1) {
            // Sorted so that the report does not depend on where the search entered the circle.
            std::sort(component.begin(), component.end());
            found_.push_back(component);
        }
    }

    const std::map<std::string, std::map<std::string, std::string>>& edges_;
    std::map<std::string, int> index_, low_;
    int next_ = 0;
    std::vector<std::string> stack_;
    std::set<std::string> onStack_;
    std::vector<std::vector<std::string>> found_;
};

}  // namespace

std::vector<Layer> ReadLayers(std::istream& table, std::vector<std::string>& errors) {
    std::vector<Layer> layers;
    int number = 0;
    for (std::string line; std::getline(table, line);) {
        // Counted before comments and blank lines are skipped, so the number in an error is the
        // line's place in the table.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::stringstream words(line);
        std::string name, folders, uses, extra;
        words >> name >> folders >> uses >> extra;
        // Words that are missing stay empty: "broken" has no folders, while "x a b c" fills
        // `extra`. Either line is reported and left out, and reading goes on.
        if (folders.empty() || !extra.empty()) {
            errors.push_back("line " + std::to_string(number) + " is not \"NAME FOLDERS [USES]\": " + line);
            continue;
        }
        layers.push_back({name, SplitCommas(folders), SplitCommas(uses)});
    }
    return layers;
}

std::vector<std::string> IncludesAgainstLayers(const fs::path& root, const std::vector<Layer>& layers) {
    const LayerMap map(layers);
    std::vector<std::string> problems;
    for (const Layer& layer : layers)
        for (const std::string& file : map.SourcesOf(root, layer))
            for (const Include& inc : IncludesOf(root, file)) {
                const Layer* target = map.LayerOf(inc.resolved);
                // A null target covers both unresolved includes and files no layer holds. The
                // message below lists only the layer's direct uses, though the test also follows
                // them further.
                if (!target || map.MayUse(layer, *target)) continue;
                problems.push_back(inc.file + ":" + std::to_string(inc.line) + ": layer " + layer.name + " includes \"" +
                                   inc.written + "\" of layer " + target->name + ", which it does not use (" +
                                   layer.name + " uses " + (layer.uses.empty() ? "none" : Join(layer.uses, ", ")) +
                                   ")");
            }
    return problems;
}

std::vector<std::string> FolderCircles(const fs::path& root, const std::vector<Layer>& layers) {
    const LayerMap map(layers);
    std::vector<std::string> problems;
    for (const Layer& layer : layers) {
        // folder -> folder it includes from -> the first include that does
        std::map<std::string, std::map<std::string, std::string>> edges;
        for (const std::string& file : map.SourcesOf(root, layer)) {
            std::string from;
            map.LayerOf(file, &from);
            for (const Include& inc : IncludesOf(root, file)) {
                std::string to;
                // `from` and `to` are folders as the table lists them, so a file deeper down
                // counts for its listed folder, and includes within one listed folder make no
                // edge.
                if (map.LayerOf(inc.resolved, &to) != &layer || to == from) continue;
                // try_emplace keeps the first include found for a pair of folders; later ones do
                // not replace the place shown.
                edges[from].try_emplace(to, inc.file + ":" + std::to_string(inc.line));
            }
        }
        const Circles circles(edges);
        for (const std::vector<std::string>& circle : circles.Found()) {
            std::string message = "folders of layer " + layer.name + " include each other: ";
            // Every member of a circle has an outgoing edge, so the lookup below finds an existing
            // entry. Edges that lead out of the circle are not printed.
            for (const std::string& from : circle)
                for (const auto& [to, where] : edges[from])
                    if (std::find(circle.begin(), circle.end(), to) != circle.end())
                        message += "\n  " + from + " -> " + to + " (" + where + ")";
            problems.push_back(message);
        }
    }
    return problems;
}

}  // namespace sb::architecture
