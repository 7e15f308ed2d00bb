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
};

}  // namespace sb
