// The stand-in's profile file: the defaults under each kind's own keys, and every refusal naming
// the file and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ads/AdProfile.h"

namespace {

// The lookup falls back key by key: rewarded ads of unity keep their own latency of 2 and take
// only viewSeconds from the default, while admob banners, which have no section at all, take
// everything from it.
TEST(AdProfileTest, KindsTakeTheDefaultsUnderTheirOwnKeys) {
    const qb::AdProfile p = qb::AdProfile::parse(R"({
        "networks": {"unity": {"rewarded": {"latency": 2, "shows": ["fail:no screen", "ok"]}}},
        "default": {"latency": 0.5, "viewSeconds": 9, "outcomes": ["nofill"]}})",
                                                 "p.json");
    const auto& rewarded = p.settings("unity", qb::AdKind::Rewarded);
    EXPECT_EQ(rewarded.latency, 2);
    EXPECT_EQ(rewarded.viewSeconds, 9) << "the default, though written after the network";
    ASSERT_EQ(rewarded.shows.size(), 2u);
    // The entry is split at its colon: "fail:no screen" gives the kind Fail and the error "no
    // screen".
    EXPECT_EQ(rewarded.shows[0].kind, qb::AdProfile::Show::Kind::Fail);
    EXPECT_EQ(rewarded.shows[0].error, "no screen");
    EXPECT_EQ(rewarded.shows[1].kind, qb::AdProfile::Show::Kind::Ok);
    const auto& other = p.settings("admob", qb::AdKind::Banner);
    EXPECT_EQ(other.latency, 0.5);
    ASSERT_EQ(other.outcomes.size(), 1u);
    EXPECT_EQ(other.outcomes[0].kind, qb::AdProfile::Outcome::Kind::NoFill);
}

// One fault per case, each in an otherwise acceptable profile where the text gets that far. List
// positions in the paths count from 0, so the bad second entry of ["fill", "error:"] is reported
// at /default/outcomes/1. The seed 4294967296 is 2^32, one more than an unsigned 32-bit number
// holds.
TEST(AdProfileTest, RefusesWhatItDoesNotKnowNamingWhere) {
    const struct {
        const char* text;
        // Looked for anywhere in the error text, so a case may give just the path and the start of
        // the reason. The first four cases also pin the file name in front.
        const char* message;
    } cases[] = {
        {"[1]", "p.json: /: expected an object"},
        {"{\"default\": {\"latency\": 1", "p.json: /: not JSON"},
        {R"({"defaults": {}})", "p.json: /defaults: unknown key"},
        {R"({"networks": {"admob ": {}}})", "p.json: /networks/admob : unknown network"},
        {R"({"networks": {"admob": {"native": {}}}})", "/networks/admob/native: unknown ad kind"},
        {R"({"default": {"outcomes": []}})", "/default/outcomes: expected a list of 1 to 1000"},
        {R"({"default": {"outcomes": ["fill", "error:"]}})", "/default/outcomes/1: expected"},
        {R"({"default": {"outcomes": ["Fill"]}})", "/default/outcomes/0: expected"},
        {R"({"default": {"shows": ["fail"]}})", "/default/shows/0: expected \"ok\""},
        {R"({"default": {"outcomes": ["throw:"]}})", "/default/outcomes/0: expected"},
        {R"({"default": {"fillRate": 1.5}})", "/default/fillRate: out of range (0 to 1)"},
        {R"({"default": {"latency": -1}})", "/default/latency: out of range"},
        {R"({"default": {"viewSeconds": "3"}})", "/default/viewSeconds: expected a number"},
        {R"({"default": {"seed": 1.5}})", "/default/seed: expected a whole number"},
        {R"({"default": {"seed": 4294967296}})", "/default/seed: out of range"},
        {R"({"default": {"reward": {"kind": "x"}}})", "/default/reward/kind: unknown key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            qb::AdProfile::parse(c.text, "p.json");
            // Reached only when parse() returns. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only a std::runtime_error is accepted as a refusal; an exception of another type
            // would escape the loop and fail the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Every entry directly in the folder is loaded, whatever its name, so anything added there has to
// be a valid profile.
TEST(AdProfileTest, TheKeptProfilesLoad) {
    const std::filesystem::path dir = std::filesystem::path(QB_SOURCE_DIR) / "tools/ad-profiles";
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(qb::AdProfile::load(entry.path()));
        ++loaded;
    }
    // Without this, a folder with no entries would pass, as the loop would check nothing.
    EXPECT_GE(loaded, 2);
    const qb::AdProfile all = qb::AdProfile::load(dir / "fill-all.json");
    for (const auto network : qb::kStandInNetworks)
        for (int k = 0; k < static_cast<int>(qb::kAdKindNames.size()); ++k) {
            const auto& s = all.settings(network, static_cast<qb::AdKind>(k));
            // A profile can fill in two ways: with no fixed outcomes the chance must be 1,
            // otherwise the list decides and its first entry must be a fill.
            EXPECT_TRUE(s.outcomes.empty()
                            ? s.fillRate == 1
                            : s.outcomes[0].kind == qb::AdProfile::Outcome::Kind::Fill);
            EXPECT_TRUE(s.shows.empty());
        }
}

}  // namespace
