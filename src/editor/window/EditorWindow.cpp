/*
 * Draws the scene editor over the running game with Dear ImGui and turns keys, clicks and typed
 * values into calls on the shared EditSession. Events come in through TakeEvent, which keeps most
 * of them from the game while the editor shows; Draw then builds the panels from the session's
 * present state. Panels holds what the session does not: search texts, the shown part, the chosen
 * field and the template being placed. An edit's refusal goes through Report into one message,
 * which the tool bar shows. Draw also stops and restarts the game's clock, so it has to run even
 * while the panels are hidden.
 */
#include "editor/window/EditorWindow.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/model/EditSession.h"
#include "editor/model/GroundPick.h"
#include "platform/console/ConsolePath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/packages/BuildManagerCamera.h"
#include "platform/render/Window.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "scenes/ContentReload.h"

namespace sb::editor {
namespace {

const ImVec4 kRefusedColour{1, 0.45f, 0.4f, 1};
const ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

// The panels follow the window: the list and the palette down the left, the inspector down
// the right, the tool bar between them; the scene shows in the middle.
struct Layout {
    float side;    // the width of a side panel
    float half;    // the height of each left panel
    float middle;  // the width left between the side panels for the tool bar
};

// The margins are 8 pixels: three of them make the 24 taken from the height, four the 32 taken
// from the width. A display of 1280 x 720 gives side 281.6, half 348 and middle 684.8, so the
// lower left panel starts at 364 and ends at 712, 8 above the bottom edge. The panels' positions
// repeat these margins, so change them together.
Layout LayoutFor(const ImVec2& display) {
    const float side = std::clamp(display.x * 0.22f, 200.0f, 320.0f);
    return {side, (display.y - 24) / 2, std::max(display.x - 2 * side - 32, 160.0f)};
}

// Ignores case, byte by byte. An empty search matches everything, so a cleared search box shows
// the full list.
bool Contains(const std::string& text, const std::string& part) {
    if (part.empty()) return true;
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold for non-ASCII bytes.
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string a(text), b(part);
    std::transform(a.begin(), a.end(), a.begin(), lower);
    std::transform(b.begin(), b.end(), b.begin(), lower);
    return a.find(b) != std::string::npos;
}

// A value as the console writes it, read back: "x,y,z", numbers, true/false, "text".
Refusal ParseTyped(const std::string& text, Value& out) {
    const console::LexResult lexed = console::Lex(text);
    if (!lexed.error.empty() || lexed.words.size() != 1)
        return "expected one value (put text with spaces in quotes)";
    const console::PathResult read = console::ParseValue(lexed.words[0]);
    if (read.outcome != console::Outcome::Ok) return read.message;
    out = read.value;
    return {};
}

}  // namespace

// Everything the panels remember between frames, along with the code that draws them. ImGui
// rebuilds the widgets on every frame, so texts being typed and choices made have to live here.
struct EditorWindow::Panels {
    explicit Panels(render::Window& w) : window(w) {}

    render::Window& window;
    bool shown = true;           // hidden with F6 while the session stays open
    // What FollowShowing last acted on; comparing it with Showing() finds the frame where the
    // editor appears or goes away.
    bool wasShowing = false;
    float clockBefore = 1;       // the game's time scale, given back when the editor hides
    std::string message;         // the last edit's refusal, shown until the next edit
    std::string outlinerSearch, paletteSearch;
    std::vector<std::string> templates;
    std::string placing;         // the template a click on the ground places
    // Names joined with "/" below the selected object, as DrawParts builds them; the root's own
    // name is not in it.
    std::string part;            // the selection's part the inspector shows ("" its root)
    // The field chosen in the inspector and the text in its box. The text is copied when the field
    // is clicked, so later changes of the field do not overwrite what is being typed.
    std::string fieldPath, fieldValue;
    float snap = 0.5f;
    float turnStep = 15;

    bool Showing() const { return shown && EditSession::Get().IsOpen(); }

    void Report(const Refusal& refused) { message = refused; }

    // With no open session this opens one; otherwise it flips visibility and leaves the session
    // with its undo stack alone.
    void Toggle() {
        EditSession& session = EditSession::Get();
        if (!session.IsOpen()) {
            Report(session.Open());
            // After a failed Open the session is not open, so the tool bar that shows messages is
            // not drawn; the log is where the refusal can be read.
            if (!message.empty()) Debug::Warn("Editor: " + message);
            shown = true;
        } else {
            shown = !shown;
        }
    }

    // F5: the edits are saved and the scene starts anew from its file, to be played.
    void PlayTest() {
        EditSession& session = EditSession::Get();
        if (session.Dirty()) {
            Report(session.Save());
            // A failed save stops here with the session still open, so the unsaved edits are not
            // lost to the reload.
            if (!message.empty()) return;
        }
        // Closed before the reload because the session's entries refer to objects of the scene
        // about to be replaced. Closing also makes Showing() false, so the next FollowShowing
        // gives the clock back.
        session.Close();
        ContentReload::ReloadRunningScene();
    }

    // Keys that edit, unless a text box has them.
    bool Shortcut(const SDL_KeyboardEvent& key) {
        EditSession& session = EditSession::Get();
        const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
        // With snap 0.5 a plain key moves by 0.5 and Shift by 2. The floor of 0.1 keeps the plain
        // step above zero when snap is 0.
        const float step = (key.keysym.mod & KMOD_SHIFT) ? snap * 4 : std::max(snap, 0.1f);
        switch (key.keysym.sym) {
            case SDLK_LEFT: Report(session.MoveBy({-step, 0, 0}, snap)); return true;
            case SDLK_RIGHT: Report(session.MoveBy({step, 0, 0}, snap)); return true;
            case SDLK_UP: Report(session.MoveBy({0, 0, step}, snap)); return true;
            case SDLK_DOWN: Report(session.MoveBy({0, 0, -step}, snap)); return true;
            case SDLK_PAGEUP: Report(session.MoveBy({0, step, 0}, snap)); return true;
            case SDLK_PAGEDOWN: Report(session.MoveBy({0, -step, 0}, snap)); return true;
            case SDLK_q: Report(session.TurnBy(-turnStep, turnStep)); return true;
            case SDLK_e: Report(session.TurnBy(turnStep, turnStep)); return true;
            case SDLK_DELETE: Report(session.Delete(session.SelectionName())); return true;
            default: break;
        }
        // The keys above work with or without Ctrl; the letters below need it, so a bare S or D
        // does nothing.
        if (!ctrl) return false;
        switch (key.keysym.sym) {
            case SDLK_z: Report(session.Undo()); return true;
            case SDLK_y: Report(session.Redo()); return true;
            case SDLK_d: Report(session.Duplicate()); return true;
            case SDLK_s: Report(session.Save()); return true;
            default: return false;
        }
    }

    void DrawToolbar() {
        EditSession& session = EditSession::Get();
        const Layout layout = LayoutFor(ImGui::GetIO().DisplaySize);
        ImGui::SetNextWindowPos(ImVec2(layout.side + 16, 8), ImGuiCond_Always);
        // A height of 0 lets ImGui fit the window to its content, so the bar grows when a message
        // appears.
        ImGui::SetNextWindowSize(ImVec2(layout.middle, 0), ImGuiCond_Always);
        ImGui::Begin("Editor", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize);
        ImGui::Text("%s%s   edits: %zu", std::filesystem::path(session.File()).filename().c_str(),
                    session.Dirty() ? " (changed)" : "", session.UndoDepth());
        if (ImGui::Button("Undo")) Report(session.Undo());
        ImGui::SameLine();
        if (ImGui::Button("Redo")) Report(session.Redo());
        ImGui::SameLine();
        if (ImGui::Button("Duplicate")) Report(session.Duplicate());
        if (ImGui::Button("Delete")) Report(session.Delete(session.SelectionName()));
        ImGui::SameLine();
        if (ImGui::Button("Save")) Report(session.Save());
        ImGui::SameLine();
        if (ImGui::Button("Play (F5)")) PlayTest();
        ImGui::SetNextItemWidth(80);
        ImGui::InputFloat("snap", &snap, 0.25f, 1, "%.2f");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(80);
        ImGui::InputFloat("turn", &turnStep, 5, 15, "%.0f");
        // Passed through "%s" so that a percent sign in the message is not read as a format.
        if (!message.empty()) ImGui::TextColored(kRefusedColour, "%s", message.c_str());
        ImGui::End();
    }

    // Draws the children of t, then theirs by recursion. The entry index stays that of the
    // top-level object while path grows: under a root with child Frame and grandchild Hinge, the
    // paths are "Frame" and "Frame/Hinge".
    void DrawParts(Transform& t, size_t entry, const std::string& path) {
        for (int i = 0; i < t.ChildCount(); ++i) {
            Transform* child = t.GetChild(i);
            if (!child) continue;
            const std::string childPath = path.empty() ? child->gameObject().name() : path + "/" + child->gameObject().name();
            const bool leaf = child->ChildCount() == 0;
            const bool selected = EditSession::Get().Selection() == &t.gameObject() && part == childPath;
            ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | (leaf ? ImGuiTreeNodeFlags_Leaf : 0) |
                                       (selected ? ImGuiTreeNodeFlags_Selected : 0);
            // The Transform's address serves as the widget's ID, so siblings with the same name
            // stay separate nodes.
            const bool open = ImGui::TreeNodeEx(child, flags, "%s", child->gameObject().name().c_str());
            // Has to come before the children are drawn, since IsItemClicked asks about the last
            // item submitted.
            if (ImGui::IsItemClicked()) Pick(entry, childPath);
            if (open) {
                DrawParts(*child, entry, childPath);
                ImGui::TreePop();
            }
        }
    }

    // Selecting goes straight to the session and adds no undo step. The chosen field is cleared
    // because its path was built for the part shown before.
    void Pick(size_t entry, const std::string& partPath) {
        EditSession::Get().SelectEntry(entry);
        part = partPath;
        fieldPath.clear();
    }

    void DrawOutliner() {
        EditSession& session = EditSession::Get();
        const Layout layout = LayoutFor(ImGui::GetIO().DisplaySize);
        ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(layout.side, layout.half), ImGuiCond_Always);
        ImGui::Begin("Objects", nullptr, kFixed);
        ImGui::InputTextWithHint("##find", "name or tag", &outlinerSearch);
        const std::vector<Ref<GameObject>>& entries = session.Entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            GameObject* object = entries[i].Get();
            // Entries that are gone or filtered out are skipped without renumbering, so i remains
            // the session's index that Pick needs. The filter looks at top-level objects, not at
            // their parts.
            if (!object || !(Contains(object->name(), outlinerSearch) || Contains(object->tag(), outlinerSearch))) continue;
            const bool selected = session.Selection() == object && part.empty();
            ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow |
                                       (object->transform().ChildCount() == 0 ? ImGuiTreeNodeFlags_Leaf : 0) |
                                       (selected ? ImGuiTreeNodeFlags_Selected : 0);
            const bool open = ImGui::TreeNodeEx(object, flags, "%s", object->name().c_str());
            if (ImGui::IsItemClicked()) Pick(i, "");
            if (open) {
                DrawParts(object->transform(), i, "");
                ImGui::TreePop();
            }
        }
        ImGui::End();
    }

    void DrawPose(GameObject& object) {
        Transform& t = object.transform();
        // Read afresh from the transform on every frame, so undo, redo and the keys show up here
        // at once.
        glm::vec3 position = t.LocalPosition(), rotation = QuatToEuler(t.LocalRotation()), scale = t.LocalScale();
        // With this flag a box answers true on Enter rather than on every keystroke, so typing
        // 12.5 makes one edit instead of several.
        const ImGuiInputTextFlags enter = ImGuiInputTextFlags_EnterReturnsTrue;
        if (ImGui::InputFloat3("position", &position.x, "%.2f", enter)) Report(EditSession::Get().Set("position", position));
        if (ImGui::InputFloat3("rotation", &rotation.x, "%.1f", enter)) Report(EditSession::Get().Set("rotation", rotation));
        if (ImGui::InputFloat3("scale", &scale.x, "%.2f", enter)) Report(EditSession::Get().Set("scale", scale));
    }

    // Lists one component's fields and operations. The prefix is empty for the root or the part's
    // path with a slash, so a chosen field gets a path such as "Frame/Type.field", the form
    // EditSession::Set takes.
    void DrawComponent(Behaviour& component, const std::string& prefix) {
        const TypeInfo& type = component.Type();
        if (!ImGui::CollapsingHeader(type.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
        // Scopes the widget IDs to this component, so equal field or operation names on two
        // components do not clash. The early return above comes before the push and so needs no
        // pop.
        ImGui::PushID(&component);
        for (std::string_view name : type.FieldNames()) {
            const FieldInfo* field = type.FindField(name);
            const std::string path = prefix + type.name + "." + std::string(name);
            const std::string shown = std::string(name) + " = " + field->get(component).ToText();
            if (ImGui::Selectable(shown.c_str(), fieldPath == path)) {
                fieldPath = path;
                fieldValue = field->get(component).ToText();
            }
        }
        for (std::string_view name : type.OperationNames()) {
            const OperationInfo* op = type.FindOperation(name);
            // A button has no way to supply arguments, so operations that take some are listed
            // greyed out.
            if (op->arity != 0) {
                ImGui::TextDisabled("%s(...)", std::string(name).c_str());
            } else if (ImGui::SmallButton(std::string(name).c_str())) {
                // Calls the component directly, not through the session, so no undo step is made
                // here.
                op->call(component, {});
            }
        }
        ImGui::PopID();
    }

    void DrawInspector() {
        EditSession& session = EditSession::Get();
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        const Layout layout = LayoutFor(display);
        ImGui::SetNextWindowPos(ImVec2(display.x - layout.side - 8, 8), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(layout.side, display.y - 16), ImGuiCond_Always);
        ImGui::Begin("Inspector", nullptr, kFixed);
        GameObject* selected = session.Selection();
        Transform* shown = selected ? &selected->transform() : nullptr;
        // Walks from the root to the shown part, one name at a time. For "Arm/Hand" it finds "Arm"
        // with start 0 and slash 3, then "Hand" with start 4 and slash 8; start becomes 9 and the
        // loop ends. A name that is not found makes shown null, which ends the walk and brings up
        // the hint below.
        for (size_t start = 0; shown && !part.empty() && start < part.size();) {
            const size_t slash = std::min(part.find('/', start), part.size());
            shown = shown->Find(std::string_view(part).substr(start, slash - start));
            start = slash + 1;
        }
        if (!shown) {
            ImGui::TextDisabled("Select an object in the list.");
            ImGui::End();
            return;
        }
        ImGui::Text("%s   tag: %s", shown->gameObject().name().c_str(), shown->gameObject().tag().c_str());
        // The pose paths carry no part prefix and so mean the selected object itself; they are
        // offered for the root alone.
        if (part.empty()) DrawPose(*selected);
        if (!fieldPath.empty()) {
            ImGui::Separator();
            ImGui::TextUnformatted(fieldPath.c_str());
            if (ImGui::InputText("##value", &fieldValue, ImGuiInputTextFlags_EnterReturnsTrue) || ImGui::Button("Set")) {
                Value value;
                Refusal refused = ParseTyped(fieldValue, value);
                // Text that does not parse is reported without reaching the session.
                Report(refused.empty() ? session.Set(fieldPath, value) : refused);
            }
        }
        ImGui::Separator();
        const std::string prefix = part.empty() ? "" : part + "/";
        for (const auto& component : shown->gameObject().Components())
            if (component) DrawComponent(*component, prefix);
        ImGui::End();
    }

    void DrawPalette() {
        const Layout layout = LayoutFor(ImGui::GetIO().DisplaySize);
        ImGui::SetNextWindowPos(ImVec2(8, layout.half + 16), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(layout.side, layout.half), ImGuiCond_Always);
        ImGui::Begin("Templates", nullptr, kFixed);
        ImGui::InputTextWithHint("##find", "template", &paletteSearch);
        if (!placing.empty()) ImGui::TextWrapped("Click the ground to place %s (Esc: stop).", placing.c_str());
        for (const std::string& name : templates) {
            if (!Contains(name, paletteSearch)) continue;
            // Clicking the chosen template again stops placing.
            if (ImGui::Selectable(name.c_str(), placing == name)) placing = placing == name ? "" : name;
        }
        ImGui::End();
    }

    // The template stays chosen afterwards, so further clicks place more of it. Clicks that ImGui
    // claims for a panel are left alone.
    void PlaceOnClick() {
        const ImGuiIO& io = ImGui::GetIO();
        if (placing.empty() || io.WantCaptureMouse || !ImGui::IsMouseClicked(ImGuiMouseButton_Left)) return;
        // ImGui gives the mouse in window coordinates and the camera is asked in framebuffer
        // pixels: at a scale of 2, (100, 50) becomes (200, 100).
        const glm::vec2 pixel{io.MousePos.x * io.DisplayFramebufferScale.x, io.MousePos.y * io.DisplayFramebufferScale.y};
        BuildCamera::Ray ray;
        if (!BuildCamera::ScreenPointToRay(pixel, ray)) return Report("no camera to place from");
        const std::optional<glm::vec3> ground = GroundPoint(ray.origin, ray.direction);
        if (!ground) return Report("that point is not on the ground");
        // With snap 0.5 a hit at (1.3, 0, 2.2) is placed at (1.5, 0, 2).
        Report(EditSession::Get().Place(placing, Snapped(*ground, snap), ""));
    }

    // The game's clock stands still while the editor shows.
    void FollowShowing() {
        const bool showing = Showing();
        // Acts on a change alone. Without this, the second frame would store the stopped clock's 0
        // in clockBefore, and hiding the editor would leave the game standing still.
        if (showing == wasShowing) return;
        wasShowing = showing;
        if (showing) {
            clockBefore = Time::timeScale();
            Time::SetTimeScale(0);
            // Read again whenever the editor appears, so the palette lists the templates known at
            // that moment.
            templates = Templates::Names();
        } else {
            Time::SetTimeScale(clockBefore);
        }
    }
};

// The ImGui context comes first, since the style, the fonts and both backends work on it. The
// window needs its GL context by now, as the backends are given it here.
EditorWindow::EditorWindow(render::Window& window) : panels_(std::make_unique<Panels>(window)) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the panels start where they always do
    std::error_code missing;
    // The error_code form of exists reports a failure as false instead of throwing.
    if (std::filesystem::exists(DataPaths::Font(), missing))
        io.Fonts->AddFontFromFileTTF(DataPaths::Font().c_str(), 17.0f);
    else
        Debug::Warn("Editor: no font at " + DataPaths::Font() + "; the editor writes in Dear ImGui's own");
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.Native(), window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330");
}

// Undoes the constructor in reverse: the backends still use the ImGui context while they shut
// down, so it is destroyed last.
EditorWindow::~EditorWindow() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool EditorWindow::Showing() const { return panels_->Showing(); }

// True means the event was taken and the game should not see it.
bool EditorWindow::TakeEvent(const SDL_Event& event) {
    Panels& p = *panels_;
    // Tested before Showing(), because F6 also has to bring the editor up. Key repeats are
    // ignored, so holding F6 does not make the panels flicker.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F6) {
        p.Toggle();
        return true;
    }
    if (!p.Showing()) return false;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F5) {
        p.PlayTest();
        return true;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    // True while a text box has the keyboard, so Delete or Q typed there edits the text and not
    // the selected object.
    const bool typing = ImGui::GetIO().WantTextInput;
    if (event.type == SDL_KEYDOWN && !typing) {
        if (event.key.keysym.sym == SDLK_ESCAPE) p.placing.clear();
        else p.Shortcut(event.key);
    }
    // The window's own events (closing, resizing) still reach the game.
    return event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT;
}

void EditorWindow::Draw() {
    Panels& p = *panels_;
    // Has to run before the early return: the frame on which the editor goes away is the one that
    // restores the clock.
    p.FollowShowing();
    if (!p.Showing()) return;
    // Both backends start their frame before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    p.DrawToolbar();
    p.DrawOutliner();
    p.DrawPalette();
    p.DrawInspector();
    // Runs inside the ImGui frame, after the panels, because it asks ImGui for the mouse state; a
    // refusal it reports appears on the next frame's tool bar.
    p.PlaceOnClick();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace sb::editor
