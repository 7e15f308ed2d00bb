// Scenes: registered builders, by name and build index.  A load replaces the
// running scene at the end of the frame; persistent objects stay, and the
// time scale is set back to 1 first.  An
// asynchronous load builds the next scene in slices, one step per frame,
// off-stage (nothing of it runs), reports real progress and waits for its
// activation to be allowed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// Handed to a scene builder: each step is one slice of construction.
class SceneBuild {
public:
    void Step(std::function<void()> step) { steps_.push_back(std::move(step)); }
    size_t StepCount() const { return steps_.size(); }
    void RunStep(size_t index) { steps_[index](); }

private:
    std::vector<std::function<void()>> steps_;
};

struct SceneInfo {
    std::string name;
    int buildIndex;
    std::function<void(SceneBuild&)> build;
    std::string origin;  // where it is registered
};

namespace SceneCatalogue {
// A name registered twice stops the program, naming both places; the same registration
// run again (from the same file and line) changes nothing.
void Register(std::string name, int buildIndex, std::function<void(SceneBuild&)> build,
              const char* file = __builtin_FILE(), unsigned line = __builtin_LINE());
const SceneInfo* Find(std::string_view name);
const SceneInfo* Find(int buildIndex);
std::vector<const SceneInfo*> All();  // by build index
}  // namespace SceneCatalogue

// Progress runs 0 to 0.9 while the steps are built, stays at 0.9 while
// activation is held back, and is 1 once the scene is running.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

    // Engine side.
    void SetProgress(float p) { progress_ = p; }
    void MarkDone() { done_ = true; }

private:
    float progress_ = 0;
    bool done_ = false;
};

struct ActiveScene {
    std::string name;
    int buildIndex = -1;
    // Counts the scenes activated since the program began (an engine reset
    // does not start it again), so a scene loaded again (a retry) reads as a
    // new start.
    std::uint64_t activation = 0;
};

namespace SceneManager {
void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
const ActiveScene& GetActiveScene();
}  // namespace SceneManager

}  // namespace sb
