// Link checking and the desktop opener, plus the screen-awake and quit flags.  The opener
// runs xdg-open with the link as its one argument, never through a shell, and is not waited
// for: finished openers are reaped on later calls so none is left as a zombie.
#include "platform/services/Application.h"

#include "platform/services/DebugLog.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace sb {
namespace {

struct ApplicationState {
    std::vector<std::string> openedLinks;
    std::vector<pid_t> runningOpeners;
    bool desktopOpener = false;
    Application::LinkOutcome lastLink = Application::LinkOutcome::None;
    int linkRequests = 0;
    bool screenNeverSleep = false;
    bool quitRequested = false;
    std::string contentFailure;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// Every ASCII whitespace character is a space or a control character.
bool IsSpaceOrControl(char c) { return c == ' ' || IsControl(c); }

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) rest = url.substr(8);
    else if (url.starts_with("http://")) rest = url.substr(7);
    else return false;
    return !rest.empty() && std::none_of(url.begin(), url.end(), IsSpaceOrControl);
}

// A refused link may hold line breaks or terminal escapes; the log shows them as \xNN.
std::string Printable(std::string_view text) {
    std::string shown;
    for (char c : text) {
        if (IsControl(c)) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

void ReapFinishedOpeners() {
    std::vector<pid_t>& running = State().runningOpeners;
    std::erase_if(running, [](pid_t pid) {
        int status = 0;
        // A child already reaped elsewhere (SIGCHLD ignored) reports ECHILD: it is gone too.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool StartDesktopOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        Debug::Warn("Could not start xdg-open for " + url + ": " + std::strerror(error));
        return false;
    }
    State().runningOpeners.push_back(pid);
    return true;
}

}  // namespace

void Application::OpenURL(std::string_view url) {
    ReapFinishedOpeners();
    ApplicationState& s = State();
    ++s.linkRequests;
    if (!IsWebLink(url)) {
        Debug::Log("Refused to open link: " + Printable(url));
        s.lastLink = LinkOutcome::Refused;
        return;
    }
    s.openedLinks.emplace_back(url);
    const bool opening = s.desktopOpener && StartDesktopOpener(s.openedLinks.back());
    s.lastLink = opening ? LinkOutcome::Opening : LinkOutcome::NoBrowser;
}

Application::LinkOutcome Application::LastLinkOutcome() { return State().lastLink; }
int Application::LinkRequests() { return State().linkRequests; }

const std::vector<std::string>& Application::OpenedLinks() { return State().openedLinks; }
void Application::ClearOpenedLinks() { State().openedLinks.clear(); }
void Application::SetDesktopOpener(bool enabled) { State().desktopOpener = enabled; }

void Application::SetScreenNeverSleep(bool neverSleep) { State().screenNeverSleep = neverSleep; }
bool Application::ScreenNeverSleep() { return State().screenNeverSleep; }

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ResetQuit() { State().quitRequested = false; }

void Application::FailContent(std::string_view message) {
    Debug::Error(message);
    if (State().contentFailure.empty()) State().contentFailure = message;
}
const std::string& Application::ContentFailure() { return State().contentFailure; }
void Application::ResetContentFailure() { State().contentFailure.clear(); }

}  // namespace sb
