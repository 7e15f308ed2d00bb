// Turns the running scene into the renderer's draw list each frame: the main
// camera (with the camera shake), the meshes and animated figures, particle
// bursts, the blood overlay and the screen interface in drawing order.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/drawing/SkinnedFigures.h"
#include "platform/render/Particles.h"

namespace sb {

class RectTransform;
class MeshRenderer;
class FigureRenderer;

class SceneDrawer {
public:
    struct Effects {
        glm::vec3 cameraShake{0};
        float bloodAmount = 0;  // 0..1
    };
    // `dt` advances the particles (real seconds scaled by the game's time scale).
    void Build(render::DrawList& list, const Effects& effects, float dt);

private:
    void AddCamera(render::DrawList& list, const Effects& effects);
    void AddMeshes(render::DrawList& list) const;
    void AddFigures(render::DrawList& list);
    void AddInterface(render::DrawList& list);

    void ForgetEffectsOfAnEndedScene();

    render::Particles particles_;
    SkinnedFigures skinned_;
    std::string scene_;  // the one whose effects are flying
    std::vector<MeshRenderer*> meshes_;
    std::vector<FigureRenderer*> figures_;
    std::vector<RectTransform*> elements_;
};

}  // namespace sb
