// UnityAdsManager: the scene fields and the identifiers from the record.
#include "ads/unity/UnityAdsManager.h"

#include "shell/StringConstant.h"

QB_REGISTER_COMPONENT(UnityAdsManager);

void UnityAdsManager::describe(qb::FieldList<UnityAdsManager>& f) {
    f("IdBanner", &UnityAdsManager::IdBanner)("IdInterstitial", &UnityAdsManager::IdInterstitial)(
        "IdRewarded", &UnityAdsManager::IdRewarded);
}

UnityAdsManager::UnityAdsManager() : AdNetworkRoot(StringConstant::Unity_ad) {}

void UnityAdsManager::takeIds(const MyData& record) {
    IdBanner = record.unitybanner;
    IdInterstitial = record.unityinter;
    IdRewarded = record.unityreward;
}
