/*
 * Marks struck meshes by recolouring and shifting them, and draws rows of pips over marked
 * buildings. Blows arrive in two ways: Struck starts a flash, while LateUpdate reads each
 * BuildingDetection counter and turns a rise into a darker shade, a flash, a shake and particles.
 * Both go through Mark, which keeps the mesh's original colour and offset in marked_. LateUpdate
 * then draws from those originals, drops finished entries and places the pips from a pool of rows
 * reused between frames.
 */
#include "gameplay/DamageShow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/attackCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/packages/MapMarker.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "radar/ViewportProjection.h"
#include "world/BuildingDetection.h"

namespace sb {

SB_REGISTER(DamageShow)

namespace {

constexpr int kBlowsToFall = attackCollider::kBlowsBeforeCollapse + 2;
constexpr float kPipSize = 14;  // layout units
constexpr float kPipGap = 6;
constexpr float kHighestPips = 205;  // layout units from the top: below the top rows and a beacon's reading

void SetShown(GameObject& o, bool shown) {
    if (o.activeSelf() != shown) o.SetActive(shown);
}

}  // namespace

void DamageShow::Bind(TypeBuilder<DamageShow>& t) {
    t.SB_FIELD(camera)
        .SB_FIELD(flashes)
        .SB_FIELD(shakes)
        .SB_FIELD(flashSeconds)
        .SB_FIELD(flashStrength)
        .SB_FIELD(shadePerBlow)
        .SB_FIELD(darkestShade)
        .SB_FIELD(shakeSeconds)
        .SB_FIELD(shakeMetres)
        .SB_FIELD(pipsAbove)
        .SB_FIELD(pipColour)
        .SB_FIELD(spentPipColour)
        .SB_FIELD(pipsShown);
}

void DamageShow::Struck(GameObject& struck) {
    DamageShow* show = Instance();
    if (!show) return;
    // Only the flash starts here; blows stay untouched, so an uncounted object leaves the list
    // once its flash is over.
    if (Marked* marked = show->Mark(struck)) marked->flashLeft = show->flashSeconds;
}

// The pointer leads into marked_, so it holds only until the next push_back or erase.
DamageShow::Marked* DamageShow::Find(const GameObject& o) {
    for (Marked& m : marked_)
        if (m.object.Get() == &o) return &m;
    return nullptr;
}

// What it is drawn with now becomes what its marks are laid over.
DamageShow::Marked* DamageShow::Mark(GameObject& o) {
    // A known entry keeps its first base colour; reading the mesh again in mid-flash would make
    // the whitened colour permanent.
    if (Marked* known = Find(o)) return known;
    auto* mesh = o.GetComponent<MeshRenderer>();
    if (!mesh) return nullptr;
    marked_.push_back({&o, mesh, mesh->color, mesh->offset()});
    return &marked_.back();
}

void DamageShow::LateUpdate() {
    TakeCountedBlows();
    const float dt = Time::deltaTime();
    // Show writes the base colour back in the same call that brings flashLeft to 0, so an unblown
    // entry is already restored when it is erased below.
    for (Marked& m : marked_) Show(m, dt);
    // Gone, or back as it was with nothing more to show.
    std::erase_if(marked_, [](const Marked& m) { return !m.object || !m.mesh || (m.blows == 0 && m.flashLeft <= 0); });
    PlacePips();
}

// A counted blow may land from any of the gorilla's striking colliders, so the count is read.
void DamageShow::TakeCountedBlows() {
    Engine::Get().ForEachOfType(BuildingDetection::StaticType(), [&](Behaviour* b) {
        const auto* counted = static_cast<BuildingDetection*>(b);
        if (counted->counter <= 0) return;
        Marked* m = Find(counted->gameObject());
        // Equal counts mean the blow has been shown already. A jump from 1 to 3 between frames
        // gives one flash and one shake, but the shade of three blows.
        if (m && m->blows >= counted->counter) return;
        if (!m) m = Mark(counted->gameObject());
        if (!m) return;
        m->blows = counted->counter;
        m->flashLeft = flashSeconds;
        m->shakeLeft = shakeSeconds;
        const glm::vec3 foot = counted->transform().Position();
        ParticleEmitter::Throw(ParticleEffect::GroundImpact, foot);
        ParticleEmitter::Throw(ParticleEffect::Debris, foot + glm::vec3(0, 1.5f, 0));
    });
}

void DamageShow::Show(Marked& m, float dt) const {
    MeshRenderer* mesh = m.mesh.Get();
    if (!mesh || !m.object) return;
    // Counted down first, so the last frame of a flash or shake leaves the mesh as it is meant to stay.
    m.flashLeft = std::max(0.0f, m.flashLeft - dt);
    m.shakeLeft = std::max(0.0f, m.shakeLeft - dt);
    // With the defaults three blows give 1 - 0.27 = 0.73 of the colour; from the seventh on (0.37)
    // the floor of 0.45 holds. Alpha is left alone.
    const float shade = std::max(darkestShade, 1 - shadePerBlow * static_cast<float>(m.blows));
    glm::vec4 colour{glm::vec3(m.base) * shade, m.base.a};
    // Laid over the shade, so the flash fades into the darkened colour: with half its time left it
    // goes 0.6 * 0.5 = 0.3 of the way to white. The last test keeps the division from a zero
    // length.
    if (flashes && m.flashLeft > 0 && flashSeconds > 0)
        colour = glm::mix(colour, glm::vec4(1, 1, 1, m.base.a), flashStrength * (m.flashLeft / flashSeconds));
    mesh->color = colour;

    glm::vec3 offset = m.baseOffset;
    if (shakes && m.shakeLeft > 0 && shakeSeconds > 0) {
        // The two axes swing at different rates, so the mesh wanders instead of sliding along one
        // line, and fade shrinks the swing to nothing. Height stays fixed.
        const float t = Time::time(), fade = m.shakeLeft / shakeSeconds;
        offset += shakeMetres * fade * glm::vec3(std::sin(t * 61), 0, std::cos(t * 53));
    }
    // Once the shake ends, or shakes is turned off, offset equals baseOffset and this puts the
    // mesh back.
    if (offset != mesh->offset()) mesh->SetOffset(offset);
}

// Adds rows until index exists; they are never removed. The reference holds until another row is
// added, so a caller must finish with one row before asking for the next.
DamageShow::PipRow& DamageShow::RowAt(size_t index) {
    while (rows_.size() <= index) {
        PipRow row;
        for (int i = 0; i < kBlowsToFall; ++i) {
            GameObject& pip = Engine::Get().CreateObject("Pip " + std::to_string(rows_.size()) + "." + std::to_string(i),
                                                         &transform());
            auto& rect = pip.AddComponent<RectTransform>();
            // Both anchors on one corner and a centred pivot make anchoredPosition the pip's
            // middle in layout units.
            rect.anchorMin = rect.anchorMax = {0, 0};
            rect.pivot = {0.5f, 0.5f};
            rect.sizeDelta = glm::vec2(kPipSize);
            pip.AddComponent<Image>().raycastTarget = false;
            row.pips.emplace_back(&pip);
        }
        rows_.push_back(std::move(row));
    }
    return rows_[index];
}

// Over each marked sturdy target that has taken a blow: lit pips for the blows still needed.
void DamageShow::PlacePips() {
    const Camera* view = camera.Get();
    const auto* screen = GetComponent<RectTransform>();
    size_t used = 0;
    int lit = 0;
    // Without a camera or a screen of positive size no row is used, and the last loop hides them
    // all. The height is also a divisor below.
    if (view && screen && screen->Rect().Size().x > 0 && screen->Rect().Size().y > 0) {
        const glm::vec2 size = screen->Rect().Size();
        const ViewportProjection projection(*view, size.x / size.y);
        for (const Marked& m : marked_) {
            const GameObject* o = m.object.Get();
            const MeshRenderer* mesh = m.mesh.Get();
            const MapMarker* marker = o ? o->GetComponent<MapMarker>() : nullptr;
            if (!o || !mesh || m.blows <= 0 || !marker || !marker->HasIcon()) continue;
            // Uses baseOffset, not the mesh's current offset, so the pips do not shake with the
            // building. A mesh 10 high, offset by 5 and scaled by 2, has its roof at (5 + 5) * 2 =
            // 20 above the object's position.
            const float roof = (m.baseOffset.y + mesh->size().y * 0.5f) * o->transform().LossyScale().y;
            const glm::vec3 v = projection.ToViewport(o->transform().Position() + glm::vec3(0, roof + pipsAbove, 0));
            // Points too near or behind the camera, off either side or below the view are skipped;
            // v.y above 1 is let through for the clamp that follows.
            if (v.z <= view->nearClipPlane || v.x < 0 || v.x > 1 || v.y < 0) continue;
            // A roof above the view keeps its pips in sight, under the HUD's top rows.
            glm::vec2 centre = CanvasScale::ToLayout(glm::vec2(v.x * size.x, (1 - v.y) * size.y));
            centre.y = std::max(centre.y, kHighestPips);
            // At least one pip stays lit while the building is still marked, however high its
            // count.
            const int needed = std::max(1, kBlowsToFall - m.blows);
            PipRow& row = RowAt(used++);
            // Width of the whole row, used to centre it: five pips would take 5 * 14 + 4 * 6 = 94
            // units, their middles running from -40 to 40 in steps of 20.
            const float across = kBlowsToFall * kPipSize + (kBlowsToFall - 1) * kPipGap;
            for (int i = 0; i < kBlowsToFall; ++i) {
                GameObject& pip = *row.pips[static_cast<size_t>(i)];
                SetShown(pip, true);
                pip.GetComponent<RectTransform>()->anchoredPosition =
                    centre + glm::vec2(-across / 2 + kPipSize / 2 + static_cast<float>(i) * (kPipSize + kPipGap), 0);
                pip.GetComponent<Image>()->color = i < needed ? pipColour : spentPipColour;
            }
            lit += needed;
        }
    }
    // Rows go to buildings in list order each frame, so those left over from a fuller frame must
    // be hidden here.
    for (size_t r = used; r < rows_.size(); ++r)
        for (Ref<GameObject>& pip : rows_[r].pips)
            if (pip) SetShown(*pip, false);
    pipsShown = lit;
}

}  // namespace sb
