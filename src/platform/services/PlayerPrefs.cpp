// The preference store: the in-memory index that answers reads; writes committed at once,
// or queued behind another program's lock and retried off the frame; a second copy of the
// game waiting for the store and taking it over; and what the end of the game says about
// changes that could not be saved.  The file itself is PrefsFile.
#include "platform/services/PlayerPrefs.h"

#include "platform/services/DebugLog.h"
#include "platform/services/KeptChanges.h"
#include "platform/services/PrefValue.h"
#include "platform/services/PrefsFile.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace sb {
namespace {

namespace fs = std::filesystem;

using namespace prefsfile;

constexpr const char* kMemoryPath = ":memory:";
// A queued write is retried off the frame this often, until it is saved or the game ends.
constexpr auto kRetryPause = std::chrono::milliseconds(20);
// A second copy of the game looks this often whether the first one has let the store go.
constexpr auto kCopyLookPause = std::chrono::milliseconds(100);

// The store as a second copy finds it once the first has let it go: opened, with this
// copy's changes already saved on top, waiting for the game's thread to take it.
struct Takeover {
    Connection file;
    CopyLock lock;
    PrefIndex values;
    size_t changesSaved = 0;
};

struct StoreState {
    Connection file;  // no db: values live only in memory
    std::string path = kMemoryPath;
    PrefIndex values;
    // While a stand-in runs: the player's values, and writes skip the file.
    std::optional<PrefIndex> setAside;
    CopyLock copyLock;
    // A second copy of the game: the store it waits for (set before the watcher starts).
    std::string awaitedPath;
    // Shared with the retry and watcher threads: the queue, the connection while the
    // retrier runs, and a second copy's changes.
    std::mutex mutex;
    std::condition_variable wake;  // ends a thread's pause when the store closes
    bool stopping = false;
    std::deque<PendingWrite> queue;
    std::string lastFailure;            // why the queue's first write waits
    std::vector<std::string> failures;  // found by the retry thread, logged by the game's
    KeptChanges kept;
    std::optional<Takeover> takeover;
    std::atomic<bool> takeoverReady{false};
    std::thread retrier;
    std::thread watcher;
    ~StoreState();
};

StoreState& State() {
    static StoreState state;
    return state;
}

// ---- Reads and writes ----------------------------------------------------------------

std::string UnsavedLine(const std::string& path, const std::string& change, const std::string& failure) {
    return "Preference store " + path + " could not save " + change + " (" + failure + "); it is kept in memory";
}

std::string Joined(const std::vector<std::string>& phrases) {
    std::string text;
    for (const std::string& phrase : phrases) text += (text.empty() ? "" : ", ") + phrase;
    return text;
}

// The player's values: set aside while a stand-in store is in use.
PrefIndex& PlayerValues(StoreState& s) { return s.setAside ? *s.setAside : s.values; }

// Off the frame: retries queued writes in order until each is saved or the store closes.
void RetryQueuedWrites() {
    StoreState& s = State();
    std::unique_lock<std::mutex> hold(s.mutex);
    while (!s.stopping && !s.queue.empty() && s.file.db) {
        const PendingWrite& front = s.queue.front();
        std::string failure;
        const int rc = TryWrite(s.file, front, failure);
        if (IsBusy(rc)) {
            s.lastFailure = failure;
            s.wake.wait_for(hold, kRetryPause, [&] { return s.stopping; });
            continue;
        }
        if (rc != SQLITE_DONE) s.failures.push_back(UnsavedLine(s.path, front.change, failure));
        s.queue.pop_front();
    }
}

// Reports what the retry thread gave up on; the log belongs to the game's thread.
void ReportFailures(StoreState& s) {
    std::vector<std::string> failures;
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        failures.swap(s.failures);
    }
    for (const std::string& line : failures) Debug::Error(line);
}

// A write commits at once when it can, so a killed game loses nothing it wrote.  One that
// meets another program's lock (or comes after one that did) waits in the queue, retried
// in order off the frame; the game never stalls on the file.
void Write(PendingWrite w) {
    StoreState& s = State();
    ReportFailures(s);
    if (!s.file.db) return;
    std::unique_lock<std::mutex> hold(s.mutex);
    if (s.queue.empty()) {
        std::string failure;
        const int rc = TryWrite(s.file, w, failure);
        if (rc == SQLITE_DONE) return;
        if (!IsBusy(rc)) {
            hold.unlock();
            Debug::Error(UnsavedLine(s.path, w.change, failure));
            return;
        }
        s.lastFailure = failure;
    }
    s.queue.push_back(std::move(w));
    if (s.queue.size() > 1) return;  // the thread at work takes it in turn
    hold.unlock();
    if (s.retrier.joinable()) s.retrier.join();
    s.retrier = std::thread(RetryQueuedWrites);
}

// Off the frame, in a second copy of the game: once the first copy has let the store go,
// opens it and saves this copy's changes on top of what it holds, in one transaction.
bool TakeOver(StoreState& s) {
    Takeover t;
    if (!TakeCopyLock(s.awaitedPath, t.lock)) return false;
    Loaded loaded;
    std::string failure;
    if (OpenFile(s.awaitedPath, t.file, loaded, failure) != SQLITE_OK) {
        std::lock_guard<std::mutex> hold(s.mutex);
        s.lastFailure = failure;
        return false;
    }
    std::lock_guard<std::mutex> hold(s.mutex);
    const std::vector<std::string> changed = s.kept.ApplyTo(loaded.values);
    const std::vector<PendingWrite> writes = WritesFor(loaded.values, changed, s.kept.RemovesAll());
    if (WriteTogether(t.file, writes, failure) != SQLITE_DONE) {
        s.lastFailure = failure;
        return false;
    }
    t.values = std::move(loaded.values);  // what was found unreadable was said at the start
    t.changesSaved = writes.size();
    s.kept.Clear();
    s.takeover = std::move(t);
    s.takeoverReady.store(true, std::memory_order_release);
    return true;
}

// The watcher thread of a second copy of the game.
void WaitForTheOtherCopy() {
    StoreState& s = State();
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(s.mutex);
            if (s.wake.wait_for(hold, kCopyLookPause, [&] { return s.stopping; })) return;
        }
        if (TakeOver(s)) return;
    }
}

void ReportNotes(const std::string& path, const std::vector<std::string>& notes) {
    for (const std::string& note : notes) Debug::Warn("Preference store " + path + ": " + note);
}

// On the game's thread: the store the watcher opened becomes this copy's, and what the
// game changed since the watcher saved is written after it.
void AdoptTakeover(StoreState& s) {
    if (s.watcher.joinable()) s.watcher.join();
    Takeover t;
    std::vector<PendingWrite> later;
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        t = std::move(*s.takeover);
        s.takeover.reset();
        s.takeoverReady.store(false, std::memory_order_relaxed);
        later = WritesFor(t.values, s.kept.ApplyTo(t.values), s.kept.RemovesAll());
        s.kept.Clear();
    }
    s.file = std::move(t.file);
    s.copyLock = std::move(t.lock);
    s.path = std::exchange(s.awaitedPath, "");
    PlayerValues(s) = std::move(t.values);
    Debug::Info("Preference store " + s.path + " is free again: this copy saves to it now, and added the " +
                std::to_string(t.changesSaved + later.size()) + " changes it made meanwhile to what it held");
    for (PendingWrite& w : later) Write(std::move(w));
}

// Every use of the store goes through here, so a takeover is seen at the next one.
StoreState& Current() {
    StoreState& s = State();
    if (s.takeoverReady.load(std::memory_order_acquire)) AdoptTakeover(s);
    return s;
}

void StopThreads(StoreState& s) {
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
    if (s.retrier.joinable()) s.retrier.join();
    if (s.watcher.joinable()) s.watcher.join();
    std::lock_guard<std::mutex> hold(s.mutex);
    s.stopping = false;
}

StoreState::~StoreState() {
    // A game that ends without closing the store (a fatal error) still ends its threads.
    StopThreads(*this);
    if (!queue.empty() || !kept.Empty())
        std::fprintf(stderr, "error: Preference store %s: the game ended before its last changes were saved\n",
                     file.db ? path.c_str() : awaitedPath.c_str());
}

bool HasUnsaved(StoreState& s) {
    std::lock_guard<std::mutex> hold(s.mutex);
    return !s.queue.empty() || !s.kept.Empty() || s.takeover;
}

// The queue's changes as the game shows them, one phrase per key.
std::vector<std::string> DescribeQueue(const std::deque<PendingWrite>& queue, const PrefIndex& shown) {
    std::vector<std::string> phrases, keys;
    for (const PendingWrite& w : queue) {
        if (w.kind == PendingWrite::Kind::RemoveAll) phrases.push_back(w.change);
        else if (std::find(keys.begin(), keys.end(), w.key) == keys.end()) keys.push_back(w.key);
    }
    for (const std::string& key : keys) {
        auto it = shown.find(key);
        phrases.push_back(it == shown.end() ? "the removal of " + Quoted(key) : Quoted(key) + " = " + ValueText(it->second));
    }
    return phrases;
}

// Says what did not reach the file, and forgets it.
void ReportUnsaved(StoreState& s) {
    std::vector<std::string> phrases;
    std::string why;
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        if (!s.queue.empty()) {
            phrases = DescribeQueue(s.queue, PlayerValues(s));
            why = s.lastFailure.empty() ? "locked by another program" : s.lastFailure;
        }
        if (!s.kept.Empty()) {
            for (std::string& phrase : s.kept.Describe(PlayerValues(s))) phrases.push_back(std::move(phrase));
            why += std::string(why.empty() ? "" : "; ") + "in use by another copy of the game";
        }
        s.queue.clear();
        s.kept.Clear();
    }
    if (phrases.empty()) return;
    Debug::Error("Preference store " + (s.file.db ? s.path : s.awaitedPath) + " could not save before the game ended (" +
                 why + "): " + Joined(phrases) + ". The file keeps what it held before; these changes are lost");
}

std::string SecondsText(std::chrono::milliseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(duration.count()) / 1000.0);
    return text;
}

// At the end: waits up to `wait` for queued writes (and a second copy's takeover), then
// says what could not be saved.
void FinishWriting(StoreState& s, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    bool told = false;
    while (HasUnsaved(s) && std::chrono::steady_clock::now() < deadline) {
        if (s.takeoverReady.load(std::memory_order_acquire)) {
            AdoptTakeover(s);
            continue;
        }
        if (!told)
            Debug::Warn("Preference store " + (s.file.db ? s.path + " is locked by another program"
                                                         : s.awaitedPath + " is in use by another copy of the game") +
                        "; waiting up to " + SecondsText(wait) + " to save the last changes");
        told = true;
        std::this_thread::sleep_for(kRetryPause);
    }
    StopThreads(s);
    if (s.takeoverReady.load(std::memory_order_acquire)) {
        AdoptTakeover(s);  // saved as the watcher was told to stop
        StopThreads(s);
    }
    ReportFailures(s);
    ReportUnsaved(s);
    s.awaitedPath.clear();
}

// Whether a change goes to the file: not while a stand-in store is in use.
bool WritesToFile(const StoreState& s) { return s.file.db && !s.setAside; }
// Whether a change is kept for the store another copy of the game holds.
bool KeepsForLater(const StoreState& s) { return !s.awaitedPath.empty() && !s.setAside; }

template <typename Change>
void Keep(StoreState& s, Change change) {
    std::lock_guard<std::mutex> hold(s.mutex);
    change(s.kept);
}

// `added`: the change adds this much to a count, which a second copy keeps as an amount.
void Put(std::string_view key, PrefValue value, std::optional<int32_t> added = std::nullopt) {
    StoreState& s = Current();
    if (WritesToFile(s)) Write(SaveOf(key, value));
    else if (KeepsForLater(s)) Keep(s, [&](KeptChanges& kept) { added ? kept.Add(key, *added) : kept.Set(key, value); });
    s.values.insert_or_assign(std::string(key), std::move(value));
}

template <typename T>
const T* Find(std::string_view key) {
    const PrefIndex& values = Current().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;  // the XDG rules say to ignore a relative value
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::string(home) + "/.local/share";
}

// A second copy of the game: shows the store's values and keeps its own changes until
// the first copy lets the store go.
void WaitForStore(StoreState& s, const std::string& path) {
    Loaded loaded;
    const bool shown = LoadReadOnly(path, loaded);
    s.values = std::move(loaded.values);
    ReportNotes(path, loaded.notes);
    Debug::Warn("Preference store " + path + " is in use by another copy of the game; this copy " +
                (shown ? "shows its values, " : "") +
                "keeps its own changes and adds them to the store as soon as the other copy ends");
    s.awaitedPath = path;
    s.watcher = std::thread(WaitForTheOtherCopy);
}

}  // namespace

// ---- PlayerPrefs ---------------------------------------------------------------------

void PlayerPrefs::Open(const std::string& path) {
    Close();
    if (path == kMemoryPath) return;
    // A file-size limit must fail the write (and be logged), not end the game.
    signal(SIGXFSZ, SIG_IGN);
    StoreState& s = State();
    std::string reason = "no path given";
    int rc = SQLITE_CANTOPEN;
    Loaded loaded;
    if (!path.empty() && CreateParentFolder(path, reason)) {
        if (!TakeCopyLock(path, s.copyLock)) {
            WaitForStore(s, path);
            return;
        }
        rc = OpenWithRetries(path, s.file, loaded, reason);
    }
    if (IsUnreadable(rc)) {
        std::string movedTo;
        if (MoveAside(path, movedTo, reason)) {
            Debug::Warn("Preference store " + path + " was unreadable; moved it to " + movedTo +
                       " and started a fresh one");
            rc = OpenWithRetries(path, s.file, loaded, reason);
        }
    }
    if (rc == SQLITE_OK) {
        s.path = path;
    } else if (!IsUnreadable(rc) && LoadReadOnly(path, loaded)) {
        Debug::Error("Preference store " + path + " cannot be written (" + reason +
                     "); loaded its values, and this session's changes are kept in memory only");
    } else {
        Debug::Warn("Preference store " + path + " could not be opened (" + reason +
                   "); keeping preferences in memory");
    }
    s.values = std::move(loaded.values);
    ReportNotes(path, loaded.notes);
}

void PlayerPrefs::Close(std::chrono::milliseconds waitForWrites) {
    EndStandIn();
    StoreState& s = State();
    FinishWriting(s, waitForWrites);
    s.file = Connection{};
    s.copyLock.Release();
    s.path = kMemoryPath;
    s.values.clear();
}

size_t PlayerPrefs::QueuedWrites() {
    StoreState& s = Current();
    std::lock_guard<std::mutex> hold(s.mutex);
    return s.queue.size();
}

std::string PlayerPrefs::Path() { return Current().path; }

std::string PlayerPrefs::DefaultPath() {
    const fs::path folder = fs::path(DataHome()) / "silverback";
    std::error_code error;  // a folder that cannot be made is reported when the store opens
    fs::create_directories(folder, error);
    return (folder / "prefs.db").string();
}

bool PlayerPrefs::HasKey(std::string_view key) { return Current().values.contains(key); }

PrefType PlayerPrefs::TypeOf(std::string_view key) {
    const PrefIndex& values = Current().values;
    auto it = values.find(key);
    return it == values.end() ? PrefType::None : TypeOfValue(it->second);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

int32_t PlayerPrefs::AddInt(std::string_view key, int32_t amount) {
    const int32_t before = GetInt(key);
    const auto count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{before} + amount, std::numeric_limits<int32_t>::min(),
                                                                std::numeric_limits<int32_t>::max()));
    Put(key, count, count - before);
    return count;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    StoreState& s = Current();
    if (WritesToFile(s)) Write(RemovalOf(key));
    else if (KeepsForLater(s)) Keep(s, [&](KeptChanges& kept) { kept.Remove(key); });
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    StoreState& s = Current();
    if (WritesToFile(s)) Write(RemovalOfAll());
    else if (KeepsForLater(s)) Keep(s, [](KeptChanges& kept) { kept.RemoveAll(); });
    s.values.clear();
}

std::vector<std::string> PlayerPrefs::Keys() {
    const PrefIndex& values = Current().values;
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void PlayerPrefs::BeginStandIn() {
    StoreState& s = Current();
    if (s.setAside) {
        Debug::Warn("PlayerPrefs::BeginStandIn: a stand-in store is already in use; it goes on");
        return;
    }
    s.setAside.emplace();
    s.setAside->swap(s.values);
}

void PlayerPrefs::EndStandIn() {
    StoreState& s = Current();
    if (!s.setAside) return;
    s.values.swap(*s.setAside);
    s.setAside.reset();
}

bool PlayerPrefs::InStandIn() { return State().setAside.has_value(); }

}  // namespace sb
