// FBAdsManager: the static reference and the scene fields.
#include "ads/facebook/FBAdsManager.h"

FBAdsManager* FBAdsManager::manager = nullptr;
QB_REGISTER_COMPONENT(FBAdsManager);

void FBAdsManager::describe(qb::FieldList<FBAdsManager>& f) {
    f("IdBanner", &FBAdsManager::IdBanner)("IdInterstitial", &FBAdsManager::IdInterstitial)(
        "IdRewarded", &FBAdsManager::IdRewarded);
}

void FBAdsManager::onDestroy() {
    if (manager == this) manager = nullptr;
}
