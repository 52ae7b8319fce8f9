// NativeCustomNative: the house native panel: a card with one random promotion. The game never
// asks for it; a scene may bind showNative() to a button, and the panel's own close button hides
// it.
#pragma once

#include "ads/customads/NativeCustomList.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

class NativeCustomNative : public NativeCustomList {
  public:
    static constexpr const char* kListKey = "native";

    qb::GameObject* native_panel = nullptr;
    qb::Image* icon = nullptr;
    qb::Text* txtheader = nullptr;
    qb::Text* txtInfo = nullptr;

    NativeCustomNative();
    static void describe(qb::FieldList<NativeCustomNative>& f);

    void LoadData() { startSequence(loadList(), "NativeCustomNative.LoadData"); }
    void showNative();
    void OnclickClose();
};
