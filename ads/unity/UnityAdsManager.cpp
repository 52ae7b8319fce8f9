// UnityAdsManager: the static reference and the scene fields.
#include "ads/unity/UnityAdsManager.h"

UnityAdsManager* UnityAdsManager::manager = nullptr;
QB_REGISTER_COMPONENT(UnityAdsManager);

void UnityAdsManager::describe(qb::FieldList<UnityAdsManager>& f) {
    f("IdBanner", &UnityAdsManager::IdBanner)("IdInterstitial", &UnityAdsManager::IdInterstitial)(
        "IdRewarded", &UnityAdsManager::IdRewarded);
}

void UnityAdsManager::onDestroy() {
    if (manager == this) manager = nullptr;
}
