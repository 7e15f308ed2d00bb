// The settings panel's controls beyond the sound switch: music and effects sliders (a bar
// with a step down and a step up; pressing or dragging on the bar sets it where the pointer
// is, to the nearest tenth), and buttons that go round the shadow qualities and the
// interface sizes or switch fullscreen, camera shake, screen flashes and colour-blind marks.
// Every press stores the settings, puts them into effect at once and shows them.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sb {

class SettingsPanel : public Behaviour {
    SB_TYPE(SettingsPanel, Behaviour)
public:
    Ref<RectTransform> musicTrack;  // the bar's whole length, where the pointer sets it
    Ref<Image> musicBar;  // filled to the volume
    Ref<Text> musicValue;
    Ref<RectTransform> effectsTrack;
    Ref<Image> effectsBar;
    Ref<Text> effectsValue;
    Ref<Text> shadowsLabel;
    Ref<Text> fullscreenLabel;
    Ref<Text> cameraShakeLabel;
    Ref<Text> flashesLabel;
    Ref<Text> interfaceLabel;
    Ref<Text> colourBlindLabel;

    void OnEnable() override;  // shows what the store holds, each time the panel opens
    void Update() override;    // a pointer held on a bar

    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void NextShadows();
    void SwitchFullscreen();
    void SwitchCameraShake();
    void SwitchFlashes();
    void NextInterfaceScale();
    void SwitchColourBlindMarks();

    static void Bind(TypeBuilder<SettingsPanel>& t);

private:
    template <typename Change>
    void ChangeSettings(Change change);
    void Show();
};

}  // namespace sb
