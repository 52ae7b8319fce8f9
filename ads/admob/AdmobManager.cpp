// AdmobManager: the scene fields and the identifiers from the record.
#include "ads/admob/AdmobManager.h"

#include "shell/StringConstant.h"

QB_REGISTER_COMPONENT(AdmobManager);

void AdmobManager::describe(qb::FieldList<AdmobManager>& f) {
    f("RealIds", &AdmobManager::RealIds);
}

AdmobManager::AdmobManager() : AdNetworkRoot(StringConstant::Admob_ad) {}

void AdmobManager::takeIds(const MyData& record) {
    RealIds.IdBanner = record.adxbanner;
    RealIds.IdInterstitial = record.adxinter;
    RealIds.IdRewarded = record.adxreward;
    RealIds.IdAppOpen = record.adxopen;
}
