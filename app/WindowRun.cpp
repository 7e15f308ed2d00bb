/*
 * Runs the game in a window, from opening it to the exit code. RunInWindow builds the window and a
 * WindowLoop, starts the sound, then hands the loop's Frame to whichever runner the options pick:
 * a replay, a script, the attract run or ordinary play. Frame takes the events first, then brings
 * the display settings up to date, steps the game through Rewatch, draws and swaps. Device input
 * reaches the game only through replay::InputFeed, and is held back while a replay plays or a
 * level is watched again. Init must succeed before the first Frame, because drawing uses the
 * editor it creates.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "ads/VideoOverlay.h"
#include "app/DevConsole.h"
#include "app/Display.h"
#include "app/HeadlessRun.h"
#include "app/KeyBindings.h"
#include "app/PerformanceOverlay.h"
#include "app/QuietAudio.h"
#include "app/ReplayRun.h"
#include "app/AdBanner.h"
#include "app/RecordingBadge.h"
#include "app/SessionRecording.h"
#include "app/WatchingBanner.h"
#include "common/SceneNames.h"
#include "editor/window/EditorWindow.h"
#include "platform/audio/GameAudio.h"
#include "platform/console/ScriptRunner.h"
#include "platform/drawing/SceneDrawer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/packages/AdSimulation.h"
#include "platform/packages/BloodScreen.h"
#include "platform/packages/CameraShake.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/replay/InputFeed.h"
#include "platform/replay/Rewatch.h"
#include "platform/services/Application.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "platform/services/DisplayOptions.h"
#include "progress/PlayerSettings.h"

namespace sb {
namespace {

// Low shares the final return, so a value outside the enum also gets low shadows.
render::ShadowQuality ShadowQualityOf(DisplayOptions::Shadows shadows) {
    switch (shadows) {
        case DisplayOptions::Shadows::Off: return render::ShadowQuality::Off;
        case DisplayOptions::Shadows::High: return render::ShadowQuality::High;
        case DisplayOptions::Shadows::Low: break;
    }
    return render::ShadowQuality::Low;
}

class WindowLoop {
public:
    // The clock starts here, so the first frame's real time also counts whatever start-up lies
    // between construction and that frame.
    explicit WindowLoop(render::Window& window) : window_(window), last_(SDL_GetTicks64()) {}
    // The filter captures `this` and uses editor_, while the window outlives the loop. It has to
    // go before the members are destroyed.
    ~WindowLoop() { window_.SetRawEventFilter(nullptr); }
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    bool Init(const CommandLine& options) {
        // `--shadows` holds for this run over the stored setting, until the player picks another.
        if (options.shadows)
            if (const auto chosen = DisplayOptions::ShadowsFromName(*options.shadows)) DisplayOptions::SetShadows(*chosen);
        // shadows_ is still empty, so this first call always hands a quality to the renderer, and
        // does so before the renderer's Init.
        FollowDisplayOptions();
        if (!renderer_.Init(DataPaths::Font())) {
            Debug::Error("cannot draw: " + renderer_.LastError());
            return false;
        }
        editor_ = std::make_unique<editor::EditorWindow>(window_);
        window_.SetRawEventFilter([this](const SDL_Event& event) { return editor_->TakeEvent(event); });
        return true;
    }

    // One frame of real time: events, the game, the picture.  False once the window closes.
    bool Frame(float fixedDelta = 0) {
        if (!PollEvents()) return false;
        FollowDisplayOptions();
        const std::uint64_t now = SDL_GetTicks64();
        const float real = static_cast<float>(now - last_) / 1000.0f;
        // A positive fixedDelta replaces the measured time for the game only. A script's frame
        // that really took 40 ms still advances the game by 1/60 s, while the overlay records
        // 0.040 s.
        const float dt = fixedDelta > 0 ? fixedDelta : real;
        last_ = now;
        // StepSeconds is read before and after, and the difference is this frame's share of
        // physics time.
        const double physicsBefore = PhysicsSystem::Get().StepSeconds();
        replay::Rewatch::Get().Frame(dt);
        Draw();
        window_.Swap();
        overlay_.Record(real, renderer_.Stats(), PhysicsSystem::Get().StepSeconds() - physicsBefore);
        return !Application::QuitRequested() && Application::ContentFailure().empty();
    }

    // While a replay plays, the devices play no part: only closing the window and
    // the overlay are heard (and, while a level is watched again, its two keys).
    void SetPlayingBack(bool playingBack) { playingBack_ = playingBack; }

    bool Screenshot(const std::string& file) {
        Draw();  // the back buffer holds the last frame again
        return render::SavePng(file, window_.Size());
    }

private:
    // The settings' shadows and fullscreen, put into effect when they change (a window
    // manager may refuse fullscreen; it is asked once, not every frame).
    void FollowDisplayOptions() {
        const DisplayOptions::Shadows shadows = DisplayOptions::GetShadows();
        if (shadows != shadows_) {
            // Remembered before the attempt, so a quality the renderer refuses is warned about
            // once and not again every frame.
            shadows_ = shadows;
            if (!renderer_.SetShadowQuality(ShadowQualityOf(shadows)))
                Debug::Warn("shadows " + std::string(DisplayOptions::ShadowsName(shadows)) + ": " + renderer_.LastError() +
                            "; drawing without them");
        }
        const bool fullscreen = DisplayOptions::Fullscreen();
        if (fullscreen != fullscreen_) {
            // This holds the last setting acted on, not the window's real state. After a refusal
            // the two may differ, and nothing is tried again until the setting changes.
            fullscreen_ = fullscreen;
            // The window offers only a toggle, so one already in the wanted state must be left
            // alone or it would flip away from it.
            if (window_.IsFullscreen() != fullscreen) window_.ToggleFullscreen();
        }
    }

    bool PollEvents() {
        render::InputEvent e;
        while (window_.Poll(e)) {
            if (e.kind == render::InputEvent::Quit) return false;
            // The overlay comes before the playback checks, which is why its keys work during a
            // replay too.
            if (e.kind == render::InputEvent::KeyDown && overlay_.OnKeyDown(e.key)) continue;
            if (replay::Rewatch::Get().watching()) {
                if (e.kind == render::InputEvent::KeyDown) WatchingBanner::OnKeyDown(e.key);
                // Every other event is dropped here whether or not the banner took it, so the game
                // hears no device while a level is watched.
                continue;
            }
            if (!playingBack_) TakeDeviceEvent(e);
        }
        if (!playingBack_ && !replay::Rewatch::Get().watching()) FollowScreenSize();
        return true;
    }

    // The screen size follows the window, except when the console's `window W H` asked for
    // another: then the window is resized to it.
    void FollowScreenSize() {
        // A difference from shown_ means the game side changed the size since the last call. With
        // shown_ at 1280x720, a console request for 800x600 resizes the window; a window dragged
        // to 1000x700 leaves Screen equal to shown_, so no resize happens and the new size is fed
        // in.
        const glm::ivec2 asked{Screen::width(), Screen::height()};
        if (asked != shown_) window_.Resize(asked.x, asked.y);
        // Read back after the resize, so the size the window really got is the one that counts.
        const glm::ivec2 size = window_.Size();
        replay::InputFeed::ScreenSize(size.x, size.y);
        shown_ = size;
    }

    void TakeDeviceEvent(const render::InputEvent& e) {
        switch (e.kind) {
            case render::InputEvent::KeyDown:
                // The console has first claim on a key press; what it takes reaches neither the
                // window's shortcuts nor the game.
                if (console_.OnKeyDown(e.key)) break;
                if (e.key == "F9") {
                    sessionRecording_.Toggle();
                    break;
                }
                if (IsFullscreenKey(e.key)) {
                    PlayerSettings::SwitchFullscreen();
                    break;
                }
                replay::InputFeed::Key(e.key, true);
                break;
            case render::InputEvent::KeyUp:
                // F9 and F11 belong to the window; the game never saw them go down.
                if (e.key != "F9" && !IsFullscreenKey(e.key)) replay::InputFeed::Key(e.key, false);
                break;
            case render::InputEvent::Text: console_.OnText(e.key); break;
            case render::InputEvent::Wheel: replay::InputFeed::Wheel(e.position.y); break;
            case render::InputEvent::PointerDown: replay::InputFeed::Pointer(e.position, Input::PointerAction::Down, e.button); break;
            case render::InputEvent::PointerUp: replay::InputFeed::Pointer(e.position, Input::PointerAction::Up, e.button); break;
            case render::InputEvent::PointerMove: replay::InputFeed::Pointer(e.position, Input::PointerAction::Move, e.button); break;
            case render::InputEvent::Axis: replay::InputFeed::Axis(e.key, e.position.x); break;  // a gamepad's stick
            case render::InputEvent::Quit:
            // Quit has already ended PollEvents, and FollowScreenSize reads the window's size
            // itself, so neither needs handling here.
            case render::InputEvent::Resized: break;
        }
    }

    void Draw() {
        // With flashes turned off a hit no longer turns the screen red.
        SceneDrawer::Effects effects{CameraShake::Offset(), DisplayOptions::Flashes() ? BloodScreen::Amount() : 0.0f};
        drawer_.Build(list_, effects, Time::deltaTime());
        overlay_.AppendTo(list_, window_.Size());
        AdBanner::AppendTo(list_, window_.Size());
        WatchingBanner::AppendTo(list_, window_.Size());
        RecordingBadge::AppendTo(list_, window_.Size(), sessionRecording_.Recording());
        console_.AppendTo(list_, window_.Size());
        renderer_.Draw(list_, window_.Size());
        // Draws after the renderer has put out the list, so the editor lies over the finished
        // picture.
        editor_->Draw();
    }

    render::Window& window_;
    render::Renderer renderer_;
    std::unique_ptr<editor::EditorWindow> editor_;  // over the picture, once the picture can be drawn
    SceneDrawer drawer_;
    DevConsole console_;
    PerformanceOverlay overlay_;
    render::DrawList list_;
    std::uint64_t last_;
    bool playingBack_ = false;
    SessionRecording sessionRecording_;
    // Starting equal to Screen makes the first FollowScreenSize adopt the window's size instead of
    // resizing the window.
    glm::ivec2 shown_{Screen::width(), Screen::height()};
    std::optional<DisplayOptions::Shadows> shadows_;  // as last put into effect
    bool fullscreen_ = false;
};

}  // namespace

// A -1 is returned only before any runner starts, so the headless fallback never repeats a run. A
// recording that cannot be started gives 2.
int RunInWindow(const CommandLine& options) {
    const VideoSession video;  // outlives the window
    if (!video.Visible()) {
        Debug::Info(video.Why() + "; running headless");
        return -1;
    }
    render::Window window;
    if (!window.Open("Silverback", 1280, 720)) {
        Debug::Warn("no window (" + window.LastError() + "); running headless");
        return -1;
    }
    // Declared after the window it refers to, so it is destroyed first.
    WindowLoop loop(window);
    if (!loop.Init(options)) return -1;
    RouteAlsaMessagesToLog();
    const auto sound = audio::GameAudio::Start(options.audioOut, true);
    Application::SetDesktopOpener(true);
    AdSimulation::SetDefaultVideoLength(VideoOverlay::kLength);
    Application::SetScreenNeverSleep(true);

    int code = 0;
    if (options.replay) {
        // Set before the first frame, so no device event slips in ahead of the replay.
        loop.SetPlayingBack(true);
        code = RunReplay(options, [&](float delta) { return loop.Frame(delta); });
    } else if (options.script) {
        console::Host host;
        // A fixed step keeps a script's game time independent of how long drawing takes.
        host.runFrame = [&] { loop.Frame(1.0f / 60.0f); };
        host.screenshot = [&](const std::string& file) { return loop.Screenshot(file); };
        host.out = &std::cout;
        if (!StartRecordingIfAsked(options, options.scene.value_or(""), false)) return 2;
        if (options.scene) SceneManager::LoadScene(*options.scene);
        code = console::RunScriptFile(*options.script, host, std::cerr);
        FinishRecording();
    } else if (options.attract) {
        code = RunAttract(options, [&] { return loop.Frame(); }, AttractEnd::Loop);
    } else {
        const std::string first = options.scene.value_or(SceneNames::kBoot);
        if (!StartRecordingIfAsked(options, first, true)) return 2;
        LoadStartScene(first, [&] { loop.Frame(); });
        // Without --frames this runs until Frame returns false. With --frames 3 it runs frames 0,
        // 1 and 2, not counting those LoadStartScene ran.
        for (int frame = 0; !options.frames || frame < *options.frames; ++frame)
            if (!loop.Frame()) break;
        FinishRecording();
    }
    code = ExitCodeAfterContent(code);
    if (options.screenshot && !loop.Screenshot(*options.screenshot)) {
        const std::string refusal = render::ScreenshotRefusal(*options.screenshot);
        Debug::Error(refusal.empty() ? "could not write " + *options.screenshot : refusal);
        // An earlier failure keeps its code: 2 stays 2, and only 0 becomes 1.
        code = code ? code : 1;
    }
    return code;
}

}  // namespace sb
