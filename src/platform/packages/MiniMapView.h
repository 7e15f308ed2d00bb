// The minimap package's map: a north-up view of the ground around a followed
// object, drawn with screen elements inside the panel that carries it.  The
// scene names which tagged objects appear as ground features (roads, city
// blocks) and in what colour; every active target marker gets an icon, and a
// marker beyond the map's range sits on the panel's edge as a pointer turned
// toward it.  Objects carrying a component the scene names as a threat (what
// shoots at the player) show as rings of their own colour while in range.  The
// followed object is an arrow at the centre, turning with its heading.  All of
// it hides with the panel.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

class Image;
class RectTransform;

class MiniMapView : public Behaviour {
    SB_TYPE(MiniMapView, Behaviour)
public:
    Ref<GameObject> player;   // the map's centre and the arrow's heading
    float range = 60;         // world metres from the centre to the panel's nearer edge
    float edgeMargin = 8;     // pixels kept free inside the panel's edge
    glm::vec4 iconColour{1, 0.8f, 0.15f, 1};
    glm::vec4 edgeIconColour{1, 0.45f, 0.1f, 1};
    glm::vec4 playerColour{1, 1, 1, 1};
    glm::vec4 threatColour{0.95f, 0.12f, 0.1f, 1};
    bool threatRing = true;                // a ring; a plain square when false
    std::vector<std::string> threatTypes;  // component type names ("Turret", ...)

    std::vector<Ref<GameObject>> icons;        // the target icons shown now, one per active marker
    std::vector<Ref<GameObject>> threatIcons;  // the threat icons shown now, one per threat in range

    // Objects tagged `tag` appear as their footprint (from their mesh) in `colour`;
    // they are gathered once, on the map's first frame.  Content writes the list as
    // [{"tag": "Road", "colour": [r, g, b, a]}, ...].
    struct FeatureKind {
        using Self = FeatureKind;
        std::string tag;
        glm::vec4 colour{1};
        static void Bind(RecordFields<FeatureKind>& r) { r.SB_FIELD(tag).SB_FIELD(colour); }
    };
    std::vector<FeatureKind> featureKinds;
    void ShowFeatures(std::string tag, glm::vec4 colour);

    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<MiniMapView>& t);

private:
    struct Feature {
        Ref<GameObject> object;
        Ref<GameObject> shape;
        glm::vec2 footprint{0};  // world metres, along the object's own x and z
    };

    glm::vec2 ToPanel(float worldX, float worldZ) const;  // pixels from the panel's centre, +y down
    void GatherFeatures();
    void PlaceFeatures();
    void PlaceIcons();
    void PlaceThreats();
    void PlaceArrow();
    GameObject& MakeShape(GameObject& group, const std::string& name, glm::vec4 colour);

    std::vector<Feature> features_;
    std::vector<Ref<GameObject>> iconPool_;
    std::vector<Ref<GameObject>> threatPool_;
    std::vector<const TypeInfo*> threatKinds_;  // found once from threatTypes
    std::vector<Ref<GameObject>> arrow_;  // shaft, then the two barbs
    Ref<GameObject> groundGroup_, iconGroup_, arrowGroup_;
    bool gathered_ = false;
    glm::vec2 centre_{0};   // the followed object's x and z
    glm::vec2 halfSize_{0}; // the panel's half size in pixels
    float scale_ = 1;       // pixels per metre
};

}  // namespace sb
