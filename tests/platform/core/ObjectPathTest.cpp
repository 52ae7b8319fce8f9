// Object path tests: every lookup by path (Engine::find, references and bound operations in scene
// files) refuses a malformed path, above all a malformed sibling index, instead of reading it as
// the first object of that name.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include "TemplateFixture.h"
#include "platform/core/MethodCall.h"

namespace {

// Holds an object reference and a bound operation, each read from a path.
class PathProbe : public qb::Component {
  public:
    qb::GameObject* target = nullptr;
    qb::MethodCall call;

    static void describe(qb::FieldList<PathProbe>& f) {
        f("target", &PathProbe::target)("call", &PathProbe::call);
    }
};
QB_REGISTER_COMPONENT(PathProbe);

struct PathCase {
    const char* path;
    const char* finds;    // path() of the object every lookup finds; null when none does
    const char* refusal;  // the loader's error after "<file>: <field>: " when none does
};

// A root "Obj" with two children "Child"; in a template the reference sits on the root.
std::string objTemplate(const std::string& probeField) {
    return R"({"name": "Obj", "components": [{"type": "PathProbe", )" + probeField +
           R"(}], "children": [{"name": "Child"}, {"name": "Child"}]})";
}

}  // namespace

class ObjectPathTest : public TemplateFixture {};

TEST_F(ObjectPathTest, EveryLookupFindsTheSameObjectOrRefusesTheSamePath) {
    qb::GameObject& obj = engine.createObject("Obj");
    engine.createObject("Child", &obj.transform());
    engine.createObject("Child", &obj.transform());

    const PathCase cases[] = {
        {"Obj", "Obj", nullptr},
        {"Obj/Child", "Obj/Child", nullptr},
        {"Obj/Child#1", "Obj/Child#1", nullptr},
        {"Obj/Child#0", "Obj/Child", nullptr},
        {"Obj#1", nullptr, "no object at path 'Obj#1'"},
        {"Obj/Child#2", nullptr, "no object at path 'Obj/Child#2'"},
        {"Obj/Other", nullptr, "no object at path 'Obj/Other'"},
        // A malformed sibling index on a top object or a child.
        {"Obj#x", nullptr, "malformed object path 'Obj#x'"},
        {"Obj#", nullptr, "malformed object path 'Obj#'"},
        {"Obj#-1", nullptr, "malformed object path 'Obj#-1'"},
        {"Obj#1x", nullptr, "malformed object path 'Obj#1x'"},
        {"Obj/Child#x", nullptr, "malformed object path 'Obj/Child#x'"},
        {"Obj/Child#", nullptr, "malformed object path 'Obj/Child#'"},
        {"Obj/Child#-1", nullptr, "malformed object path 'Obj/Child#-1'"},
        {"Obj/Child#1x", nullptr, "malformed object path 'Obj/Child#1x'"},
        {"Obj/Child#+1", nullptr, "malformed object path 'Obj/Child#+1'"},
        {"Obj/Child# 1", nullptr, "malformed object path 'Obj/Child# 1'"},
        {"Obj/Child#1#1", nullptr, "malformed object path 'Obj/Child#1#1'"},
        {"Obj/Child#99999999999", nullptr, "malformed object path 'Obj/Child#99999999999'"},
        // Empty names.
        {"Obj/#1", nullptr, "malformed object path 'Obj/#1'"},
        {"Obj//Child", nullptr, "malformed object path 'Obj//Child'"},
        {"Obj/", nullptr, "malformed object path 'Obj/'"},
        {"", nullptr, "malformed object path ''"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string("path '") + c.path + "'");
        const qb::GameObject* found = engine.find(c.path);
        EXPECT_EQ(found ? found->path() : "(none)", c.finds ? c.finds : "(none)");

        const std::string path = nlohmann::json(c.path).dump();
        const std::string reference = objTemplate(R"("target": )" + path);
        const std::string call = objTemplate(R"("call": {"target": )" + path +
                                             R"(, "call": "GameObject.SetActive", "arg": true})");
        if (c.finds) {
            EXPECT_EQ(
                buildTemplate("ref.json", reference).getComponent<PathProbe>()->target->path(),
                c.finds);
            EXPECT_EQ(
                buildTemplate("call.json", call).getComponent<PathProbe>()->call.target->path(),
                c.finds);
        } else {
            EXPECT_THAT(
                templateError("ref.json", reference),
                ::testing::HasSubstr(std::string("ref.json: /components/0/target: ") + c.refusal));
            EXPECT_THAT(
                templateError("call.json", call),
                ::testing::HasSubstr(std::string("call.json: /components/0/call: ") + c.refusal));
        }
    }
}
