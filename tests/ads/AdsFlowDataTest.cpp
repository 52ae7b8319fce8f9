// AdsFlowData in scene files: values by name, missing fields at their defaults, mistakes named with
// their JSON path.
#include <gtest/gtest.h>

#include "ads/AdsFlowData.h"
#include "shell/GameFixture.h"

namespace {

using Json = nlohmann::json;

// Runs the field codec directly on a piece of JSON, with no scene file on disk; the context
// supplies the file name that error messages begin with.
class AdsFlowDataTest : public GameFixture {
  protected:
    AdsFlowData read(const Json& j) {
        qb::LoadContext ctx(*engine, "scene.json");
        // Adds "/FlowData" to the path for as long as step lives, so errors read like those of a
        // real field.
        qb::LoadContext::Step step(ctx, "FlowData");
        AdsFlowData v;
        // Seeded so that a codec which merely skipped missing fields would leave this text behind
        // and fail the comparison with the defaults.
        v.AdsSequence = "left over";
        qb::FieldCodec<AdsFlowData>::read(j, v, ctx);
        return v;
    }
};

TEST_F(AdsFlowDataTest, PresetsReadByNameAndWriteBackTheSame) {
    make();
    const Json preset = {{"Admod", "Alternate"}, {"ProviderFB", "Yes"}, {"AdsSequence", "unity"}};
    const AdsFlowData v = read(preset);
    EXPECT_EQ(v.Admod, TypeAdmod::Alternate);
    EXPECT_EQ(v.ProviderFB, TypeYesNo::Yes);
    EXPECT_EQ(v.ProviderAdmob, TypeYesNo::No);
    EXPECT_EQ(v.AdsSequence, "unity");
    // Writing and reading again must give an equal value, including the fields the preset left
    // out.
    EXPECT_EQ(read(qb::FieldCodec<AdsFlowData>::write(v)), v);
    EXPECT_EQ(read(Json::object()), AdsFlowData{}) << "an empty preset is the defaults";
}

TEST_F(AdsFlowDataTest, MistakesNameTheFileAndPath) {
    make();
    // Names are case-sensitive: "sequence" is refused although "Sequence" is valid, with the same
    // message as a number.
    const std::pair<Json, std::string> cases[] = {
        {{{"Admod", "sequence"}},
         "scene.json: /FlowData/Admod: expected one of None, Sequence, Alternate"},
        {{{"Admod", 1}}, "scene.json: /FlowData/Admod: expected one of None, Sequence, Alternate"},
        {{{"ProviderUnity", true}}, "scene.json: /FlowData/ProviderUnity: expected one of No, Yes"},
        {{{"AdsSequence", Json::array({"admob"})}},
         "scene.json: /FlowData/AdsSequence: expected a string"},
        {{{"Mode", "Sequence"}}, "scene.json: /FlowData: unknown field 'Mode' of AdsFlowData"},
        {Json::array(), "scene.json: /FlowData: expected an object of ad-flow fields"},
    };
    for (const auto& [j, message] : cases) {
        SCOPED_TRACE(j.dump());
        try {
            read(j);
            // Reached only when read returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const qb::SceneLoadError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

}  // namespace
