// SceneLoader tests: fields of every kind, templates under a parent, and each kind of bad file.
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/LoadContext.h"
#include "platform/core/SceneLoader.h"

class SceneLoaderTest : public EngineFixture {};

TEST_F(SceneLoaderTest, FieldsOfEveryKindAreSetFromTheFile) {
    engine.loadScene(0);
    frames(1);
    auto* probe = engine.find("Board")->getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "board");
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_EQ(probe->offset, (qb::Vec2{1, 2}));
    EXPECT_NEAR(probe->tint.a, 128 / 255.0, 1e-6);
    EXPECT_EQ(probe->target, engine.find("Board/Piece"));
    ASSERT_EQ(probe->marks.size(), 2u);
    EXPECT_EQ(probe->marks[1], engine.find("Camera"));
    EXPECT_EQ(probe->cam, engine.find("Camera")->getComponent<qb::Camera>());
}

TEST_F(SceneLoaderTest, TemplateIsBuiltUnderItsParentWithItsOwnLocalPlacement) {
    qb::GameObject& container = engine.createObject("Container");
    container.transform().setLocalPosition({100, 0, 0});
    qb::GameObject& level = engine.instantiate("level_template.json", &container.transform());
    EXPECT_EQ(level.transform().parent(), &container.transform());
    EXPECT_EQ(level.transform().localPosition(), (qb::Vec3{2, 3, 0}));
    EXPECT_NEAR(level.transform().children()[0]->position().x, 104, 1e-4);  // 100 + 2 + 1 * 2
    EXPECT_EQ(level.getComponent<Probe>()->target, engine.find("Container/Level/Thing"));
}

struct BadFile {
    const char* name;
    const char* content;
    const char* expected;  // fragment of the error after "<file>: "
};

void PrintTo(const BadFile& bad, std::ostream* os) {
    *os << bad.name;
}

class BadTemplateTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTemplateTest, FailsNamingTheFileAndThePathInside) {
    const BadFile& bad = GetParam();
    const std::string file = std::string("bad_") + bad.name + ".json";
    const auto path = std::filesystem::path(QB_BINARY_DIR) / file;
    std::ofstream(path) << bad.content;
    qb::EngineConfig c = config();
    c.assetsRoot = QB_BINARY_DIR;
    qb::Engine local(c, prefs, log, trace);
    try {
        local.instantiate(file, nullptr);
        FAIL() << "loaded a bad file";
    } catch (const qb::SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find(file + ": " + bad.expected), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(local.roots().empty()) << "nothing is left half-built";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadTemplateTest,
    ::testing::Values(
        BadFile{"json", "{\"name\": ", "not valid JSON"},
        BadFile{"component", R"({"name": "L", "components": [{"type": "Nope"}]})",
                "/components/0/type: unknown component 'Nope'"},
        BadFile{"field", R"({"name": "L", "components": [{"type": "Probe", "colour": 1}]})",
                "/components/0/colour: unknown field 'colour' of Probe"},
        BadFile{
            "kind",
            R"({"name": "L", "children": [{"name": "C", "components": [{"type": "Probe", "count": "3"}]}]})",
            "/children/0/components/0/count: expected a number"},
        BadFile{"integer", R"({"name": "L", "components": [{"type": "Probe", "count": 2.5}]})",
                "/components/0/count: expected an integer"},
        BadFile{"reference",
                R"({"name": "L", "components": [{"type": "Probe", "target": "L/Missing"}]})",
                "/components/0/target: no object at path 'L/Missing'"},
        BadFile{"listref",
                R"({"name": "L", "components": [{"type": "Probe", "marks": ["L", "X"]}]})",
                "/components/0/marks/1: no object at path 'X'"},
        BadFile{"componentref", R"({"name": "L", "components": [{"type": "Probe", "cam": "L"}]})",
                "/components/0/cam: object 'L' has no such component"},
        BadFile{"key", R"({"name": "L", "postion": [0, 0]})", "/: unknown key 'postion'"},
        BadFile{"vector", R"({"name": "L", "position": [0]})",
                "/position: expected a list of 2 to 3"},
        BadFile{"colour", R"({"name": "L", "components": [{"type": "Probe", "tint": "red"}]})",
                "/components/0/tint: expected a colour"}),
    [](const auto& info) { return std::string(info.param.name); });
