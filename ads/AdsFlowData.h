// AdsFlowData: the ad-flow record of AdsManager (mode, the networks found in the provider list,
// the list as received) with its two enumerations, as scenes preset them.
#pragma once

#include <iterator>
#include <string>

#include "platform/core/FieldCodec.h"

enum class TypeAdmod { None = 0, Sequence = 1, Alternate = 2 };
enum class TypeYesNo { No = 0, Yes = 1 };

struct AdsFlowData {
    TypeAdmod Admod = TypeAdmod::None;
    TypeYesNo ProviderAdmob = TypeYesNo::No;
    TypeYesNo ProviderFB = TypeYesNo::No;
    TypeYesNo ProviderUnity = TypeYesNo::No;
    TypeYesNo ProviderCustom = TypeYesNo::No;
    TypeYesNo ShowExitBanner = TypeYesNo::No;
    std::string AdsSequence;  // provider keys separated by commas

    bool operator==(const AdsFlowData&) const = default;
};

// An enumeration in a scene file is written by the name of its value; Names lists them in value
// order from 0.
template <class E, const auto& Names>
struct EnumNameCodec {
    static void read(const qb::json& j, E& v, qb::LoadContext& ctx) {
        std::string expected;
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (j.is_string() && j.get<std::string>() == Names[i]) {
                v = static_cast<E>(i);
                return;
            }
            expected += (i ? ", " : "") + std::string(Names[i]);
        }
        ctx.fail("expected one of " + expected);
    }
    static qb::json write(E v) { return Names[static_cast<std::size_t>(v)]; }
};

inline constexpr const char* kTypeAdmodNames[] = {"None", "Sequence", "Alternate"};
inline constexpr const char* kTypeYesNoNames[] = {"No", "Yes"};

template <>
struct qb::FieldCodec<TypeAdmod> : EnumNameCodec<TypeAdmod, kTypeAdmodNames> {};
template <>
struct qb::FieldCodec<TypeYesNo> : EnumNameCodec<TypeYesNo, kTypeYesNoNames> {};

// The preset in a scene file: an object of the record's fields; missing ones keep their defaults.
template <>
struct qb::FieldCodec<AdsFlowData> {
    template <class Fn>
    static void forEachField(Fn&& fn) {
        fn("Admod", &AdsFlowData::Admod);
        fn("ProviderAdmob", &AdsFlowData::ProviderAdmob);
        fn("ProviderFB", &AdsFlowData::ProviderFB);
        fn("ProviderUnity", &AdsFlowData::ProviderUnity);
        fn("ProviderCustom", &AdsFlowData::ProviderCustom);
        fn("ShowExitBanner", &AdsFlowData::ShowExitBanner);
        fn("AdsSequence", &AdsFlowData::AdsSequence);
    }
    static void read(const json& j, AdsFlowData& v, LoadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object of ad-flow fields");
        v = {};
        for (auto& [key, value] : j.items()) {
            bool known = false;
            forEachField([&](const char* name, auto AdsFlowData::*field) {
                if (known || key != name) return;
                known = true;
                LoadContext::Step step(ctx, key);
                FieldCodec<std::remove_reference_t<decltype(v.*field)>>::read(value, v.*field, ctx);
            });
            if (!known) ctx.fail("unknown field '" + key + "' of AdsFlowData");
        }
    }
    static json write(const AdsFlowData& v) {
        json out = json::object();
        forEachField([&](const char* name, auto AdsFlowData::*field) {
            out[name] = FieldCodec<std::remove_cvref_t<decltype(v.*field)>>::write(v.*field);
        });
        return out;
    }
};
