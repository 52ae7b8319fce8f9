// GetIds: fetches the id record of the maker's second server; nothing in the game reads it.
#pragma once

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/TextRecord.h"

// Starting the component runs load() as a sequence, which fetches one JSON object and, if it
// passes the checks, moves it whole into MyIDList. The nested record describes itself:
// forEachField pairs each server key with the member that holds its text, and qb::TextRecord is
// instantiated on that record to read the fetched object. A refused body changes json but not
// MyIDList, so the two can come from different states: json shows what arrived, MyIDList what was
// accepted.
class GetIds : public qb::Component {
  public:
    // Forty text fields, named as the server sends them.
    struct MyData {
        // Every value is text, including those whose names suggest a number or a switch, so a
        // reader has to convert and check it. A new record starts with all of them empty.
        std::string success, newversion, newappurl, app_id_ad_unit_id, banner, bannermain,
            bannermains, bannermainr, bannermainrs, interstitial, interstitialmain,
            interstitialmains, interstitialmainr, splash, interstitialsplash, interstitialsplashid,
            openapp_ads_enabled, openappid, native_ads_enabled, native, nativeid, nativeidd,
            rewardid, NATIVE_ADS_FREQUENCY, NATIVE_ADS_FREQUENCY_MAX, vpn, selectedCountry,
            BASE_HOST, BASE_CARRIER_ID, BASE_OAUTH_METHOD, SHARED_PREFS, STORED_HOST_URL_KEY,
            STORED_CARRIER_ID_KEY, ADMOB_INTERSTITIAL_FREQUENCY, WHATSAPP_SHARE_FREQUENCY,
            startclicktext, startvisible, skipfirstscreen, rd, message;

        // Hands fn a key and a pointer to member, not a value, so one static walk serves any
        // instance: with a record r, fn reaches the text as r.*field. The list is kept by hand,
        // and a member added above but not here is missed by whatever walks the record.
        template <class Fn>
        static void forEachField(Fn&& fn) {
            // The key is the spelling looked for in the JSON and is case-sensitive, so it has to
            // follow the server even if the member is renamed.
            fn("success", &MyData::success);
            fn("newversion", &MyData::newversion);
            fn("newappurl", &MyData::newappurl);
            fn("app_id_ad_unit_id", &MyData::app_id_ad_unit_id);
            fn("banner", &MyData::banner);
            fn("bannermain", &MyData::bannermain);
            fn("bannermains", &MyData::bannermains);
            fn("bannermainr", &MyData::bannermainr);
            fn("bannermainrs", &MyData::bannermainrs);
            fn("interstitial", &MyData::interstitial);
            fn("interstitialmain", &MyData::interstitialmain);
            fn("interstitialmains", &MyData::interstitialmains);
            fn("interstitialmainr", &MyData::interstitialmainr);
            fn("splash", &MyData::splash);
            fn("interstitialsplash", &MyData::interstitialsplash);
            fn("interstitialsplashid", &MyData::interstitialsplashid);
            fn("openapp_ads_enabled", &MyData::openapp_ads_enabled);
            fn("openappid", &MyData::openappid);
            fn("native_ads_enabled", &MyData::native_ads_enabled);
            fn("native", &MyData::native);
            fn("nativeid", &MyData::nativeid);
            fn("nativeidd", &MyData::nativeidd);
            fn("rewardid", &MyData::rewardid);
            fn("NATIVE_ADS_FREQUENCY", &MyData::NATIVE_ADS_FREQUENCY);
            fn("NATIVE_ADS_FREQUENCY_MAX", &MyData::NATIVE_ADS_FREQUENCY_MAX);
            fn("vpn", &MyData::vpn);
            fn("selectedCountry", &MyData::selectedCountry);
            fn("BASE_HOST", &MyData::BASE_HOST);
            fn("BASE_CARRIER_ID", &MyData::BASE_CARRIER_ID);
            fn("BASE_OAUTH_METHOD", &MyData::BASE_OAUTH_METHOD);
            fn("SHARED_PREFS", &MyData::SHARED_PREFS);
            fn("STORED_HOST_URL_KEY", &MyData::STORED_HOST_URL_KEY);
            fn("STORED_CARRIER_ID_KEY", &MyData::STORED_CARRIER_ID_KEY);
            fn("ADMOB_INTERSTITIAL_FREQUENCY", &MyData::ADMOB_INTERSTITIAL_FREQUENCY);
            fn("WHATSAPP_SHARE_FREQUENCY", &MyData::WHATSAPP_SHARE_FREQUENCY);
            fn("startclicktext", &MyData::startclicktext);
            fn("startvisible", &MyData::startvisible);
            fn("skipfirstscreen", &MyData::skipfirstscreen);
            fn("rd", &MyData::rd);
            fn("message", &MyData::message);
        }
    };
    // A wrapper around the one record; load() replaces myData as a whole and never field by field.
    struct IdsList {
        MyData myData;
    };

    // Starts with empty texts, which look the same as a record whose values came empty.
    IdsList MyIDList;  // empty until a fetch succeeds

    // Lists no fields: the record gets its values from load(), not from a description.
    static void describe(qb::FieldList<GetIds>& f) {}

    // GET /pivlo/game.php on the second server.
    qb::Sequence load();

    // The sequence has no wait ahead of its request, unlike the one GetData starts.
    void start() override { startSequence(load(), "GetIds"); }

  private:
    std::string json;       // the body of the last successful fetch
    std::string GotResult;  // unused
};
