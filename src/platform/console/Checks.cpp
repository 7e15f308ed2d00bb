/*
 * Decides whether a script's expectation holds, in two ways. A check on present state reads the
 * left side through the path reader, reads the right side as a value, and compares the two. A
 * check on past events gathers the texts recorded by the log, sound player, opened links or
 * simulated ads and looks for a match. The records live in those services, so an event counts
 * until ClearRecorded empties them.
 */
#include "platform/console/Checks.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/packages/AdSimulation.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "platform/services/SoundPlayer.h"

namespace sb::console {
namespace {

// Leaves op untouched when it returns false, so a caller may read op only after true. Whole words
// are compared, so `<` cannot be taken for the start of `<=`.
bool ParseOp(const std::string& text, CompareOp& op) {
    static const std::pair<const char*, CompareOp> ops[] = {
        {"==", CompareOp::Equal},       {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
        {"<=", CompareOp::LessEqual},   {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual}};
    for (const auto& [name, value] : ops)
        if (text == name) {
            op = value;
            return true;
        }
    return false;
}

std::string Join(const std::vector<Word>& words, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i].Text();
    return out;
}

// A trailing * compares just the characters before it: `Lev*` accepts `Level 2` but not `Le`, and
// a lone `*` accepts any text.
bool Matches(const std::string& seen, const std::string& pattern) {
    if (!pattern.empty() && pattern.back() == '*') return seen.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return seen == pattern;
}

}  // namespace

CheckResult EvaluateCheck(const std::vector<Word>& words) {
    CheckResult r;
    r.expected = Join(words);
    if (words.size() == 2 && !words[0].quoted && words[0].head == "scene") {
        const std::string& running = SceneManager::GetActiveScene().name;
        r.actual = "scene " + (running.empty() ? std::string("(none)") : running);
        r.outcome = running == words[1].head ? Outcome::Ok : Outcome::Failed;
        return r;
    }
    Value actual;
    // Index of OP: 1 in `PATH OP VALUE`, 3 after the three words of `count tag TAG`.
    size_t opAt = 1;
    if (words.size() == 5 && IsCount(words)) {
        PathResult read = ReadCount(words);
        // The read's message goes into the field for the actual value, so the report says why
        // there was nothing to compare.
        if (read.outcome != Outcome::Ok) return {read.outcome, r.expected, read.message};
        actual = read.value;
        opAt = 3;
    } else if (words.size() == 3) {
        PathResult read = ReadPath(words[0]);
        if (read.outcome == Outcome::BadScript) return {Outcome::BadScript, r.expected, read.message};
        if (read.outcome == Outcome::Failed) return {Outcome::Failed, r.expected, read.message};
        actual = read.value;
    } else {
        return {Outcome::BadScript, r.expected, "a check is PATH OP VALUE, count tag|spawned|ad NAME OP VALUE or scene NAME"};
    }
    CompareOp op;
    if (!ParseOp(words[opAt].head, op)) return {Outcome::BadScript, r.expected, "unknown comparison " + words[opAt].head};
    // The right side may be a path too, so `"A".position.x < "B".position.x` compares two live
    // values.
    PathResult expected = ParseValue(words[opAt + 1]);
    if (expected.outcome != Outcome::Ok) return {expected.outcome, r.expected, expected.message};
    r.actual = actual.ToText();
    r.outcome = CompareValues(actual, op, expected.value) ? Outcome::Ok : Outcome::Failed;
    return r;
}

Reply ExpectRecorded(const std::vector<Word>& words, bool wanted) {
    if (words.size() != 2) return BadScript("expect [no] log|sound|music|music-stop|link|ad TEXT");
    const std::string& kind = words[0].head;
    const std::string& pattern = words[1].head;
    std::vector<std::string> seen;
    if (kind == "log") {
        seen = Debug::Captured();
    } else if (kind == "sound" || kind == "music" || kind == "music-stop") {
        const auto wantedKind = kind == "sound"   ? SoundEvent::Kind::Sound
                                : kind == "music" ? SoundEvent::Kind::MusicStart
                                                  : SoundEvent::Kind::MusicStop;
        // With no player the list stays empty, so `expect no sound TEXT` holds and `expect sound
        // TEXT` fails.
        if (SoundPlayer* player = SoundPlayer::Instance())
            for (const SoundEvent& e : player->Events())
                if (e.kind == wantedKind) seen.push_back(e.clip);
    } else if (kind == "link") {
        seen = Application::OpenedLinks();
    } else if (kind == "ad") {
        seen = AdSimulation::Shown();
    } else {
        return BadScript("expect " + kind + ": one of log, sound, music, music-stop, link, ad");
    }
    bool found = false;
    for (const std::string& s : seen) found = found || Matches(s, pattern);
    if (found == wanted) return Ok();
    std::string what = (wanted ? "expected " : "expected no ") + kind + " \"" + pattern + "\", got ";
    if (found) return Failed(what + "it");
    std::string recent;
    // Shows the last five at most: with seven records i starts at 2.
    for (size_t i = seen.size() > 5 ? seen.size() - 5 : 0; i < seen.size(); ++i) recent += " \"" + seen[i] + "\"";
    return Failed(what + (seen.empty() ? std::string("none at all") : "only" + recent + (seen.size() > 5 ? " (last 5)" : "")));
}

void ClearRecorded() {
    Debug::ClearCaptured();
    if (SoundPlayer* player = SoundPlayer::Instance()) player->ClearEvents();
    Application::ClearOpenedLinks();
    AdSimulation::ClearShown();
    // `count spawned` reads these, so they start afresh together with the recorded events.
    Templates::ResetSpawnCounts();
}

}  // namespace sb::console
