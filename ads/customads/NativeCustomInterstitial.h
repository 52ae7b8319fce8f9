// NativeCustomInterstitial: the full-screen house ad, shown as an interstitial (closable at once)
// or as a rewarded ad (closable after its countdown ring has run out). The game stands still
// (time scale 0) while it is open; its fades and the ring run in real time.
#pragma once

#include "ads/customads/NativeCustomList.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

class NativeCustomInterstitial : public NativeCustomList {
  public:
    static constexpr const char* kListKey = "inter";
    static constexpr double kFadeIn = 0.05, kFadeOut = 1, kCountdown = 5;  // real seconds

    qb::GameObject* interstitialPanel = nullptr;
    qb::Button* btnclose = nullptr;
    qb::Image* bg = nullptr;         // the item's banner picture
    qb::Image* fade = nullptr;       // full-screen cover over the panel
    qb::Image* icon = nullptr;       // the item's logo
    qb::Image* closefill = nullptr;  // the close button's countdown ring: 1 full, 0 empty
    qb::Text* txtheader = nullptr;   // the item's name
    qb::Text* txtInfo = nullptr;     // the item's description
    bool isRewarded = false;         // open as a rewarded ad

    NativeCustomInterstitial();
    static void describe(qb::FieldList<NativeCustomInterstitial>& f);

    void LoadData();
    void showInterstitial();
    void showInterstitial_as_Reward();
    void OnclickClose();

  private:
    // Both forms: the cover, the picked item, the game stopped; the countdown when isRewarded.
    void open();
    void fadeTo(float alpha, double seconds, std::function<void()> done = {});
};
