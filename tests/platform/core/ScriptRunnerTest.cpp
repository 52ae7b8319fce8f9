// Script tests: timed input drives a scene in game time; malformed scripts are refused.
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/ScriptRunner.h"

using nlohmann::json;

// Runs timed scripts against the fixture's engine and checks what they do to the scene, what they
// dump and how bad input is refused. A replay test loads a script into a runner, then run()
// alternates script and engine until the runner reports itself finished. Dumps go to files in the
// build folder and are parsed back to be checked. The refusal tests do not step the engine: they
// look only at the ScriptError that loading throws.
class ScriptRunnerTest : public EngineFixture {
  protected:
    // Steps the engine by a fixed dt, so a replay does not depend on the speed of the machine. The
    // loop has no limit of its own and ends only once finished() returns true.
    void run(qb::ScriptRunner& script, double dt = 1.0 / 60.0) {
        while (!script.finished(engine.clock().time(), engine.clock().realTime())) {
            // Asks for events up to the time this frame will reach, so that input is in place when
            // the engine runs the step.
            script.runDue(engine.clock().time() + dt, qb::ScriptRunner::Phase::BeforeFrame);
            engine.frame(dt);
            // The clock has moved on by now, so dt is not added again; doing so would run these
            // events a step early.
            script.runDue(engine.clock().time(), qb::ScriptRunner::Phase::AfterFrame);
        }
    }
};

TEST_F(ScriptRunnerTest, ScriptPressesAColliderByWorldPositionAndDumpsTheFields) {
    // Probe::calls() is shared by the whole process, so entries left by another test are dropped
    // before this scene loads.
    Probe::calls().clear();
    engine.loadScene(0);
    const std::string dumpPath = std::string(QB_BINARY_DIR) + "/script_dump.json";
    qb::ScriptRunner script(engine);
    // The path is spliced into the JSON text as it is, so it must hold no quote or backslash.
    script.load(json::parse(R"({"until": 2.0, "events": [
        {"t": 0.5, "type": "down", "world": [1, 0]},
        {"t": 0.6, "type": "move", "world": [4, 4]},
        {"t": 1.0, "type": "up"},
        {"t": 1.5, "type": "dump", "path": ")" +
                            dumpPath + R"("}]})"));
    run(script);
    // 120 steps of 1/60 s make 2.0 s; the tolerance covers only the rounding of that sum.
    EXPECT_NEAR(engine.clock().time(), 2.0, 1e-9);
    EXPECT_EQ(std::count(Probe::calls().begin(), Probe::calls().end(), "board:down"), 0)
        << "the collider is on Board/Piece, which has no probe";

    std::ifstream in(dumpPath);
    const json dump = json::parse(in);
    // The dump carries the time at which it was taken, not the end of the run.
    EXPECT_NEAR(dump["time"].get<double>(), 1.5, 1e-6);
    EXPECT_EQ(dump["scene"], 0);
    const json& board = dump["objects"]["Board"]["components"][0];
    EXPECT_EQ(board["type"], "Probe");
    EXPECT_EQ(board["count"], 3);
    EXPECT_EQ(board["target"], "Board/Piece");
    EXPECT_EQ(board["marks"], json::array({"Board/Piece", "Camera"}));
    EXPECT_EQ(dump["objects"]["Board/Star#1"]["active"], true);
    // The piece is still where the press hit it, although the pointer has moved to (4, 4) since.
    EXPECT_EQ(dump["objects"]["Board/Piece"]["position"], json::array({1.0, 0.0, 0.0}));
}

TEST_F(ScriptRunnerTest, MalformedScriptsAreRefusedWithAReason) {
    // Pairs a script with a fragment of the expected reason. 86400.5 and -1000001 lie just past
    // their limits, so they pin the bounds themselves.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1, 2])", "a script is a JSON object"},
        {R"({"events": []})", "\"until\""},
        {R"({"until": 1})", "\"events\""},
        {R"({"until": 1, "events": [{"type": "up"}]})", "event 0: needs a number \"t\""},
        {R"({"until": 1, "events": [{"t": 0, "type": "jump"}]})", "unknown type \"jump\""},
        {R"({"until": 1, "events": [{"t": 0, "type": "down"}]})", "\"world\" or \"screen\""},
        {R"({"until": 1, "events": [{"t": 0, "type": "move", "world": [1]}]})", "[x, y]"},
        {R"({"until": 1, "events": [{"t": 0, "type": "dump"}]})", "\"path\""},
        {R"({"until": 1e300, "events": []})", "\"until\" from 0 to 86400"},
        {R"({"until": 86400.5, "events": []})", "\"until\" from 0 to 86400"},
        {R"({"until": 1, "events": [{"t": 0, "type": "down", "world": [1e300, 0]}]})",
         "/events/0/world/0: 1e+300 is not a finite coordinate within +-1000000"},
        {R"({"until": 1, "events": [{"t": 0, "type": "move", "screen": [0, -1000001]}]})",
         "/events/0/screen/1: -1000001 is not a finite"},
    };
    for (const auto& [text, reason] : cases) {
        qb::ScriptRunner script(engine);
        try {
            // Bad JSON would make parse() throw a type this catch does not take, so each text has
            // to be valid JSON to reach load().
            script.load(json::parse(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const qb::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos)
                << text << " -> " << e.what();
        }
    }
}

TEST_F(ScriptRunnerTest, PositionsAndTimesThatAreNotFiniteAreRefusedNamingTheFileAndThePath) {
    const std::string path = std::string(QB_BINARY_DIR) + "/overflowing_script.json";
    // 1e39 is a finite double that is infinite as a float; 2e6 is finite but past the range.
    for (const char* number : {"1e39", "2e6"}) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // loadFile reads it. Event 0 is valid, which makes the reported index 1 meaningful.
        std::ofstream(path) << R"({"until": 2, "events": [{"t": 0, "type": "down", "world": [0, 0]},
            {"t": 1, "type": "move", "screen": [5, )"
                            << number << "]}]}";
        qb::ScriptRunner script(engine);
        try {
            script.loadFile(path);
            ADD_FAILURE() << "accepted " << number;
        } catch (const qb::ScriptError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith(path + ": /events/1/screen/1: "));
            EXPECT_THAT(e.what(),
                        testing::EndsWith(" is not a finite coordinate within +-1000000"));
        }
    }
    // NaN and infinity as values built in code, where JSON text cannot hold them.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In nlohmann's brace lists, a list made up only of pairs that start with a string becomes an
    // object and other lists become arrays. So "events" is an array of one object here, and
    // "world" an array of two numbers.
    const json scripts[] = {
        {{"until", 1}, {"events", {{{"t", 0}, {"type", "down"}, {"world", {nan, 0}}}}}},
        {{"until", 1}, {"events", {{{"t", nan}, {"type", "up"}}}}},
        {{"until", 1}, {"events", {{{"t", HUGE_VAL}, {"type", "up"}}}}},
        {{"until", nan}, {"events", json::array()}},
    };
    for (const json& s : scripts) {
        qb::ScriptRunner script(engine);
        // dump() writes NaN and infinity as null, so the message shows null for them.
        EXPECT_THROW(script.load(s), qb::ScriptError) << s.dump();
    }
}

TEST_F(ScriptRunnerTest, NestingPastTheLimitIsRefusedNamingTheFileAndThePath) {
    // An event type without fields of its own keeps whatever else the event holds.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string path = std::string(QB_BINARY_DIR) + "/deep_script.json";
    std::ofstream(path) << R"({"until": 1, "events": [{"t": 0, "type": "up", "note": )" << deep
                        << "}]}";
    qb::ScriptRunner script(engine);
    std::string pointer = "/events/0/note";
    // The script, the events array, the event and the outer note array are levels 1 to 4. With 125
    // more the pointer names level 129, the first one past 128.
    for (int i = 0; i < 125; ++i) pointer += "/0";
    try {
        script.loadFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const qb::ScriptError& e) {
        EXPECT_EQ(e.what(), path + ": " + pointer + ": nested deeper than 128 levels");
    }
}

// Each frame looks only at the events that fall due and at the next one of each phase, so a
// script costs in proportion to its length (not to its square).
TEST_F(ScriptRunnerTest, ReplayLooksAtEachEventOnceHoweverLongTheScript) {
    // Both lengths meet the same bound. Rescanning 4000 events over some 2000 frames would take
    // millions of looks, while the bound is about 8000.
    for (int count : {10, 4000}) {
        SCOPED_TRACE(count);
        json events = json::array();
        for (int i = 0; i < count; ++i)
            events.push_back({{"t", i / 120.0}, {"type", i % 3 ? "tick" : "mark"}});
        qb::ScriptRunner script(engine);
        int ticks = 0, marks = 0;
        auto noFields = [](const json&) {};
        script.addType("tick", qb::ScriptRunner::Phase::BeforeFrame, noFields,
                       [&](const json&) { ++ticks; });
        script.addType("mark", qb::ScriptRunner::Phase::AfterFrame, noFields,
                       [&](const json&) { ++marks; });
        // The clock runs on from the first round to the second, so "until" counts from the present
        // time. The extra 0.1 s leaves room for the last event.
        script.load({{"until", engine.clock().time() + count / 120.0 + 0.1}, {"events", events}});
        const uint64_t framesBefore = engine.clock().frameCount();
        run(script);
        // run() calls runDue twice a frame, and each call may look at one event that is not due
        // yet.
        const uint64_t calls = 2 * (engine.clock().frameCount() - framesBefore);
        EXPECT_EQ(ticks + marks, count);
        // Marks are the indexes 0, 3, 6 and so on: (10 + 2) / 3 = 4 for ten events, 1334 for 4000.
        EXPECT_EQ(marks, (count + 2) / 3);
        EXPECT_LE(script.eventsExamined(), count + calls);
    }
}

TEST_F(ScriptRunnerTest, ADumpWritesStringsThatAreNotUtf8WithReplacementCharacters) {
    // The byte 0xFF occurs in no valid UTF-8 text. The escape ends there because S is not a hex
    // digit.
    prefs.setInt("Sound\xFFStatus", 1);
    engine.createObject("Bad\xC3");  // a sequence cut short
    const std::string dumpPath = std::string(QB_BINARY_DIR) + "/script_dump_bytes.json";
    qb::ScriptRunner script(engine);
    script.load(json::parse(R"({"until": 0.1, "events": [{"t": 0, "type": "dump", "path": ")" +
                            dumpPath + R"("}]})"));
    run(script);
    std::ifstream in(dumpPath);
    // Parsing also proves the file is valid UTF-8, since nlohmann's parser refuses other bytes.
    const json dump = json::parse(in);
    EXPECT_EQ(dump["settings"]["Sound\uFFFDStatus"], 1);
    EXPECT_TRUE(dump["objects"].contains("Bad\uFFFD"));
}
