// The settings panel's controls beyond the sound switch: music and effects sliders (a bar
// with a step down and a step up), and buttons that go round the shadow qualities and the
// interface sizes or switch fullscreen, camera shake, screen flashes and colour-blind marks.
// Every press stores the settings, puts them into effect at once and shows them.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {

class SettingsPanel : public Behaviour {
    SB_TYPE(SettingsPanel, Behaviour)
public:
    Ref<Image> musicBar;  // filled to the volume
    Ref<Text> musicValue;
    Ref<Image> effectsBar;
    Ref<Text> effectsValue;
    Ref<Text> shadowsLabel;
    Ref<Text> fullscreenLabel;
    Ref<Text> cameraShakeLabel;
    Ref<Text> flashesLabel;
    Ref<Text> interfaceLabel;
    Ref<Text> colourBlindLabel;

    void OnEnable() override;  // shows what the store holds, each time the panel opens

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
