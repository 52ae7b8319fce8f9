// AdProfile: strict reading of the profile file; every refusal names the file and the JSON path.
#include "platform/ads/AdProfile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace qb {

namespace {

using json = nlohmann::json;

// Turns a JSON profile into AdProfile settings and stops at the first thing it does not recognise.
// load reads the file's bytes and passes them to parse, which walks the document with one Reader,
// handing down the JSON path so that a refusal can say where it happened. The defaults are read
// first, then copied and overlaid for each listed ad kind. Lookups later fall back to those
// defaults for whatever the profile does not list.
constexpr size_t kMaxList = 1000;
constexpr size_t kMaxText = 200;
constexpr double kMaxSeconds = 3600;

// Ten digits are enough to print the seed's upper bound as 4294967295; the stream's usual six
// would give 4.29497e+09.
std::string shown(double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
}

// The text after "word:", if there is one.
std::optional<std::string> after(std::string_view word, const std::string& t) {
    // A bare "error:" counts as no match, so the caller refuses it instead of storing an empty
    // text.
    if (!t.starts_with(word) || t.size() == word.size()) return std::nullopt;
    return t.substr(word.size());
}

// Checks one JSON value at a time, returning it or throwing through fail. The path arguments serve
// only the messages.
class Reader {
  public:
    explicit Reader(const std::string& file) : file_(file) {}

    // Being noreturn, it can end the entry lambdas below without a value to return.
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(file_ + ": " + (path.empty() ? "/" : path) + ": " + what);
    }

    const json& object(const json& j, const std::string& path) const {
        if (!j.is_object()) fail(path, "expected an object");
        return j;
    }
    double number(const json& j, const std::string& path, double least, double most) const {
        if (!j.is_number()) fail(path, "expected a number");
        const double v = j.get<double>();
        // NaN compares false with both bounds and would slip through them, hence the separate
        // finite test.
        if (!std::isfinite(v) || v < least || v > most)
            fail(path, "out of range (" + shown(least) + " to " + shown(most) + ")");
        return v;
    }
    std::string text(const json& j, const std::string& path) const {
        if (!j.is_string()) fail(path, "expected a string");
        std::string s = j.get<std::string>();
        // size() counts bytes, so 100 two-byte UTF-8 letters just fit.
        if (s.size() > kMaxText) fail(path, "longer than 200 bytes");
        return s;
    }
    // "word" alone, or "word:TEXT" where the text says why.
    template <class T, class Fn>
    std::vector<T> list(const json& j, const std::string& path, Fn&& entry) const {
        // An empty list is refused; leaving the key out is the way to have none.
        if (!j.is_array() || j.empty() || j.size() > kMaxList)
            fail(path, "expected a list of 1 to 1000 strings");
        std::vector<T> out;
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string at = path + "/" + std::to_string(i);
            // The entry's own path goes along, so a bad third outcome is reported at
            // "/default/outcomes/2".
            out.push_back(entry(text(j[i], at), at));
        }
        return out;
    }

    // Overwrites only the fields whose keys are present; the rest keep what s already held, which
    // is how a kind inherits the defaults.
    void settings(const json& j, const std::string& path, AdProfile::Settings& s) const {
        for (const auto& [key, value] : object(j, path).items()) {
            const std::string at = path + "/" + key;
            if (key == "outcomes")
                s.outcomes = list<AdProfile::Outcome>(
                    value, at, [&](const std::string& t, const std::string& p) {
                        using Kind = AdProfile::Outcome::Kind;
                        if (t == "fill") return AdProfile::Outcome{Kind::Fill, {}};
                        if (t == "nofill") return AdProfile::Outcome{Kind::NoFill, {}};
                        if (const auto why = after("error:", t))
                            return AdProfile::Outcome{Kind::Error, *why};
                        if (const auto why = after("throw:", t))
                            return AdProfile::Outcome{Kind::Throw, *why};
                        fail(p, "expected \"fill\", \"nofill\", \"error:TEXT\" or \"throw:TEXT\"");
                    });
            else if (key == "shows")
                s.shows = list<AdProfile::Show>(
                    value, at, [&](const std::string& t, const std::string& p) {
                        using Kind = AdProfile::Show::Kind;
                        if (t == "ok") return AdProfile::Show{};
                        if (const auto why = after("fail:", t))
                            return AdProfile::Show{Kind::Fail, *why};
                        if (const auto why = after("throw:", t))
                            return AdProfile::Show{Kind::Throw, *why};
                        fail(p, "expected \"ok\", \"fail:TEXT\" or \"throw:TEXT\"");
                    });
            else if (key == "fillRate")
                s.fillRate = number(value, at, 0, 1);
            else if (key == "seed") {
                // A number written as 3.0 is a float to the parser and is refused here. The range
                // check then goes through double, which holds every 32-bit value exactly.
                if (!value.is_number_integer()) fail(at, "expected a whole number");
                s.seed = static_cast<uint32_t>(
                    number(value, at, 0, std::numeric_limits<uint32_t>::max()));
            } else if (key == "latency")
                s.latency = number(value, at, 0, kMaxSeconds);
            else if (key == "viewSeconds")
                s.viewSeconds = number(value, at, 0, kMaxSeconds);
            else if (key == "rewardSeconds")
                s.rewardSeconds = number(value, at, 0, kMaxSeconds);
            else if (key == "reward") {
                // The reward is overlaid key by key too: giving only "amount" keeps the inherited
                // type.
                for (const auto& [rk, rv] : object(value, at).items()) {
                    if (rk == "type")
                        s.reward.type = text(rv, at + "/type");
                    else if (rk == "amount")
                        s.reward.amount = number(rv, at + "/amount", -1e9, 1e9);
                    else
                        fail(at + "/" + rk, "unknown key");
                }
            } else
                fail(at, "unknown key");
        }
    }

  private:
    // Held by reference, so the name must outlive the Reader; parse keeps the Reader within its
    // own call.
    const std::string& file_;
};

}  // namespace

// The result refers into this profile, so it must not be used after the profile is destroyed or
// its entry removed.
const AdProfile::Settings& AdProfile::settings(std::string_view network, AdKind kind) const {
    const auto n = networks.find(network);
    if (n == networks.end()) return defaults;
    const auto k = n->second.find(kind);
    return k == n->second.end() ? defaults : k->second;
}

AdProfile AdProfile::parse(std::string_view text, const std::string& fileName) {
    const Reader r(fileName);
    // With exceptions turned off, malformed text comes back as a discarded value and is reported
    // in the same form as other refusals.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) r.fail("", "not JSON");
    AdProfile profile;
    r.object(j, "");
    for (const auto& [key, value] : j.items())
        if (key != "default" && key != "networks") r.fail("/" + key, "unknown key");
    // This must come before the networks, wherever "default" stands in the file, because each kind
    // copies the defaults as they are at that moment.
    if (j.contains("default")) r.settings(j["default"], "/default", profile.defaults);
    if (!j.contains("networks")) return profile;
    for (const auto& [network, kinds] : r.object(j["networks"], "/networks").items()) {
        const std::string at = "/networks/" + network;
        if (std::find(kStandInNetworks.begin(), kStandInNetworks.end(), network) ==
            kStandInNetworks.end())
            r.fail(at, "unknown network (admob, facebook or unity)");
        auto& byKind = profile.networks[network];
        for (const auto& [kindName, settings] : r.object(kinds, at).items()) {
            const auto k = std::find(kAdKindNames.begin(), kAdKindNames.end(), kindName);
            if (k == kAdKindNames.end())
                r.fail(at + "/" + kindName,
                       "unknown ad kind (start, banner, interstitial, rewarded, "
                       "rewardedInterstitial or appOpen)");
            // The position in kAdKindNames is the enum value, so both must keep the same order:
            // "interstitial" is at index 2, which is AdKind::Interstitial.
            const auto kind = static_cast<AdKind>(k - kAdKindNames.begin());
            Settings s = profile.defaults;
            // With a default latency of 2 and a kind that sets only fillRate to 0, the kind ends
            // up with both. A list such as "outcomes" replaces the inherited one whole.
            r.settings(settings, at + "/" + kindName, s);
            byKind[kind] = std::move(s);
        }
    }
    return profile;
}

AdProfile AdProfile::load(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream content;
    content << in.rdbuf();
    return parse(content.str(), file.string());
}

}  // namespace qb
