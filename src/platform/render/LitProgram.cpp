/*
 * Compiles one shader program, remembers where its uniforms sit and fills them with a frame's
 * values. Build has to succeed before Use, which makes the program current and then writes to it.
 * SetSheen writes to whichever program is current, so it belongs after Use. BeginOpaqueState sets
 * depth and culling state that Use leaves alone.
 */
#include "platform/render/LitProgram.h"

#include "platform/render/ShadowFrustum.h"

#include <glm/gtc/type_ptr.hpp>

namespace sb::render {

glm::vec2 FogRange(const Lighting& lighting) {
    float span = lighting.fogEnd - lighting.fogStart;
    // The negated test also catches a NaN span, which `span <= 0` would let through.
    if (!(span > 0.0f)) return {0.0f, 0.0f};
    // The reciprocal is taken once here: fog from 20 to 120 gives {20, 0.01}.
    return {lighting.fogStart, 1.0f / span};
}

void BeginOpaqueState() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise seen from outside and the mirroring turns that clockwise on
    // screen, so GL_CCW would cull the outer faces.
    glFrontFace(GL_CW);  // the view matrix mirrors z; see CameraMatrices.h
}

bool LitProgram::Build(const std::string& vertexSource, const std::string& fragmentSource, std::string& error) {
    if (!program_.Build(vertexSource.c_str(), fragmentSource.c_str())) {
        error = program_.Error();
        return false;
    }
    const ShaderProgram& p = program_;
    // Locations belong to this link of the program, so every successful Build looks them up again.
    // A name the variant lacks gives -1, which glUniform calls silently ignore.
    viewProjection_ = p.Uniform("uViewProjection");
    sunTravel_ = p.Uniform("uSunTravel");
    sunColour_ = p.Uniform("uSunColour");
    skyLight_ = p.Uniform("uSkyLight");
    groundLight_ = p.Uniform("uGroundLight");
    cameraPosition_ = p.Uniform("uCameraPosition");
    cameraForward_ = p.Uniform("uCameraForward");
    fogColour_ = p.Uniform("uFogColour");
    fogRange_ = p.Uniform("uFogRange");
    rimColour_ = p.Uniform("uRimColour");
    sheen_ = p.Uniform("uSheen");
    shadowMatrix_ = p.Uniform("uShadowMatrix");
    shadowMap_ = p.Uniform("uShadowMap");
    normalOffset_ = p.Uniform("uNormalOffset");
    return true;
}

void LitProgram::Use(const ShadowMap& map, const SceneView& view, const Lighting& lighting) const {
    // glUniform calls write to the current program, so this comes first.
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(sunTravel_, 1, glm::value_ptr(SunTravelDirection(lighting.sunDirection)));
    glUniform3fv(sunColour_, 1, glm::value_ptr(lighting.sunColour));
    const glm::vec3 skyLight = lighting.skyLight * lighting.ambient, groundLight = lighting.groundLight * lighting.ambient;
    glUniform3fv(skyLight_, 1, glm::value_ptr(skyLight));
    glUniform3fv(groundLight_, 1, glm::value_ptr(groundLight));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(cameraForward_, 1, glm::value_ptr(view.cameraForward));
    glUniform3fv(fogColour_, 1, glm::value_ptr(lighting.fogColour));
    glUniform2fv(fogRange_, 1, glm::value_ptr(FogRange(lighting)));
    glUniform3fv(rimColour_, 1, glm::value_ptr(lighting.rimColour));
    if (shadowMap_ < 0) return;  // the variant without shadows
    glUniformMatrix4fv(shadowMatrix_, 1, GL_FALSE, glm::value_ptr(view.shadowViewProjection));
    glUniform1f(normalOffset_, view.shadowNormalOffset);
    map.BindTexture(GL_TEXTURE0);
    // A sampler takes the unit's index, 0 for GL_TEXTURE0, not the enum.
    glUniform1i(shadowMap_, 0);
}

void LitProgram::SetSheen(float sheen) const {
    // The value stays in the program until set again; Use does not reset it.
    if (sheen_ >= 0) glUniform1f(sheen_, sheen);
}

}  // namespace sb::render
