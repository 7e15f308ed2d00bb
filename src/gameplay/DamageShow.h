// Damage that shows.  Whatever the gorilla strikes flashes for a moment; a counted (sturdy)
// building takes each blow it counts as a darker shade, a shake and a puff of dust; and a
// marked sturdy target carries a row of pips over it, lit for the blows it still needs.
// Only the drawing changes: the mesh's colour and offset, never the object's transform.
// How it all looks is set on this one component in the scene (an option can turn the
// flashes or the shakes off here).  One component on a screen-filling HUD element.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace sb {

class DamageShow : public Behaviour {
    SB_TYPE(DamageShow, Behaviour)
public:
    Ref<Camera> camera;
    bool flashes = true;
    bool shakes = true;
    float flashSeconds = 0.12f;
    float flashStrength = 0.6f;  // of the way to white at the flash's start
    float shadePerBlow = 0.09f;  // darker by this share of its colour for each blow counted
    float darkestShade = 0.45f;
    float shakeSeconds = 0.3f;
    float shakeMetres = 0.18f;
    float pipsAbove = 2.5f;      // metres over the building's roof
    glm::vec4 pipColour{1, 0.82f, 0.2f, 1};
    glm::vec4 spentPipColour{0.2f, 0.2f, 0.22f, 0.8f};

    int pipsShown = 0;  // lit pips on screen now, all rows (scripts read it)

    // The gorilla's blow landed on `struck` (called by the hit-box as it strikes).
    static void Struck(GameObject& struck);
    static DamageShow* Instance() { return instance_.Get(); }

    void LateUpdate() override;

    static void Bind(TypeBuilder<DamageShow>& t);

private:
    struct Marked {
        Ref<GameObject> object;
        Ref<MeshRenderer> mesh;
        glm::vec4 base{1};
        glm::vec3 baseOffset{0};
        int blows = 0;
        float flashLeft = 0, shakeLeft = 0;
    };
    struct PipRow {
        std::vector<Ref<GameObject>> pips;
    };

    Marked* Find(const GameObject& o);
    Marked* Mark(GameObject& o);
    void TakeCountedBlows();
    void Show(Marked& marked, float dt) const;
    void PlacePips();
    PipRow& RowAt(size_t index);

    std::vector<Marked> marked_;
    std::vector<PipRow> rows_;
    static inline InstanceSlot<DamageShow> instance_;
};

}  // namespace sb
