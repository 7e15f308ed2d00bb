/*
 * Builds the messages RecordFields returns when a value does not fit a record. Each says what was
 * expected, and the ones about a particular key or value quote it, so the fault can be found in
 * the content.
 */
#include "platform/engine/RecordFields.h"

namespace sb::RecordText {

namespace {
std::string Listed(const std::vector<std::string>& members) {
    std::string out;
    // The separator goes in only once there is text before it: time and color give "time, color",
    // and no members give an empty string.
    for (const std::string& name : members) out += (out.empty() ? "" : ", ") + name;
    return out;
}
}  // namespace

std::string Shape(const std::vector<std::string>& members) { return "{ " + Listed(members) + " }"; }

std::string NotARecord(const std::vector<std::string>& members) { return "expected a record " + Shape(members); }

std::string NotAList(const std::vector<std::string>& members) {
    return "expected a list of records " + Shape(members);
}

std::string UnknownKey(const std::vector<std::string>& members, const std::string& key) {
    return "expected one of " + Listed(members) + "; got \"" + key + "\"";
}

std::string MissingKey(const std::vector<std::string>& members, const std::string& key) {
    return "expected \"" + key + "\" (a record gives every one of " + Listed(members) + ")";
}

std::string KeyDoesNotFit(const std::string& key, const Value& got) {
    return "expected a value that fits \"" + key + "\", got " + got.ToText();
}

std::string KeyOutOfRange(const std::string& key, const NumberRange& range, const Value& got) {
    return "expected \"" + key + "\" as " + range.Text() + ", got " + got.ToText();
}

}  // namespace sb::RecordText
