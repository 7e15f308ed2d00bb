// The 3D pass's shaders: lighting (sun with one hardware-filtered shadow tap, sky and ground
// light, a rim on figures, a sheen on fur, facades), the translucent effects and the sky.
#include "platform/render/SceneShaders.h"

namespace sb::render::shaders {
namespace {

constexpr const char* kVersion = "#version 330 core\n";

constexpr const char* kLitVertexBody = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProjection;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec3 vShadow;  // where the shadow map sees this point, 0..1; the sun's view is orthographic,
                   // so this is exact when interpolated
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColour;
#ifdef FACADE
out vec3 vWall;       // metres along the wall, metres up from its foot, 1 on the roof
flat out vec4 vPlan;  // window spacing, floor height, building height, the building's own seed
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Dividing by the squared axis scales is the inverse transpose for rotate-and-scale
    // matrices, so stretched boxes keep upright normals.
    vec3 inverseScaleSq = vec3(1.0 / max(dot(aModel[0].xyz, aModel[0].xyz), 1e-12),
                               1.0 / max(dot(aModel[1].xyz, aModel[1].xyz), 1e-12),
                               1.0 / max(dot(aModel[2].xyz, aModel[2].xyz), 1e-12));
    vNormal = mat3(aModel) * (aNormal * inverseScaleSq);
    vWorld = world.xyz;
    vColour = pow(aColour.rgb, vec3(2.2));  // screen colour to linear light
#ifdef SHADOWS
    // Pushed off the surface along its normal, against shadow acne.
    vec4 light = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uNormalOffset, 1.0);
    vShadow = light.xyz * 0.5 + 0.5;
#endif
#ifdef FACADE
    vec3 size = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
    vec3 metres = (aPosition + 0.5) * size;
    vWall = vec3(abs(aNormal.x) > 0.5 ? metres.z : metres.x, metres.y, max(aNormal.y, 0.0));
    float seed = fract(sin(dot(aModel[3].xz, vec2(12.9898, 78.233))) * 43758.5453);
    vPlan = vec4(2.3 + 1.1 * seed, 3.0 + 0.7 * fract(seed * 7.31), size.y, seed);
    vColour *= vec3(0.85 + 0.3 * fract(seed * 3.1), 0.85 + 0.25 * fract(seed * 5.7), 0.85 + 0.3 * fract(seed * 9.3));
#endif
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragmentBody = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColour;
#ifdef FACADE
in vec3 vWall;
flat in vec4 vPlan;
#endif
uniform vec3 uSunTravel;
uniform vec3 uSunColour;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
#ifdef FIGURE
uniform vec3 uRimColour;
uniform float uSheen;
#endif
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
layout(location = 0) out vec4 fragColour;

// A filmic curve with the display's gamma built in: linear light in, screen colour out.
vec3 ToScreen(vec3 light) {
    vec3 x = max(light - 0.004, 0.0);
    return (x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06);
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toCamera = uCameraPosition - vWorld;
    float distanceToCamera = length(toCamera);
    vec3 view = toCamera / max(distanceToCamera, 1e-4);
    float sunSeen = 1.0;
#ifdef SHADOWS
    // One tap: the comparison sampler already blends the four nearest texels.
    sunSeen = texture(uShadowMap, vShadow);
#endif
    float sun = max(dot(normal, -uSunTravel), 0.0) * sunSeen;
    vec3 albedo = vColour;
    vec3 glow = vec3(0.0);
#ifdef FACADE
    vec2 cell = vWall.xy / vPlan.xy;
    vec2 inCell = fract(cell);
    float wall = 1.0 - vWall.z;
    float cornice = step(vPlan.z - 0.7, vWall.y) * wall;
    vec2 pane = step(vec2(0.24, 0.3), inCell) * step(inCell, vec2(0.76, 0.78));
    float window = pane.x * pane.y * wall * (1.0 - cornice) * step(0.9, vWall.y);
    float lamp = step(0.88, fract(sin(dot(floor(cell), vec2(12.99, 78.23)) + vPlan.w * 61.7) * 43758.55));
    albedo *= (1.0 - 0.3 * step(inCell.y, 0.07) * wall) * (1.0 - 0.35 * vWall.z);
    albedo = mix(albedo, vec3(0.82, 0.8, 0.76), cornice);
    albedo = mix(albedo, vec3(0.025, 0.03, 0.04), window);
    // Glass mirrors the sky, more at grazing angles, and glints where the sun reflects.
    float grazing = 1.0 - max(dot(normal, view), 0.0);
    float glint = max(dot(reflect(uSunTravel, normal), view), 0.0);
    glint *= glint; glint *= glint; glint *= glint; glint *= glint;
    glow = window * (uSkyLight * (0.12 + 0.5 * grazing * grazing) + uSunColour * glint * sunSeen
                     + lamp * vec3(1.6, 1.15, 0.55));
#endif
#ifdef FIGURE
    // Fur is a little uneven: a grain a few centimetres across.
    float grain = fract(sin(dot(floor(vWorld * 16.0), vec3(12.99, 78.23, 37.72))) * 43758.55);
    albedo *= 1.0 - uSheen * 0.22 * grain;
#endif
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    vec3 lit = albedo * (ambient + uSunColour * sun) + glow;
#ifdef FIGURE
    // Outline light keeps dark figures apart from the street; on fur the sheen takes the
    // fur's own colour, brighter on the sunny side.
    float edge = 1.0 - max(dot(normal, view), 0.0);
    float rim = edge * edge * edge;
    lit += rim * (uRimColour * (0.3 + 0.25 * sunSeen) + uSheen * (albedo * 1.2 + 0.06) * (0.3 + sun));
#endif
    float fog = clamp((distanceToCamera - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColour = vec4(mix(ToScreen(lit), uFogColour, fog), 1.0);
}
)";

}  // namespace

std::string LitVertex(const std::string& defines) { return kVersion + defines + kLitVertexBody; }
std::string LitFragment(const std::string& defines) { return kVersion + defines + kLitFragmentBody; }

const char* const kDepthVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

const char* const kDepthFragment = R"(#version 330 core
precision highp float;
void main() {
}
)";

const char* const kTranslucentVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColour;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColour = aColour;
    gl_Position = uViewProjection * world;
}
)";

const char* const kTranslucentFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec4 vColour;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
layout(location = 0) out vec4 fragColour;
void main() {
    float fog = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColour = vec4(mix(vColour.rgb, uFogColour, fog), vColour.a * (1.0 - fog));
}
)";

// One triangle over the whole screen at the far plane; only pixels nothing else covered pass
// the depth test.  The ray towards each pixel is linear across the screen.
const char* const kSkyVertex = R"(#version 330 core
precision highp float;
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
precision highp float;
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uTowardsSun;
uniform vec3 uSunColour;
layout(location = 0) out vec4 fragColour;
void main() {
    vec3 direction = normalize(vRay);
    vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(direction.y, 0.0, 1.0)));
    float sun = max(dot(direction, uTowardsSun), 0.0);
    float halo = sun * sun; halo *= halo; halo *= halo; halo *= halo; halo *= halo;
    sky += uSunColour * (0.35 * halo + step(0.9992, sun));
    fragColour = vec4(min(sky, vec3(1.0)), 1.0);
}
)";

}  // namespace sb::render::shaders
