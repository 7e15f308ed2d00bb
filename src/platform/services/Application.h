// What the game asks of the device beyond its scenes: opening a web link, keeping the
// screen awake, and quitting.  Links are checked (http and https only) and remembered, so
// tests and console scripts can see them; in a window they also go to the desktop's opener.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

class Application {
public:
    // Accepts an http:// or https:// link free of spaces and control characters; anything
    // else is refused with a debug-log line and not remembered.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedLinks();
    static void ClearOpenedLinks();
    // Window mode: accepted links are also handed to xdg-open (run directly, no shell).
    static void SetDesktopOpener(bool enabled);
    // How the last link request went, and how many there were (a screen's notice watches it).
    enum class LinkOutcome { None, Opening, NoBrowser, Refused };
    static LinkOutcome LastLinkOutcome();
    static int LinkRequests();

    static void SetScreenNeverSleep(bool neverSleep);
    static bool ScreenNeverSleep();

    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();

    // A fatal content error: data the game cannot run without (a level file that is missing
    // or unreadable) was not there.  Whoever finds it calls FailContent with a line naming
    // the file; the line goes to the log as an error (and so to stderr), the first one is
    // kept, and the runners (headless, window, scripts) stop after the frame and exit 2.
    //   Application::FailContent(path + ": cannot read the level file");
    static void FailContent(std::string_view message);
    static const std::string& ContentFailure();  // empty while there is none
    static void ResetContentFailure();
};

}  // namespace sb
