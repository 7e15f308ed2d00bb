// The editor in the window, drawn with Dear ImGui over the running scene: an outliner of the
// file's objects (their parts below them, searched by name or tag), an inspector of the
// selection's pose and of every registered field and operation of its components, a palette
// of templates placed by clicking the ground, and the keys that move, turn, duplicate,
// delete, undo, redo and save.  Every change goes through the editor's model
// (editor/model/EditSession.h), so the window holds no state of its own but what it shows.
//
// F6 shows and hides it (opening the running scene's file the first time); F5 while it shows
// saves the edits and starts the scene anew from the file, to play it; F6 again comes back.
// While it shows, the game's clock stands still and the game hears no keys or pointer.
#pragma once

#include <memory>

union SDL_Event;

namespace sb::render {
class Window;
}

namespace sb::editor {

class EditorWindow {
public:
    explicit EditorWindow(render::Window& window);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Takes the events it uses (true): F5 and F6, and while it shows every key and pointer.
    bool TakeEvent(const SDL_Event& event);
    // Draws it over the frame just drawn, when it shows.
    void Draw();
    bool Showing() const;

private:
    struct Panels;
    std::unique_ptr<Panels> panels_;
};

}  // namespace sb::editor
