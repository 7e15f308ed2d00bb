// The "AdsManager" template: every scene that reaches the ads manager creates
// one; the first lives for the run and later copies remove themselves.
#include "ads/AdsManager.h"
#include "ads/RegisterAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"

namespace sb {
namespace {

GameObject& BuildAdsManager() {
    GameObject& object = Engine::Get().CreateObject("AdsManager");
    object.AddComponent<AdsManager>();
    return object;
}

}  // namespace

void RegisterAdsManagerTemplate() {
    Templates::Register("AdsManager", BuildAdsManager);
}

}  // namespace sb
