// SceneLoader tests: fields of every kind, templates under a parent, and each kind of bad file.
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/LoadContext.h"
#include "platform/core/SceneLoader.h"

// Loads scene and template files and checks the objects they produce, or the error they are
// refused with. Good files come from the fixture's data folder. Bad ones are written to
// QB_BINARY_DIR and loaded by a second engine rooted there, which shares the fixture's
// preferences, log and trace. Messages are expected to name the file and the path of the offending
// value inside it, and a refused template must leave no objects behind.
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
    // References are written as paths in the file; comparing with find() shows they were resolved
    // to the live objects of this scene.
    EXPECT_EQ(probe->target, engine.find("Board/Piece"));
    // ASSERT and not EXPECT, because the next line indexes the list and must not run on a shorter
    // one.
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
    // The template was built under Container, so its own root is no longer a top object and the
    // full path has to start there.
    EXPECT_EQ(level.getComponent<Probe>()->target, engine.find("Container/Level/Thing"));
}

// One refused template. The name becomes part of both the file name and the test name, so it has
// to be unique among the cases and made of letters, digits or underscores.
struct BadFile {
    const char* name;
    const char* content;
    const char* expected;  // fragment of the error after "<file>: "
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile.
// Without it, the parameter would be shown as raw bytes.
void PrintTo(const BadFile& bad, std::ostream* os) {
    *os << bad.name;
}

// Adds GetParam() to the scene loader fixture, so one test body runs once per BadFile.
class BadTemplateTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTemplateTest, FailsNamingTheFileAndThePathInside) {
    const BadFile& bad = GetParam();
    const std::string file = std::string("bad_") + bad.name + ".json";
    const auto path = std::filesystem::path(QB_BINARY_DIR) / file;
    // Closed at the end of the statement, before the engine below reads the file.
    std::ofstream(path) << bad.content;
    qb::EngineConfig c = config();
    c.assetsRoot = QB_BINARY_DIR;
    // The fixture's own engine looks in the data folder, so a separate one is needed to read from
    // the build folder.
    qb::Engine local(c, prefs, log, trace);
    try {
        local.instantiate(file, nullptr);
        // FAIL returns from the test at once, so the check for leftover objects runs just for
        // files that were refused.
        FAIL() << "loaded a bad file";
    } catch (const qb::SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find(file + ": " + bad.expected), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(local.roots().empty()) << "nothing is left half-built";
}

// The cases run from broken syntax through unknown names and wrong kinds to unresolved references
// and numbers out of range. 1e39 is a valid double but exceeds the largest float, about 3.4e38, so
// it would turn infinite when narrowed. The function at the end names each test after its case.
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
                "/components/0/tint: expected a colour"},
        BadFile{"intrange",
                R"({"name": "L", "components": [{"type": "Probe", "count": 99999999999}]})",
                "/components/0/count: expected an integer from -2147483648 to 2147483647"},
        BadFile{
            "unsignedrange",
            R"({"name": "L", "components": [{"type": "Probe", "count": 18446744073709551615}]})",
            "/components/0/count: expected an integer from"},
        BadFile{"floatrange", R"({"name": "L", "rotation": 1e39})",
                "/rotation: expected a finite number"},
        BadFile{"vectorrange", R"({"name": "L", "position": [0, -1e300]})",
                "/position: expected finite numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A template of `objects` objects, each the only child of the one before.
std::string nestedChildren(int objects) {
    std::string open, close;
    // Starts at 1 because the innermost object is added after the loop: nestedChildren(1) is a
    // single object without children. Each wrapper adds two JSON levels, the object and its
    // children list, so n objects make 2n - 1 levels.
    for (int i = 1; i < objects; ++i) {
        open += R"({"name": "N", "children": [)";
        close += "]}";
    }
    return open + R"({"name": "N"})" + close;
}

// nestedArray(3) gives "[[[]]]", an empty list three levels deep.
std::string nestedArray(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// Builds the long expected paths; repeat("/0", 2) gives "/0/0", and zero times gives an empty
// string.
std::string repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

}  // namespace

// Loading walks the document recursively, so nesting is bounded at 128 levels of JSON: past it a
// file is refused before anything walks it, whatever its size.
TEST_F(SceneLoaderTest, NestingPastTheLimitIsRefusedNamingTheFileAndThePath) {
    struct Case {
        const char* name;
        // Chooses the entry point: buildScene for a file with an "objects" list, instantiate for a
        // template with a single root object.
        bool scene;
        std::string content;
        std::string expected;  // the error after "<file>: ", or empty when the file loads
    };
    const std::string tooDeep = ": nested deeper than 128 levels";
    // The expected path names the first value at level 129. 64 nested objects make 127 levels and
    // load, while 65 make 129 and are refused at the 65th, after 64 steps of "/children/0". In the
    // scene file the count value starts at level 6, so 123 more steps reach 129.
    const Case cases[] = {
        {"children5000", false, nestedChildren(5000), repeat("/children/0", 64) + tooDeep},
        {"children65", false, nestedChildren(65), repeat("/children/0", 64) + tooDeep},
        {"children64", false, nestedChildren(64), ""},
        {"value100000", true,
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": )" +
             nestedArray(100000) + "}]}]}",
         "/objects/0/components/0/count" + repeat("/0", 123) + tooDeep},
        // The template's value starts at level 4: 125 levels of it reach 128 and 126 go past.
        {"value125", false,
         R"({"name": "L", "components": [{"type": "Probe", "count": )" + nestedArray(125) + "}]}",
         "/components/0/count: expected a number"},
        {"value126", false,
         R"({"name": "L", "components": [{"type": "Probe", "count": )" + nestedArray(126) + "}]}",
         "/components/0/count" + repeat("/0", 125) + tooDeep},
    };
    qb::EngineConfig c = config();
    c.assetsRoot = QB_BINARY_DIR;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string file = std::string("deep_") + k.name + ".json";
        std::ofstream(std::filesystem::path(QB_BINARY_DIR) / file) << k.content;
        // A new engine per case, so objects from a file that loaded cannot affect the next one.
        qb::Engine local(c, prefs, log, trace);
        try {
            if (k.scene)
                local.loader().buildScene(file);
            else
                local.instantiate(file, nullptr);
            // Reached when nothing was thrown, which is right just for the case with an empty
            // expected error.
            EXPECT_EQ(k.expected, "") << "loaded";
        } catch (const qb::SceneLoadError& e) {
            // Compares the whole message, unlike the bad template test. For value125 this proves
            // the nesting was accepted, because the error is the ordinary one about the field's
            // kind.
            EXPECT_EQ(e.what(), file + ": " + k.expected);
        }
    }
}
