// AdmobManager: the root of the admob network adapter: the ad unit identifiers that the app
// configuration sets.
#pragma once

#include <string>

#include "ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/TextRecord.h"

class AdmobManager : public AdNetworkRoot<AdmobManager> {
  public:
    // The ad unit identifiers, preset with the scene.
    struct IDs {
        std::string IdBanner, IdInterstitial, IdRewarded, IdRewardedInterstitial, IdAppOpen;

        template <class Fn>
        static void forEachField(Fn&& fn) {
            fn("IdBanner", &IDs::IdBanner), fn("IdInterstitial", &IDs::IdInterstitial);
            fn("IdRewarded", &IDs::IdRewarded);
            fn("IdRewardedInterstitial", &IDs::IdRewardedInterstitial);
            fn("IdAppOpen", &IDs::IdAppOpen);
        }
    };

    IDs RealIds;

    AdmobManager();
    static void describe(qb::FieldList<AdmobManager>& f);

    // All but IdRewardedInterstitial, which keeps its preset.
    void takeIds(const MyData& record) override;
};

template <>
struct qb::FieldCodec<AdmobManager::IDs> : qb::TextRecord<AdmobManager::IDs> {};
