// Shadow and lit passes over the batched mesh instances.
#include "platform/render/ScenePass.h"

#include "platform/render/ShadowFrustum.h"

#include <glm/gtc/type_ptr.hpp>

namespace sb::render {
namespace {

// Shaders stay within what OpenGL ES 3.00 also accepts, so a mobile build can reuse them
// with only the version line changed.
constexpr const char* kLitVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColour;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Dividing by the squared axis scales is the inverse transpose for rotate-and-scale
    // matrices, so stretched boxes keep upright normals.
    vec3 inverseScaleSq = vec3(1.0 / max(dot(aModel[0].xyz, aModel[0].xyz), 1e-12),
                               1.0 / max(dot(aModel[1].xyz, aModel[1].xyz), 1e-12),
                               1.0 / max(dot(aModel[2].xyz, aModel[2].xyz), 1e-12));
    vNormal = mat3(aModel) * (aNormal * inverseScaleSq);
    vWorld = world.xyz;
    vColour = aColour.rgb;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(#version 330 core
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColour;
uniform vec3 uSunTravel;
uniform vec3 uSunColour;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowsOn;
uniform float uNormalOffset;
layout(location = 0) out vec4 fragColour;

float SunVisibility(vec3 normal) {
    if (uShadowsOn < 0.5) return 1.0;
    vec4 light = uShadowMatrix * vec4(vWorld + normal * uNormalOffset, 1.0);
    vec3 coord = light.xyz * 0.5 + 0.5;
    if (coord.x < 0.0 || coord.x > 1.0 || coord.y < 0.0 || coord.y > 1.0 || coord.z > 1.0) return 1.0;
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            vec2 offset = vec2(float(x), float(y)) * uShadowTexel;
            lit += texture(uShadowMap, vec3(coord.xy + offset, coord.z));
        }
    }
    return lit / 9.0;
}

void main() {
    vec3 normal = normalize(vNormal);
    float lambert = max(dot(normal, -uSunTravel), 0.0);
    float sun = lambert > 0.0 ? lambert * SunVisibility(normal) : 0.0;
    vec3 colour = vColour * (vec3(uAmbient) + uSunColour * sun);
    float fog = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColour = vec4(mix(colour, uFogColour, fog), 1.0);
}
)";

constexpr const char* kDepthVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kDepthFragment = R"(#version 330 core
precision highp float;
void main() {
}
)";

// fogEnd <= fogStart turns fog off instead of dividing by zero.
glm::vec2 FogRange(const Lighting& lighting) {
    float span = lighting.fogEnd - lighting.fogStart;
    if (!(span > 0.0f)) return {0.0f, 0.0f};
    return {lighting.fogStart, 1.0f / span};
}

void DrawEveryMesh(const MeshBuffers& meshes, const InstanceBatch& batch, RenderStats& stats) {
    for (int m = 0; m < kMeshCount; ++m) {
        auto mesh = static_cast<Mesh>(m);
        InstanceRange range = batch.Range(mesh);
        if (range.count == 0) continue;
        stats.triangles += meshes.Draw(mesh, range);
        ++stats.drawCalls;
    }
}

}  // namespace

bool ScenePass::Create(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment)) {
        error = "lit shader " + lit_.Error();
        return false;
    }
    if (!depth_.Build(kDepthVertex, kDepthFragment)) {
        error = "shadow shader " + depth_.Error();
        return false;
    }
    litUniforms_ = {lit_.Uniform("uViewProjection"), lit_.Uniform("uSunTravel"),    lit_.Uniform("uSunColour"),
                    lit_.Uniform("uAmbient"),        lit_.Uniform("uCameraPosition"), lit_.Uniform("uFogColour"),
                    lit_.Uniform("uFogRange"),       lit_.Uniform("uShadowMatrix"), lit_.Uniform("uShadowMap"),
                    lit_.Uniform("uShadowTexel"),    lit_.Uniform("uShadowsOn"),    lit_.Uniform("uNormalOffset")};
    depthViewProjection_ = depth_.Uniform("uViewProjection");
    return true;
}

void ScenePass::DrawShadowCasters(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                                  const glm::mat4& shadowViewProjection, RenderStats& stats) const {
    map.BeginRendering();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Both faces cast, so open shapes such as the ground plane shadow from either side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depth_.Use();
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(shadowViewProjection));
    DrawEveryMesh(meshes, batch, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::DrawLit(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                        const SceneView& view, const Lighting& lighting, RenderStats& stats) const {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the view matrix mirrors z; see CameraMatrices.h
    lit_.Use();
    const LitUniforms& u = litUniforms_;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u.sunTravel, 1, glm::value_ptr(SunTravelDirection(lighting.sunDirection)));
    glUniform3fv(u.sunColour, 1, glm::value_ptr(lighting.sunColour));
    glUniform1f(u.ambient, lighting.ambient);
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(u.fogColour, 1, glm::value_ptr(lighting.fogColour));
    glUniform2fv(u.fogRange, 1, glm::value_ptr(FogRange(lighting)));
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(view.shadowViewProjection));
    glUniform1f(u.shadowsOn, view.shadows ? 1.0f : 0.0f);
    glUniform1f(u.shadowTexel, map.Size() > 0 ? 1.0f / static_cast<float>(map.Size()) : 0.0f);
    glUniform1f(u.normalOffset, view.shadowNormalOffset);
    map.BindTexture(GL_TEXTURE0);
    glUniform1i(u.shadowMap, 0);
    DrawEveryMesh(meshes, batch, stats);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

}  // namespace sb::render
