// Script tests: timed input drives a scene in game time; malformed scripts are refused.
#include <fstream>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/ScriptRunner.h"

using nlohmann::json;

class ScriptRunnerTest : public EngineFixture {
  protected:
    void run(qb::ScriptRunner& script, double dt = 1.0 / 60.0) {
        while (!script.finished(engine.clock().time(), engine.clock().realTime())) {
            script.runDue(engine.clock().time() + dt, qb::ScriptRunner::Phase::BeforeFrame);
            engine.frame(dt);
            script.runDue(engine.clock().time(), qb::ScriptRunner::Phase::AfterFrame);
        }
    }
};

TEST_F(ScriptRunnerTest, ScriptPressesAColliderByWorldPositionAndDumpsTheFields) {
    Probe::calls().clear();
    engine.loadScene(0);
    const std::string dumpPath = std::string(QB_BINARY_DIR) + "/script_dump.json";
    qb::ScriptRunner script(engine);
    script.load(json::parse(R"({"until": 2.0, "events": [
        {"t": 0.5, "type": "down", "world": [1, 0]},
        {"t": 0.6, "type": "move", "world": [4, 4]},
        {"t": 1.0, "type": "up"},
        {"t": 1.5, "type": "dump", "path": ")" +
                            dumpPath + R"("}]})"));
    run(script);
    EXPECT_NEAR(engine.clock().time(), 2.0, 1e-9);
    EXPECT_EQ(std::count(Probe::calls().begin(), Probe::calls().end(), "board:down"), 0)
        << "the collider is on Board/Piece, which has no probe";

    std::ifstream in(dumpPath);
    const json dump = json::parse(in);
    EXPECT_NEAR(dump["time"].get<double>(), 1.5, 1e-6);
    EXPECT_EQ(dump["scene"], 0);
    const json& board = dump["objects"]["Board"]["components"][0];
    EXPECT_EQ(board["type"], "Probe");
    EXPECT_EQ(board["count"], 3);
    EXPECT_EQ(board["target"], "Board/Piece");
    EXPECT_EQ(board["marks"], json::array({"Board/Piece", "Camera"}));
    EXPECT_EQ(dump["objects"]["Board/Star#1"]["active"], true);
    EXPECT_EQ(dump["objects"]["Board/Piece"]["position"], json::array({1.0, 0.0, 0.0}));
}

TEST_F(ScriptRunnerTest, MalformedScriptsAreRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([1, 2])", "a script is a JSON object"},
        {R"({"events": []})", "\"until\""},
        {R"({"until": 1})", "\"events\""},
        {R"({"until": 1, "events": [{"type": "up"}]})", "event 0: needs a number \"t\""},
        {R"({"until": 1, "events": [{"t": 0, "type": "jump"}]})", "unknown type \"jump\""},
        {R"({"until": 1, "events": [{"t": 0, "type": "down"}]})", "\"world\" or \"screen\""},
        {R"({"until": 1, "events": [{"t": 0, "type": "move", "world": [1]}]})", "[x, y]"},
        {R"({"until": 1, "events": [{"t": 0, "type": "dump"}]})", "\"path\""},
    };
    for (const auto& [text, reason] : cases) {
        qb::ScriptRunner script(engine);
        try {
            script.load(json::parse(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const qb::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos)
                << text << " -> " << e.what();
        }
    }
}
