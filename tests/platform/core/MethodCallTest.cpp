// Bound operation tests: operations of a component, with or without an integer argument, and
// GameObject.SetActive, read from a scene file; each kind of bad binding is refused with a reason.
#include <string>
#include <vector>

#include "TemplateFixture.h"
#include "platform/core/MethodCall.h"

namespace {

// Carries bound operations and two operations to bind.
class CallProbe : public qb::Component {
  public:
    std::vector<qb::MethodCall> calls;
    std::vector<int> picked;
    int taps = 0;

    static void describe(qb::FieldList<CallProbe>& f) {
        f("calls", &CallProbe::calls);
        f.method("Pick", &CallProbe::Pick).method("Tap", &CallProbe::Tap);
    }
    void Pick(int n) { picked.push_back(n); }
    void Tap() { ++taps; }
};
QB_REGISTER_COMPONENT(CallProbe);

}  // namespace

// Templates whose only component is a CallProbe with these fields.
class MethodCallTest : public TemplateFixture {
  protected:
    CallProbe& build(const std::string& fields) {
        return *buildTemplate("calls.json", withComponent("CallProbe", fields))
                    .getComponent<CallProbe>();
    }
    std::string loadError(const std::string& fields) {
        return templateError("calls.json", withComponent("CallProbe", fields));
    }
};

TEST_F(MethodCallTest, OperationsAreBoundWithTheirArgument) {
    CallProbe& p = build(R"("calls": [{"target": "P", "call": "CallProbe.Pick", "arg": 2},
                                      {"target": "P", "call": "CallProbe.Tap"},
                                      {"target": "P", "call": "GameObject.SetActive", "arg": false}])");
    for (const qb::MethodCall& c : p.calls) c.invoke();
    EXPECT_EQ(p.picked, (std::vector<int>{2}));
    EXPECT_EQ(p.taps, 1);
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_EQ(p.calls[0].describe(), "P:CallProbe.Pick(2)");
    EXPECT_EQ(p.calls[2].describe(), "P:GameObject.SetActive(false)");

    for (const auto& [fields, expected] : std::vector<std::pair<std::string, std::string>>{
             {R"({"target": "P", "call": "CallProbe.Pick"})", "'CallProbe.Pick' needs an integer"},
             {R"({"target": "P", "call": "CallProbe.Tap", "arg": 1})", "takes no \"arg\""},
             {R"({"target": "P", "call": "CallProbe.Pick", "arg": "2"})", "must be an integer"},
             {R"({"target": "P", "call": "GameObject.SetActive", "arg": 0})",
              "needs \"arg\": bool"},
             {R"({"target": "P", "call": "CallProbe.Tap", "args": 1})", "unknown key 'args'"},
         })
        EXPECT_NE(loadError(R"("calls": [)" + fields + "]").find(expected), std::string::npos)
            << fields;
}
