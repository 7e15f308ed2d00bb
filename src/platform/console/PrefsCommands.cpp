/*
 * Changes the preference store from a script and checks what it holds. PrefsCommand clears,
 * deletes or sets keys, and ExpectPref compares one key with an expected type and value. Both take
 * the type as a word from the script, and a key matches only when it was stored under that type.
 * Failure messages get the real content from Stored.
 */
#include "platform/console/PrefsCommands.h"

#include <cmath>

#include "platform/services/PlayerPrefs.h"

namespace sb::console {
namespace {

// Asks for the type first and then calls the matching getter, so a message shows both, such as
// `int 3` where a float was expected.
std::string Stored(const std::string& key) {
    switch (PlayerPrefs::TypeOf(key)) {
        case PrefType::Int: return "int " + std::to_string(PlayerPrefs::GetInt(key));
        case PrefType::Float: return "float " + Value(PlayerPrefs::GetFloat(key)).ToText();
        case PrefType::String: return "string \"" + PlayerPrefs::GetString(key) + "\"";
        case PrefType::None: break;
    }
    return "absent";
}

}  // namespace

Reply PrefsCommand(const std::vector<Word>& a, Host&) {
    if (a.size() == 1 && a[0].head == "clear") {
        PlayerPrefs::DeleteAll();
        return Ok();
    }
    if (a.size() == 2 && a[0].head == "del") {
        PlayerPrefs::DeleteKey(a[1].head);
        return Ok();
    }
    if (a.size() == 4 && a[0].head == "set") {
        const std::string& type = a[1].head;
        const std::string& key = a[2].head;
        PathResult v = ParseValue(a[3]);
        if (v.outcome != Outcome::Ok) return {v.outcome, v.message};
        // An int must be written as one, so `prefs set int K 2.5` is refused, while float takes
        // any number, including a plain 2.
        if (type == "int" && v.value.Is<int>()) PlayerPrefs::SetInt(key, v.value.AsInt());
        else if (type == "float" && v.value.IsNumber()) PlayerPrefs::SetFloat(key, v.value.AsFloat());
        else if (type == "string") PlayerPrefs::SetString(key, a[3].quoted ? a[3].head : v.value.AsString());
        else return BadScript("prefs set " + type + " " + key + ": " + a[3].Text() + " is not a " + type);
        return Ok();
    }
    return BadScript("prefs clear | prefs set int|float|string KEY VALUE | prefs del KEY");
}

Reply ExpectPref(const std::vector<Word>& a) {
    if (a.size() == 2 && a[0].head == "absent") {
        // Absence is tested by key alone, so a key of any type makes this fail.
        if (!PlayerPrefs::HasKey(a[1].head)) return Ok();
        return Failed("expected pref " + a[1].head + " absent, got " + Stored(a[1].head));
    }
    if (a.size() != 3) return BadScript("expect pref int|float|string KEY VALUE | expect pref absent KEY");
    const std::string& type = a[0].head;
    const std::string& key = a[1].head;
    PathResult v = ParseValue(a[2]);
    if (v.outcome != Outcome::Ok) return {v.outcome, v.message};
    // Stays false on a wrong stored type or value, which gives Failed; only an unknown type word
    // is a BadScript.
    bool holds = false;
    if (type == "int") holds = PlayerPrefs::TypeOf(key) == PrefType::Int && v.value.IsNumber() && PlayerPrefs::GetInt(key) == v.value.AsInt();
    else if (type == "float") holds = PlayerPrefs::TypeOf(key) == PrefType::Float && v.value.IsNumber() && std::abs(PlayerPrefs::GetFloat(key) - v.value.AsFloat()) <= 0.001f;
    else if (type == "string") holds = PlayerPrefs::TypeOf(key) == PrefType::String && PlayerPrefs::GetString(key) == (a[2].quoted ? a[2].head : v.value.AsString());
    else return BadScript("expect pref: int, float, string or absent, not " + type);
    if (holds) return Ok();
    return Failed("expected pref " + type + " " + key + " " + a[2].Text() + ", got " + Stored(key));
}

}  // namespace sb::console
