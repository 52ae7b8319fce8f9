// Monkey test: seeded random presses, drags, releases, back keys and button clicks on every level
// of the order list that has a template; the level screen's rules hold after every frame, and the
// level's walkthrough still solves it afterwards.
#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <sstream>

#include "GameFixture.h"
#include "LevelScreenRules.h"
#include "TestSize.h"
#include "WalkthroughInput.h"
#include "levels/PointerFollower.h"
#include "platform/core/Collider2D.h"

namespace {

constexpr int kEventsPerRound = 120;

struct PlayableLevel {
    int stored;          // the first stored level that plays it
    int templateNumber;  // 1-based
};

// Each template of the order list that has a file, at its first place in the list.
std::vector<PlayableLevel> playableLevels(const PuzzleManager& pm) {
    std::vector<PlayableLevel> levels;
    std::set<int> seen;
    for (size_t k = 0; k < pm.lv.size(); ++k)
        if (seen.insert(pm.lv[k]).second && pm.templateExists(pm.lv[k]))
            levels.push_back({static_cast<int>(k) + 1, pm.lv[k]});
    return levels;
}

bool finite(qb::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

class MonkeyTest : public GameFixture {
  protected:
    // One game from the boot to the end of a round on one level; "" or what went wrong.
    std::string playRound(const PlayableLevel& level, unsigned seed) {
        random_.seed(seed);
        fault_.clear();
        history_.clear();
        make();
        prefs.setInt("Current Levels", level.stored);
        boot();
        stored_ = ceiling_ = level.stored;
        watchScreen();
        for (int i = 0; i < kEventsPerRound && fault_.empty(); ++i) randomEvent();
        if (fault_.empty()) settleAndSolve();
        std::string result = fault_;
        destroyGame();
        return result;
    }

  private:
    // --- watching ----------------------------------------------------------------------------

    void watchedFrame() {
        frame();
        // Each frame's events are read and dropped, so long runs keep none.
        bool loaded = false;
        for (const auto& e : trace.recorded()) loaded = loaded || e["event"] == "scene_load";
        trace.clearRecorded();
        if (loaded) watchScreen();  // Next loaded a new level screen
        if (fault_.empty()) watch();
    }

    void watchScreen() { solvedSeen_ = winSeen_ = false; }

    void watch() {
        const ScreenView view = ScreenView::of(*engine);
        std::string broken = brokenRule(*engine);
        if (broken.empty() && solvedSeen_ && !view.solved) broken = "the solved level is unsolved";
        if (broken.empty() && winSeen_ && !view.win) broken = "the win panel went away";
        const int stored = prefs.getInt("Current Levels", 1);
        if (broken.empty() && stored < stored_) broken = "the stored level went down";
        if (broken.empty() && stored > ceiling_)
            broken = "the stored level is above the Next presses made";
        if (broken.empty() && !allPositionsFinite()) broken = "a position is not finite";
        solvedSeen_ = solvedSeen_ || view.solved;
        winSeen_ = winSeen_ || view.win;
        stored_ = stored;
        if (!broken.empty()) fail(broken);
    }

    // The first fault of the round, with where the game stood and the events that led there.
    void fail(const std::string& what) {
        if (!fault_.empty()) return;
        std::ostringstream out;
        out << what << " at " << now() << " s (level on screen " << PuzzleManager::manager->Level()
            << ", template " << PuzzleManager::manager->levelindex + 1 << "), after:";
        for (const std::string& e : history_) out << "\n  " << e;
        fault_ = out.str();
    }

    bool allPositionsFinite() const {
        std::vector<const qb::Transform*> open;
        for (const qb::GameObject* root : engine->roots()) open.push_back(&root->transform());
        while (!open.empty()) {
            const qb::Transform* t = open.back();
            open.pop_back();
            if (!finite(t->position()) || !finite(t->localScale())) return false;
            for (const qb::Transform* child : t->children()) open.push_back(child);
        }
        return true;
    }

    void note(std::string event) {
        history_.push_back(std::to_string(now()) + " s: " + std::move(event));
        if (history_.size() > 24) history_.pop_front();
    }

    // --- random input ------------------------------------------------------------------------

    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    float jitter(float spread) { return std::uniform_real_distribution(-spread, spread)(random_); }

    void frames(int n) {
        for (int i = 0; i < n && fault_.empty(); ++i) watchedFrame();
    }

    void pointer(qb::InputEvent::Kind kind, qb::Vec2 at) {
        static const char* const names[] = {"down", "move", "up"};
        std::ostringstream out;
        out << names[static_cast<int>(kind)] << " " << at.x << "," << at.y;
        note(out.str());
        engine->input().queue({kind, at});
        watchedFrame();
    }

    // Anywhere on the screen, near one of the level's colliders, or near the walkthrough's way.
    qb::Vec2 randomPoint() {
        const qb::Vec2 screen = engine->screenSize();
        const int where = uniform(0, 2);
        if (where == 1) {
            std::vector<qb::Vec3> colliders;
            engine->forEachComponent<qb::Collider2D>([&](qb::Collider2D& c) {
                if (c.gameObject().activeInHierarchy())
                    colliders.push_back(c.transform().position());
            });
            if (!colliders.empty()) {
                const qb::Vec3 c = colliders[uniform(0, static_cast<int>(colliders.size()) - 1)];
                return screenOf({c.x + jitter(1), c.y + jitter(1), 0});
            }
        }
        if (const auto& points = path(); where == 2 && !points.empty()) {
            const qb::Vec3 p = points[uniform(0, static_cast<int>(points.size()) - 1)];
            return screenOf({p.x + jitter(0.5f), p.y + jitter(0.5f), 0});
        }
        return {std::uniform_real_distribution(0.f, screen.x)(random_),
                std::uniform_real_distribution(0.f, screen.y)(random_)};
    }

    // The walkthrough's way through the level on screen; none if it has no walkthrough.
    const std::vector<qb::Vec3>& path() {
        const int t = PuzzleManager::manager->levelindex + 1;
        if (t != pathTemplate_) {
            const auto input = WalkthroughInput::forTemplate(t);
            path_ = input ? input->worldPoints() : std::vector<qb::Vec3>{};
            pathTemplate_ = t;
        }
        return path_;
    }

    // A press, a few drags and a release; half of them follow a stretch of the walkthrough's way.
    void drag() {
        const auto points = path();
        const bool guided = uniform(0, 1) == 1 && !points.empty();
        size_t along = guided ? uniform(0, static_cast<int>(points.size()) - 1) : 0;
        auto next = [&]() -> qb::Vec2 {
            if (!guided) return randomPoint();
            const qb::Vec3 p = points[std::min(along++, points.size() - 1)];
            return screenOf({p.x + jitter(0.3f), p.y + jitter(0.3f), 0});
        };
        pointer(qb::InputEvent::Kind::Down, next());
        for (int moves = uniform(0, 12); moves > 0 && fault_.empty(); --moves) {
            pointer(qb::InputEvent::Kind::Move, next());
            frames(uniform(0, 2));
        }
        if (fault_.empty()) pointer(qb::InputEvent::Kind::Up, engine->input().position());
    }

    // A button on screen, pressed where it shows; the exit popup's Yes would end the game.
    void tapButton() {
        std::vector<const qb::GameObject*> buttons;
        engine->forEachComponent<qb::Button>([&](qb::Button& b) {
            if (b.gameObject().activeInHierarchy() &&
                b.gameObject().path() != ScreenButton::ExitYes)
                buttons.push_back(&b.gameObject());
        });
        if (buttons.empty()) return;
        const qb::GameObject* b = buttons[uniform(0, static_cast<int>(buttons.size()) - 1)];
        tap(*b);
    }

    void tap(const qb::GameObject& button) {
        const auto centre = qb::Canvas::screenCentre(button);
        if (!centre) return;
        note("tap " + button.path());
        // A press on Next may be the one that stores the next level.
        if (button.path() == ScreenButton::Next) ++ceiling_;
        engine->input().queue({qb::InputEvent::Kind::Down, *centre});
        watchedFrame();
        engine->input().queue({qb::InputEvent::Kind::Up, *centre});
        watchedFrame();
    }

    void back() {
        note("back");
        engine->input().queue({qb::InputEvent::Kind::Back});
        watchedFrame();
    }

    void randomEvent() {
        const int kind = uniform(0, 99);
        if (kind < 30)
            drag();
        else if (kind < 55)
            tapButton();
        else if (kind < 70)
            back();
        else if (kind < 80)  // a lone press, drag or release
            pointer(static_cast<qb::InputEvent::Kind>(uniform(0, 2)), randomPoint());
        else {
            const int idle = uniform(1, 90);  // up to 1.5 s: the hint's delay, fades, the win
            note("idle " + std::to_string(idle) + " frames");
            frames(idle);
        }
        frames(uniform(0, 12));
    }

    // --- afterwards --------------------------------------------------------------------------

    // A release under a pause leaves a mover or a stroke held, following the pointer, until a new
    // press on it (so the level frame is specified): the player lets go by moving it to where the
    // walkthrough starts and pressing and releasing it there.
    void letGoOfHeldObjects() {
        bool held = false;
        engine->forEachComponent<PointerFollower>([&](PointerFollower& f) { held |= f.canMove; });
        engine->forEachComponent<LevelScript>([&](LevelScript& l) { held |= l.canMove; });
        if (!held) return;
        const auto& points = path();
        const qb::Vec2 start = points.empty() ? engine->screenSize() * 0.5f : screenOf(points[0]);
        note("letting go of a held object");
        pointer(qb::InputEvent::Kind::Move, start);
        pointer(qb::InputEvent::Kind::Down, start);
        pointer(qb::InputEvent::Kind::Up, start);
        frames(30);
    }

    // Closes whatever is up and lets go of what is held, then plays the walkthrough of the level
    // on screen unless it is solved already; either way the win panel comes up with its Next
    // button.
    void settleAndSolve() {
        note("settling");
        if (engine->input().held()) pointer(qb::InputEvent::Kind::Up, engine->input().position());
        // Each look comes half a second on, after a hint on its way or a fade has shown.
        for (int tries = 0; tries < 8 && fault_.empty(); ++tries) {
            frames(30);
            const ScreenView v = ScreenView::of(*engine);
            const char* close = v.exit                               ? ScreenButton::ExitNo
                                : v.hintContents                     ? ScreenButton::CloseHint
                                : shown(ScreenButton::CloseLanguage) ? ScreenButton::CloseLanguage
                                : v.settingsContents                 ? ScreenButton::CloseSettings
                                : v.rate                             ? ScreenButton::RateLater
                                                                     : nullptr;
            if (!close) break;
            tap(*find(close));
        }
        if (!ScreenView::of(*engine).solved) letGoOfHeldObjects();
        if (!fault_.empty()) return;
        if (!ScreenView::of(*engine).solved) {
            const int t = PuzzleManager::manager->levelindex + 1;
            const auto input = WalkthroughInput::forTemplate(t);
            if (!input) return fail("no walkthrough for template " + std::to_string(t));
            note("walkthrough of template " + std::to_string(t));
            input->play(*engine, kDt, [&] { watchedFrame(); });
        }
        const double end = now() + 15;
        while (fault_.empty() && !(ScreenView::of(*engine).win &&
                                   GameManager::manager->BtnNext->localScale().x > 0.99f)) {
            if (now() > end)
                return fail("the Next button is not up 15 s after the level's walkthrough");
            watchedFrame();
        }
    }

    std::mt19937 random_;
    std::vector<qb::Vec3> path_;
    int pathTemplate_ = 0;
    std::deque<std::string> history_;
    std::string fault_;
    bool solvedSeen_ = false, winSeen_ = false;
    int stored_ = 0, ceiling_ = 0;  // the stored level seen last, and its highest allowed value
};

TEST_F(MonkeyTest, RandomInputOnEveryLevelKeepsTheScreenRulesAndTheLevelSolvable) {
    make();
    boot();
    const std::vector<PlayableLevel> levels = playableLevels(*PuzzleManager::manager);
    destroyGame();
    ASSERT_FALSE(levels.empty());
    const int rounds = numberFromEnvironment("QB_MONKEY_ROUNDS", 4);
    const int seed = numberFromEnvironment("QB_MONKEY_SEED", 1);
    for (const PlayableLevel& level : levels)
        for (int round = 0; round < rounds; ++round) {
            const unsigned roundSeed = seed * 7919u + level.templateNumber * 131u + round;
            const std::string fault = playRound(level, roundSeed);
            EXPECT_EQ(fault, "") << "stored level " << level.stored << " (template "
                                 << level.templateNumber << "), round " << round << ", seed "
                                 << roundSeed;
            if (!fault.empty()) return;
        }
}
