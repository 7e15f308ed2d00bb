// Draws a DrawList into the current framebuffer: the sun's shadow map, the lit scene with one
// instanced draw per mesh, the overlay tint and the UI.  Needs a current OpenGL 3.3 context
// (a Window) from Init until it is destroyed.  Skinned figures are drawn first, one draw each.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/FrameCulling.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/InstanceBatch.h"
#include "platform/render/MeshBuffers.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ScenePass.h"
#include "platform/services/DataPaths.h"
#include "platform/render/ShadowFrustum.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkinnedPass.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiPass.h"

#include <string>
#include <string_view>

namespace sb::render {

// How much the sun's shadows may cost: none; a 768-texel map read at its nearest texel, round
// casters drawn coarse, shadows falling on the street, the figures and what stands in the
// street but not on building walls, a third of the picture that wide streets seldom shade (the
// default, cheap enough for a phone); a 2048-texel map with filtered edges, casters at full
// detail, shadows on everything.
enum class ShadowQuality { Off, Low, High };

class Renderer {
public:
    // False with LastError() when the GPU side cannot be built.  A missing font is not fatal:
    // text then draws nothing and LastError() says why.
    bool Init(const std::string& fontPath = DataPaths::Font());
    const std::string& LastError() const { return error_; }

    // Draws into whatever framebuffer is bound (the window or an OffscreenTarget), covering
    // the viewport's pixels.  A viewport with no area draws nothing.
    void Draw(const DrawList& list, glm::ivec2 viewport);
    const RenderStats& Stats() const { return stats_; }

    // Takes effect from the next frame; false with LastError() when the map cannot be made
    // (shadows are then off).
    bool SetShadowQuality(ShadowQuality quality);
    ShadowQuality GetShadowQuality() const { return shadowQuality_; }

    glm::vec2 MeasureText(std::string_view text, float size) const { return font_.Measure(text, size); }

private:
    bool ready_ = false;
    std::string error_;
    ShadowQuality shadowQuality_ = ShadowQuality::Low;
    ShadowFrustumSettings shadowSettings_;
    FontAtlas font_;
    MeshBuffers meshes_;
    ShadowMap shadowMap_;
    ScenePass scene_;
    SkinnedPass skinned_;
    UiPass ui_;
    InstanceBatch casters_, batch_;  // the shadow pass's and the lit pass's instances
    UiBatch uiBatch_;
    RenderStats stats_;
};

}  // namespace sb::render
