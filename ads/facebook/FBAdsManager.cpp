// FBAdsManager: the scene fields and the identifiers from the record.
#include "ads/facebook/FBAdsManager.h"

#include "shell/StringConstant.h"

QB_REGISTER_COMPONENT(FBAdsManager);

void FBAdsManager::describe(qb::FieldList<FBAdsManager>& f) {
    f("IdBanner", &FBAdsManager::IdBanner)("IdInterstitial", &FBAdsManager::IdInterstitial)(
        "IdRewarded", &FBAdsManager::IdRewarded);
}

FBAdsManager::FBAdsManager() : AdNetworkRoot(StringConstant::Facebook_ad) {}

void FBAdsManager::takeIds(const MyData& record) {
    IdBanner = record.fbbanner;
    IdInterstitial = record.fbinter;
    IdRewarded = record.fbreward;
}
