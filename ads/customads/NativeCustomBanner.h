// NativeCustomBanner: the house banner at the bottom of the screen: a random promotion that
// changes every bannerRefreshTime seconds while the panel stays up.
#pragma once

#include "ads/customads/NativeCustomList.h"
#include "platform/render/Image.h"
#include "platform/time/SequenceHandle.h"

class NativeCustomBanner : public NativeCustomList {
  public:
    static constexpr const char* kListKey = "banner";

    float bannerRefreshTime = 30;  // seconds of game time between two items
    qb::GameObject* bannerPanel = nullptr;
    qb::Image* bg = nullptr;  // shows the item's banner picture

    NativeCustomBanner();
    static void describe(qb::FieldList<NativeCustomBanner>& f);

    // Loads the list; as banner provider (isBanner) it then puts the banner up once the level
    // screen is there, or passes the banner on when the list has no items.
    void LoadData(bool isBanner);
    void showBanner();
    void HideBanner();

  private:
    qb::Sequence load(bool isBanner);
    qb::Sequence LoadBannerOnMainScene();
    // Every bannerRefreshTime seconds a new item while the panel is up.
    qb::Sequence refresh();
    void showItem();

    qb::SequenceHandle refresh_;
};
