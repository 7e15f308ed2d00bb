// What a playing simulated video looks like: a dark screen over everything
// with its title, a countdown and a skip button.  It takes every press while
// the video plays, so nothing under it (the button that asked for the video,
// the pause button) can be pressed; the skip button ends the video skipped.
// The video itself, its length and the game's suspension belong to the ad
// simulation; the overlay only shows them, headless and in the window alike.
#pragma once

#include <string_view>

#include "platform/engine/Binding.h"

namespace sb {

class Text;

class VideoOverlay : public Behaviour {
    SB_TYPE(VideoOverlay, Behaviour)
public:
    static constexpr float kLength = 5;  // seconds a video plays in the window

    // Makes playing videos show on an overlay from now on.
    static void Install();

    void Skip();

    static void Bind(TypeBuilder<VideoOverlay>& t);

private:
    static void Open(std::string_view title);
    static void ShowLeft(float seconds);
    static void Close();

    static inline Ref<VideoOverlay> showing_;
    Ref<Text> countdown_;
    int shownSeconds_ = -1;
};

}  // namespace sb
