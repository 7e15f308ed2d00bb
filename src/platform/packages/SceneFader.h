// The scene fader: a full-screen cover that fades in when a screen opens and,
// asked to change scene, fades out and then loads the named scene.  It runs
// on real time, so a paused game still fades.
#pragma once

#include <string>

#include "platform/engine/Binding.h"
#include "platform/ui/Image.h"

namespace sb {

class SceneFader : public Behaviour {
    SB_TYPE(SceneFader, Behaviour)
public:
    Ref<Image> img;        // the cover; its alpha is the fade
    float fadeTime = 1.0f;  // seconds of each fade

    void Start() override;
    void Update() override;

    // Fades out, then loads `scene`.  Asked again while fading out, it keeps the first scene.
    void FadeTo(std::string scene);
    bool IsFadingOut() const { return fadingOut_; }

    static void Bind(TypeBuilder<SceneFader>& t);

private:
    void ShowCover(float alpha);

    float alpha_ = 1.0f;
    bool fadingOut_ = false;
    std::string nextScene_;
};

}  // namespace sb
