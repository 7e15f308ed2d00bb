// The loading screen: two seconds after it starts it loads the level scene
// in the background, shows the progress in its label and bar, and lets the
// level open once the load is at 85 %.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Binding.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Task.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"

namespace sb {

class LoadGameScript : public Behaviour {
    SB_TYPE(LoadGameScript, Behaviour)
public:
    static inline std::string levelName;  // shared by every loading screen; the scene the next load opens

    std::shared_ptr<AsyncOperation> _async;
    bool ChangeScene = false;
    Ref<Text> _loadingText;
    Ref<Material> _ProgressBar;

    void Start() override;
    void Update() override;
    void LoadNextScene();

    static void Bind(TypeBuilder<LoadGameScript>& t);

private:
    Task loadLEvelTest();
};

}  // namespace sb
