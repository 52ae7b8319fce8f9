// AdmobManager: the root of the admob network adapter: the ad unit identifiers that the app
// configuration sets.
#pragma once

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/TextRecord.h"

class AdmobManager : public qb::Component {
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

    static AdmobManager* manager;

    IDs RealIds;

    static void describe(qb::FieldList<AdmobManager>& f);

    void awake() override { manager = this; }
    void onDestroy() override;
};

template <>
struct qb::FieldCodec<AdmobManager::IDs> : qb::TextRecord<AdmobManager::IDs> {};
