// The 3D pass's shaders: lighting (sun with one hardware-filtered shadow tap, sky and ground
// light, a rim on figures, a sheen on fur, facades), the translucent effects and the sky.
#include "platform/render/SceneShaders.h"

namespace sb::render::shaders {
namespace {

// Supplies the GLSL text for drawing a 3D scene: lit surfaces, shadow depth, translucent effects
// and sky. The lit stages are put together on request from a version line, the caller's defines
// and a shared body, while the other programs are whole strings with their own version line. The
// vertex stages that draw meshes agree on attribute slots: position in 0, the model matrix from 2
// and colour in 6, with normals in 1 for lighting. Lit and translucent programs measure depth and
// fog by the same formula, so both fade alike with distance.
constexpr const char* kVersion = "#version 330 core\n";

// The model matrix fills slots 2 to 5, one per column, which is why colour sits at 6. With a scale
// of (4, 1, 1), a normal (1, 1, 0) becomes (0.25, 1, 0) before normalising; the 1e-12 floor keeps
// an axis of zero size from dividing by zero. A facade's seed comes from the model's x and z
// position, so its windows and tint hold still only while the building does. At seed 0 cells are
// 2.3 by 3 metres, so a wall 23 metres wide shows ten columns. Four squarings raise the glint to
// its 16th power.
constexpr const char* kLitVertexBody = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uSunTravel;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec3 vShadow;  // where the shadow map sees this point, 0..1; the sun's view is orthographic,
                   // so this is exact when interpolated
#endif
// What is the same all over a face is handed on flat: the rasteriser then has nothing to
// blend for it per pixel.  An instance has one colour; a flat face one normal.
#ifdef FLAT_FACES
#define FACE flat
#else
#define FACE
#endif
flat out vec3 vColour;
out float vDepth;  // metres ahead of the camera: linear in space, so exact when interpolated
#ifdef FIGURE
out vec3 vWorld;
out vec3 vNormal;
out vec3 vToCamera;
#else
// The light from sky, ground and sun is worked out at the corners: constant on flat faces,
// blended on round meshes.  Only the shadow and the surface's own detail vary within.
FACE out vec3 vAmbient;
FACE out float vSunFacing;
#endif
#ifdef SEE_THROUGH
out vec3 vLocal;      // where on the unit mesh, -0.5..0.5 on each axis
flat out vec3 vSize;  // the mesh's size in metres
#endif
#ifdef FACADE
out vec3 vFacade;     // window cells along the wall and up it, metres up from its foot
flat out vec3 vPlan;  // where the cornice begins, 1 on the roof, the building's own seed
out vec2 vGlass;      // how flat the view meets the face (squared), the sun's glint in it
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Dividing by the squared axis scales is the inverse transpose for rotate-and-scale
    // matrices, so stretched boxes keep upright normals.
    vec3 inverseScaleSq = vec3(1.0 / max(dot(aModel[0].xyz, aModel[0].xyz), 1e-12),
                               1.0 / max(dot(aModel[1].xyz, aModel[1].xyz), 1e-12),
                               1.0 / max(dot(aModel[2].xyz, aModel[2].xyz), 1e-12));
    vec3 normal = normalize(mat3(aModel) * (aNormal * inverseScaleSq));
    vColour = aColour.rgb * aColour.rgb;  // screen colour to linear light (gamma 2, near enough)
    vDepth = dot(world.xyz - uCameraPosition, uCameraForward);
#ifdef SHADOWS
    // Pushed off the surface along its normal, against shadow acne.
    vec4 light = uShadowMatrix * vec4(world.xyz + normal * uNormalOffset, 1.0);
    vShadow = light.xyz * 0.5 + 0.5;
#endif
#ifdef FIGURE
    vWorld = world.xyz;
    vNormal = normal;
    vToCamera = uCameraPosition - world.xyz;
#else
    vAmbient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    vSunFacing = max(dot(normal, -uSunTravel), 0.0);
#endif
#ifdef SEE_THROUGH
    vLocal = aPosition;
    vSize = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
#endif
#ifdef FACADE
    vec3 size = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
    vec3 metres = (aPosition + 0.5) * size;
    float seed = fract(sin(dot(aModel[3].xz, vec2(12.9898, 78.233))) * 43758.5453);
    vec2 spacing = vec2(2.3 + 1.1 * seed, 3.0 + 0.7 * fract(seed * 7.31));  // window width, floor height
    vFacade = vec3(vec2(abs(aNormal.x) > 0.5 ? metres.z : metres.x, metres.y) / spacing, metres.y);
    vPlan = vec3(size.y - 0.7, max(aNormal.y, 0.0), seed);
    vColour *= vec3(0.85 + 0.3 * fract(seed * 3.1), 0.85 + 0.25 * fract(seed * 5.7), 0.85 + 0.3 * fract(seed * 9.3));
    // Glass mirrors the sky, more at grazing angles, and glints where the sun reflects.
    vec3 view = normalize(uCameraPosition - world.xyz);
    float grazing = 1.0 - max(dot(normal, view), 0.0);
    float glint = max(dot(reflect(uSunTravel, normal), view), 0.0);
    glint *= glint; glint *= glint; glint *= glint; glint *= glint;
    vGlass = vec2(grazing * grazing, glint);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Fog is mixed in after ToScreen, so uFogColour is a screen colour while the lights are linear. A
// see-through pixel 0, 0.1 and 1 metres from the faces has a middle distance of 0.1 and joins the
// outline; at 0, 1 and 1 it does not, and survives only if both pixel coordinates are even. Facade
// glass fills 0.24 to 0.76 of a cell's width and 0.3 to 0.78 of its height, but never the roof,
// the cornice or the lowest 0.9 metres. uSheen at 0 removes both grain and sheen, so one variant
// serves skin and fur.
constexpr const char* kLitFragmentBody = R"(
precision highp float;
precision highp sampler2DShadow;
#ifdef FLAT_FACES
#define FACE flat
#else
#define FACE
#endif
flat in vec3 vColour;
in float vDepth;
#ifdef FIGURE
in vec3 vWorld;
in vec3 vNormal;
in vec3 vToCamera;
#else
FACE in vec3 vAmbient;
FACE in float vSunFacing;
#endif
#ifdef FACADE
in vec3 vFacade;
flat in vec3 vPlan;
in vec2 vGlass;
#endif
#ifdef SEE_THROUGH
in vec3 vLocal;
flat in vec3 vSize;
#endif
uniform vec3 uSunTravel;
uniform vec3 uSunColour;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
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

// A value in 0..1 that looks random from cell to cell, from a few multiplies (no sine,
// which costs a software rasteriser dearly).
float Hash(vec3 p) {
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}

void main() {
#ifdef SEE_THROUGH
    // One pixel in four of each 2x2 block is kept, and a band along the box's edges, so the
    // thing keeps its outline while what stands behind it shows through the gaps.  The
    // band's width is the middle of the three distances to the faces: near zero only on edges.
    vec3 fromFaces = (0.5 - abs(vLocal)) * vSize;
    float nearest = min(fromFaces.x, min(fromFaces.y, fromFaces.z));
    float farthest = max(fromFaces.x, max(fromFaces.y, fromFaces.z));
    float edge = fromFaces.x + fromFaces.y + fromFaces.z - nearest - farthest;
    bool outline = edge < 0.15;
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    if (!outline && ((pixel.x | pixel.y) & 1) != 0) discard;
#endif
    float sunSeen = 1.0;
#ifdef SHADOWS
    // One tap: the comparison sampler already blends the four nearest texels.
    sunSeen = texture(uShadowMap, vShadow);
#endif
    vec3 albedo = vColour;
    vec3 glow = vec3(0.0);
#ifdef FIGURE
    vec3 normal = normalize(vNormal);
    vec3 view = normalize(vToCamera);
    float sun = max(dot(normal, -uSunTravel), 0.0) * sunSeen;
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    // Fur is a little uneven: a grain a few centimetres across.
    albedo *= 1.0 - uSheen * 0.22 * Hash(floor(vWorld * 16.0));
#else
    float sun = vSunFacing * sunSeen;
    vec3 ambient = vAmbient;
#endif
#ifdef FACADE
    vec2 inCell = fract(vFacade.xy);
    float wall = 1.0 - vPlan.y;
    float cornice = step(vPlan.x, vFacade.z) * wall;
    vec2 pane = step(vec2(0.24, 0.3), inCell) * step(inCell, vec2(0.76, 0.78));
    float window = pane.x * pane.y * wall * (1.0 - cornice) * step(0.9, vFacade.z);
    float lamp = step(0.88, Hash(vec3(floor(vFacade.xy), vPlan.z * 61.7)));
    albedo *= (1.0 - 0.3 * step(inCell.y, 0.07) * wall) * (1.0 - 0.35 * vPlan.y);
    albedo = mix(albedo, vec3(0.82, 0.8, 0.76), cornice);
    albedo = mix(albedo, vec3(0.025, 0.03, 0.04), window);
    glow = window * (uSkyLight * (0.12 + 0.5 * vGlass.x) + uSunColour * vGlass.y * sunSeen
                     + lamp * vec3(1.6, 1.15, 0.55));
#endif
    vec3 lit = albedo * (ambient + uSunColour * sun) + glow;
#ifdef SEE_THROUGH
    if (outline) lit = mix(lit, vec3(1.0, 0.95, 0.85), 0.55);
#endif
#ifdef FIGURE
    // Outline light keeps dark figures apart from the street; on fur the sheen takes the
    // fur's own colour, brighter on the sunny side.
    float edge = 1.0 - max(dot(normal, view), 0.0);
    float rim = edge * edge * edge;
    lit += rim * (uRimColour * (0.3 + 0.25 * sunSeen) + uSheen * (albedo * 1.2 + 0.06) * (0.3 + sun));
#endif
    float fog = clamp((vDepth - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColour = vec4(mix(ToScreen(lit), uFogColour, fog), 1.0);
}
)";

}  // namespace

// The version line has to lead, since GLSL allows only comments and blanks before it, and the
// defines must precede the body whose #ifdefs test them. Each define needs its own line break, or
// the next would run into it. An empty string gives the plain round-mesh variant without shadows.
std::string LitVertex(const std::string& defines) { return kVersion + defines + kLitVertexBody; }
// Takes the same defines as the vertex stage it is linked with. With SHADOWS here alone, vShadow
// would be read but never written, and the program would not link.
std::string LitFragment(const std::string& defines) { return kVersion + defines + kLitFragmentBody; }

// Reads position and model matrix from the lit shader's slots, so the same instance data serves
// both, with normals and colours ignored. The matrix given here must agree with the lit pass's
// uShadowMatrix, or shadows drift from their casters.
const char* const kDepthVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

// Empty on purpose: without a write to gl_FragDepth, the rasteriser's own depth is stored. Nothing
// is discarded, so whatever is drawn through it casts a solid shadow.
const char* const kDepthFragment = R"(#version 330 core
precision highp float;
void main() {
}
)";

// Colour passes through unsquared, unlike in the lit shader, because the fragment stage neither
// lights it nor applies a screen curve. Alpha travels along for blending.
const char* const kTranslucentVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
out float vDepth;
out vec4 vColour;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vDepth = dot(world.xyz - uCameraPosition, uCameraForward);
    vColour = aColour;
    gl_Position = uViewProjection * world;
}
)";

// Fog both tints the colour and thins the alpha, so a distant effect vanishes instead of leaving a
// fog-coloured patch. uFogRange holds the start and one over the length: with (50, 0.01), a depth
// of 100 gives fog 0.5, and an alpha of 0.6 drops to 0.3.
const char* const kTranslucentFragment = R"(#version 330 core
precision highp float;
in float vDepth;
in vec4 vColour;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
layout(location = 0) out vec4 fragColour;
void main() {
    float fog = clamp((vDepth - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColour = vec4(mix(vColour.rgb, uFogColour, fog), vColour.a * (1.0 - fog));
}
)";

// A band from the lowest point of the horizon to the top of the screen, at the far plane (a
// strip of four corners); only pixels nothing else covered pass the depth test.  Below the
// band lies ground or, past its edge, the horizon colour the screen was cleared to.  The ray
// towards each pixel is linear across the screen.
const char* const kSkyVertex = R"(#version 330 core
precision highp float;
uniform mat4 uInverseViewProjection;
uniform float uSkyFloor;  // normalised screen height where the band begins
out vec3 vRay;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, (gl_VertexID & 2) == 0 ? uSkyFloor : 1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The ray is normalised per pixel because blending between corners does not keep its length. The
// square root lifts the zenith colour quickly: a direction.y of 0.25 is already halfway, and
// anything below the horizon stays at the horizon colour. The halo is the 32nd power of the cosine
// to the sun, and the step at 0.9992 draws a disc of about 2.3 degrees radius, so uTowardsSun must
// have unit length. No screen curve follows; the result is only capped at 1.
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
