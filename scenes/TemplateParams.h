// The parameters of a template: the template declares them with their defaults
// ("params": {"level": 1, "x": 0}) and an instance gives its own values
// ("params": {"level": 7}).  In the strings of a node's name, settings and children,
// "$level" alone stands for the value itself (a number stays a number, so it fits a
// number field) and "${level}" inside text for its text ("Level${level}Best", a caption
// "${level}").  A "$" not followed by a parameter's name ("$100") is plain text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenes/ObjectNode.h"

namespace sb::TemplateParams {

// Replaces every use of `params` in the node's name, its settings, its children's names and
// settings and the values its children give their own templates; the node's own "params" are
// left alone (they are what it gives, not what it uses).  Uses of other names stay as written.
void Apply(ObjectNode& node, const FieldSettings& params);

// A use of a parameter that `declared` does not name, for the message that refuses it.
struct Use {
    std::string name;
    std::string where;
    int line = 1;
};
std::optional<Use> FirstUnknownUse(const ObjectNode& node, const FieldSettings& declared);

// `declared` with the values `given` changes; a given name the template does not declare is
// reported through `refuse` with its setting and left out.
FieldSettings Merge(const FieldSettings& declared, const FieldSettings& given,
                    const std::function<void(const FieldSetting&)>& refuse);

std::string Names(const FieldSettings& params);  // "level, x, y", for messages

// What the instance being made gives its template, for the template builder to take while
// this lives.  A builder that never takes them (a template made in code) leaves them unused.
class Given {
public:
    Given(const FieldSettings& params, const NodeSource& source);
    ~Given();
    Given(const Given&) = delete;
    Given& operator=(const Given&) = delete;
    bool Taken() const { return taken_; }

    // The values given to the template being built now, and where they were written; null
    // when none (a template nested inside another is built with its own).
    static const Given* Take();
    const FieldSettings& params() const { return params_; }
    const NodeSource& source() const { return source_; }

private:
    const FieldSettings& params_;
    const NodeSource& source_;
    Given* outer_;
    bool taken_ = false;
};

}  // namespace sb::TemplateParams
