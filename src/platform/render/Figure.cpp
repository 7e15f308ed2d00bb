// Body plans of the three figures and how a pose moves their joints.
#include "platform/render/Figure.h"

#include "platform/render/FigurePose.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

namespace sb::render {
namespace {

enum class Joint { Hips, Torso, Head, Arm, Leg, Tail };

// One primitive of a body, placed relative to its joint: moved by `offset`, tipped forward by
// `pitch` degrees, then scaled.  Arm and leg parts are drawn on both sides, mirrored in x.
// What a part is covered in: its colour, how it is shaded, and whether the figure's tint
// (the gorilla's skin) colours it.
struct Look {
    glm::vec3 colour;
    Surface surface = Surface::Figure;
    bool tinted = true;
};

struct Part {
    Joint joint;
    Mesh mesh;
    glm::vec3 offset;
    glm::vec3 scale;
    Look look;
    float pitch = 0;
};

struct BodyPlan {
    float hipHeight;         // hip joint above the feet
    float restingLean;       // torso's natural forward tip (the gorilla's hunch)
    float lyingLift;         // raises a toppled body so it rests on the ground, not in it
    bool fallsSideways;      // a long tail makes falling backwards impossible
    glm::vec3 neck;          // on the torso
    glm::vec3 rightShoulder; // on the torso
    glm::vec3 rightHip;      // on the hips
    glm::vec3 tailBase;      // on the hips
    float reach;             // from the hip joint at rest, the farthest any pose goes
    std::span<const Part> parts;
    std::span<const Part> farParts;  // the far form: no arms, legs in one block
};

// The coat takes the skin's colour as it is; face, chest, hands and feet stay bare and dark.
constexpr Look kFur{{1.0f, 1.0f, 1.0f}, Surface::Fur};
constexpr Look kGorillaSkin{{0.2f, 0.17f, 0.16f}, Surface::Figure, false};
const Part kGorillaParts[] = {
    {Joint::Hips, Mesh::Sphere, {0, 0, 0}, {1.1f, 0.65f, 0.8f}, kFur},
    {Joint::Torso, Mesh::Sphere, {0, 0.7f, 0}, {1.5f, 1.5f, 1.1f}, kFur},
    {Joint::Torso, Mesh::Box, {0, 0.75f, 0.45f}, {0.8f, 0.75f, 0.2f}, kGorillaSkin},
    {Joint::Head, Mesh::Sphere, {0, 0.25f, 0.1f}, {0.65f, 0.6f, 0.65f}, kFur},
    {Joint::Head, Mesh::Sphere, {0, 0.15f, 0.33f}, {0.42f, 0.3f, 0.26f}, kGorillaSkin},
    {Joint::Head, Mesh::Box, {0, 0.38f, 0.3f}, {0.56f, 0.1f, 0.15f}, kFur},
    {Joint::Arm, Mesh::Capsule, {0, -0.5f, 0}, {0.4f, 0.55f, 0.4f}, kFur},
    {Joint::Arm, Mesh::Capsule, {0, -1.25f, 0}, {0.34f, 0.45f, 0.34f}, kFur},
    {Joint::Arm, Mesh::Sphere, {0, -1.72f, 0.02f}, {0.42f, 0.36f, 0.42f}, kGorillaSkin},
    {Joint::Leg, Mesh::Capsule, {0, -0.4f, 0}, {0.44f, 0.42f, 0.44f}, kFur},
    {Joint::Leg, Mesh::Box, {0, -0.8f, 0.1f}, {0.36f, 0.12f, 0.5f}, kGorillaSkin},
};
const Part kGorillaFarParts[] = {
    {Joint::Hips, Mesh::Box, {0, -0.35f, 0.05f}, {1.3f, 1.0f, 0.8f}, kFur},
    {Joint::Torso, Mesh::Sphere, {0, 0.7f, 0}, {2.1f, 1.6f, 1.2f}, kFur},
    {Joint::Head, Mesh::Sphere, {0, 0.25f, 0.15f}, {0.65f, 0.65f, 0.75f}, kFur},
};
const BodyPlan kGorilla{0.85f, 25.0f, 0.55f, false, {0, 1.35f, 0.15f}, {0.8f, 1.2f, 0}, {0.35f, 0, 0}, {0, 0, 0},
                        5.9f, kGorillaParts, kGorillaFarParts};

constexpr Look kSkin{{0.92f, 0.76f, 0.62f}};
constexpr Look kShirt{{0.8f, 0.8f, 0.82f}};
constexpr Look kTrousers{{0.22f, 0.26f, 0.4f}};
constexpr Look kHair{{0.18f, 0.13f, 0.1f}};
const Part kHumanParts[] = {
    {Joint::Hips, Mesh::Box, {0, 0.05f, 0}, {0.36f, 0.2f, 0.22f}, kTrousers},
    {Joint::Torso, Mesh::Box, {0, 0.4f, 0}, {0.42f, 0.55f, 0.24f}, kShirt},
    {Joint::Head, Mesh::Sphere, {0, 0.14f, 0}, {0.24f, 0.26f, 0.24f}, kSkin},
    {Joint::Head, Mesh::Sphere, {0, 0.22f, -0.01f}, {0.25f, 0.13f, 0.25f}, kHair},
    {Joint::Arm, Mesh::Capsule, {0, -0.3f, 0}, {0.12f, 0.3f, 0.12f}, kShirt},
    {Joint::Arm, Mesh::Sphere, {0, -0.63f, 0}, {0.11f, 0.11f, 0.11f}, kSkin},
    {Joint::Leg, Mesh::Capsule, {0, -0.44f, 0}, {0.15f, 0.4f, 0.15f}, kTrousers},
    {Joint::Leg, Mesh::Box, {0, -0.86f, 0.05f}, {0.12f, 0.08f, 0.24f}, kHair},
};
const Part kHumanFarParts[] = {
    {Joint::Hips, Mesh::Box, {0, -0.42f, 0}, {0.34f, 0.96f, 0.2f}, kTrousers},
    {Joint::Torso, Mesh::Box, {0, 0.35f, 0}, {0.5f, 0.7f, 0.26f}, kShirt},
    {Joint::Head, Mesh::Sphere, {0, 0.16f, 0}, {0.25f, 0.28f, 0.25f}, kSkin},
};
const BodyPlan kHuman{0.9f, 0.0f, 0.12f, false, {0, 0.72f, 0}, {0.27f, 0.64f, 0}, {0.11f, 0, 0}, {0, 0, 0},
                      4.0f, kHumanParts, kHumanFarParts};

constexpr Look kScales{{0.32f, 0.55f, 0.26f}};
constexpr Look kBelly{{0.72f, 0.68f, 0.45f}};
const Part kDinoParts[] = {
    {Joint::Hips, Mesh::Sphere, {0, 0, -0.1f}, {0.9f, 0.8f, 1.0f}, kScales},
    {Joint::Torso, Mesh::Capsule, {0, 0.8f, 0}, {0.9f, 0.85f, 0.85f}, kScales},
    {Joint::Torso, Mesh::Box, {0, 0.8f, 0.36f}, {0.5f, 1.2f, 0.2f}, kBelly},
    {Joint::Head, Mesh::Box, {0, 0.2f, 0.35f}, {0.55f, 0.5f, 0.9f}, kScales},
    {Joint::Head, Mesh::Box, {0, -0.1f, 0.35f}, {0.45f, 0.15f, 0.7f}, kBelly},
    {Joint::Arm, Mesh::Capsule, {0, -0.2f, 0}, {0.1f, 0.2f, 0.1f}, kScales},
    {Joint::Leg, Mesh::Capsule, {0, -0.62f, 0}, {0.36f, 0.6f, 0.36f}, kScales},
    {Joint::Leg, Mesh::Box, {0, -1.22f, 0.15f}, {0.3f, 0.15f, 0.6f}, kScales},
    {Joint::Tail, Mesh::Capsule, {0, 0.1f, -0.9f}, {0.45f, 0.9f, 0.45f}, kScales, -75.0f},
    {Joint::Tail, Mesh::Capsule, {0, 0.35f, -2.1f}, {0.25f, 0.6f, 0.25f}, kScales, -80.0f},
};
const Part kDinoFarParts[] = {
    {Joint::Hips, Mesh::Box, {0, -0.6f, 0.05f}, {0.9f, 1.3f, 0.7f}, kScales},
    {Joint::Torso, Mesh::Capsule, {0, 0.8f, 0}, {0.9f, 0.85f, 0.85f}, kScales},
    {Joint::Head, Mesh::Box, {0, 0.1f, 0.35f}, {0.55f, 0.65f, 0.9f}, kScales},
    {Joint::Tail, Mesh::Capsule, {0, 0.2f, -1.5f}, {0.4f, 1.5f, 0.4f}, kScales, -78.0f},
};
const BodyPlan kDino{1.3f, 60.0f, 0.5f, true, {0, 1.6f, 0}, {0.35f, 1.2f, 0.3f}, {0.4f, 0, 0}, {0, 0.1f, 0},
                     4.6f, kDinoParts, kDinoFarParts};

const BodyPlan& PlanFor(FigureKind kind) {
    switch (kind) {
        case FigureKind::Gorilla: return kGorilla;
        case FigureKind::Human: return kHuman;
        case FigureKind::Dino: return kDino;
    }
    return kHuman;
}

glm::mat4 RotateX(const glm::mat4& m, float degrees) {
    return glm::rotate(m, glm::radians(degrees), glm::vec3(1, 0, 0));
}

// Where each joint is this frame, in world space.
struct Skeleton {
    glm::mat4 hips, torso, head, tail;
    glm::mat4 arms[2], legs[2];  // [0] left, [1] right
};

Skeleton Pose(const BodyPlan& plan, const glm::mat4& root, const FigurePose& pose) {
    Skeleton s;
    float lying = pose.topple / 90.0f;
    glm::mat4 body = glm::translate(root, glm::vec3(0, pose.lift + plan.lyingLift * lying, 0));
    body = plan.fallsSideways ? glm::rotate(body, glm::radians(pose.topple), glm::vec3(0, 0, 1))
                              : RotateX(body, -pose.topple);
    float lean = plan.restingLean * (1.0f - pose.straighten) + pose.lean;
    s.hips = glm::translate(body, glm::vec3(0, plan.hipHeight, 0));
    s.torso = glm::rotate(s.hips, glm::radians(pose.twist), glm::vec3(0, 1, 0));
    s.torso = RotateX(s.torso, lean);
    // The head keeps looking ahead however far the torso is tipped.
    s.head = RotateX(glm::translate(s.torso, plan.neck), -lean + pose.headPitch);
    s.tail = glm::rotate(glm::translate(s.hips, plan.tailBase), glm::radians(pose.tailSway), glm::vec3(0, 1, 0));

    const float armSwing[2] = {pose.armSwingLeft, pose.armSwingRight};
    const float armSpread[2] = {pose.armSpreadLeft, pose.armSpreadRight};
    const float legSwing[2] = {pose.legSwingLeft, pose.legSwingRight};
    for (int side = 0; side < 2; ++side) {
        float outward = side == 0 ? -1.0f : 1.0f;  // +x is the figure's right
        glm::vec3 shoulder = plan.rightShoulder * glm::vec3(outward, 1, 1);
        // Arms hang from a shoulder that stays level while the torso leans.
        glm::mat4 arm = RotateX(glm::translate(s.torso, shoulder), -lean);
        arm = RotateX(arm, -armSwing[side]);
        s.arms[side] = glm::rotate(arm, glm::radians(armSpread[side] * outward), glm::vec3(0, 0, 1));
        glm::vec3 hip = plan.rightHip * glm::vec3(outward, 1, 1);
        s.legs[side] = RotateX(glm::translate(s.hips, hip), -legSwing[side]);
    }
    return s;
}

void AppendPart(DrawList& list, const glm::mat4& joint, const Part& part, glm::vec3 offset, glm::vec4 tint) {
    glm::mat4 model = RotateX(glm::translate(joint, offset), part.pitch);
    model = glm::scale(model, part.scale);
    const glm::vec3 colour = part.look.tinted ? part.look.colour * glm::vec3(tint) : part.look.colour;
    list.meshes.push_back(PlacedInstance(part.mesh, model, glm::vec4(colour, tint.a), part.look.surface));
}

}  // namespace

glm::vec4 FigureBounds(FigureKind kind, const glm::mat4& root) {
    const BodyPlan& plan = PlanFor(kind);
    const glm::vec3 hip(root * glm::vec4(0, plan.hipHeight, 0, 1));
    const float scale = std::max({glm::length(glm::vec3(root[0])), glm::length(glm::vec3(root[1])),
                                  glm::length(glm::vec3(root[2]))});
    return {hip, plan.reach * scale};
}

void AppendFigure(DrawList& list, FigureKind kind, const glm::mat4& root, std::string_view state, float stateTime,
                  glm::vec4 tint, FigureDetail detail) {
    const BodyPlan& plan = PlanFor(kind);
    Skeleton s = Pose(plan, root, PoseFor(ParseFigureState(state), stateTime));
    for (const Part& part : detail == FigureDetail::Far ? plan.farParts : plan.parts) {
        switch (part.joint) {
            case Joint::Hips: AppendPart(list, s.hips, part, part.offset, tint); break;
            case Joint::Torso: AppendPart(list, s.torso, part, part.offset, tint); break;
            case Joint::Head: AppendPart(list, s.head, part, part.offset, tint); break;
            case Joint::Tail: AppendPart(list, s.tail, part, part.offset, tint); break;
            case Joint::Arm:
            case Joint::Leg:
                for (int side = 0; side < 2; ++side) {
                    const glm::mat4& joint = part.joint == Joint::Arm ? s.arms[side] : s.legs[side];
                    glm::vec3 offset = part.offset * glm::vec3(side == 0 ? -1.0f : 1.0f, 1, 1);
                    AppendPart(list, joint, part, offset, tint);
                }
                break;
        }
    }
}

}  // namespace sb::render
