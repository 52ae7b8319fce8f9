// NativeCustomList: what the three house-ad components share: one list of the maker's promotions
// fetched from the ad-management server, its pictures downloaded one at a time, a random pick and
// the tap that opens the picked item's link.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdMediation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Sprite.h"

// One promotion. The seven texts come from the server (package is not used); the sprites are the
// downloaded pictures, or the list's defaults when a download fails.
struct NativeCustomItem {
    std::string id, package, name, description, logo, banner, redirect;
    qb::Sprite sp_logo, sp_banner;

    template <class Fn>
    static void forEachField(Fn&& fn) {
        fn("id", &NativeCustomItem::id), fn("package", &NativeCustomItem::package);
        fn("name", &NativeCustomItem::name), fn("description", &NativeCustomItem::description);
        fn("logo", &NativeCustomItem::logo), fn("banner", &NativeCustomItem::banner);
        fn("redirect", &NativeCustomItem::redirect);
    }
};

class NativeCustomList : public qb::Component {
  public:
    bool hasData = false;    // the list arrived with at least one item
    std::string navigateTo;  // the link a tap opens; the build's default web page until a show
    qb::Sprite spDefault_logo, spDefault_banner;        // preset with the scene
    std::optional<std::vector<NativeCustomItem>> root;  // the fetched list, or none

    // A fetched body: an object whose `key`, when present, is a list of items whose known keys
    // hold text. Anything else gives nothing and, in why, the reason.
    static std::optional<std::vector<NativeCustomItem>> parseList(const std::string& text,
                                                                  const char* key,
                                                                  std::string& why);

    // Bound to the panel's tap area.
    void OnclickBtnAction();

    void awake() override;

  protected:
    // path: the list's address on the ad-management server; key: the body's key of the list.
    NativeCustomList(const char* path, const char* key) : path_(path), key_(key) {}

    template <class T>
    static void describeList(qb::FieldList<T>& f) {
        f("hasData", &T::hasData)("navigateTo", &T::navigateTo);
        f("spDefault_logo", &T::spDefault_logo)("spDefault_banner", &T::spDefault_banner);
        f.method("OnclickBtnAction", &T::OnclickBtnAction);
    }

    // Fetches the list, waits 1 s and, with items, sets hasData and downloads their pictures.
    qb::Sequence loadList();
    // An item picked at random (uniformly) from the list; call only with hasData.
    NativeCustomItem& pick();
    // What this list is called in its log lines ("house banner list").
    std::string what() const;
    // Mediation of the house ads' network, or null without one.
    AdMediation* mediation() const;

  private:
    // On success the downloaded picture replaces into; on failure into keeps its default.
    qb::Sequence download(const std::string& url, qb::Sprite& into);

    const char* path_;
    const char* key_;
};
