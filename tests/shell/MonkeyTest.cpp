// Monkey test: seeded random presses, drags, releases, back keys and button clicks on every level
// of the order list that has a template; the level screen's rules hold after every frame, and the
// level's walkthrough still solves it afterwards. With ads on, the stand-in networks show their
// ads over the game as a profile says, the app leaves and comes back, and the player closes ads.
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "GameFixture.h"
#include "LevelScreenRules.h"
#include "TestSize.h"
#include "WalkthroughInput.h"
#include "ads/AdsManager.h"
#include "ads/GetData.h"
#include "ads/admob/AdmobManager.h"
#include "ads/admob/Admob_AppOpen.h"
#include "levels/PointerFollower.h"
#include "platform/ads/StandInAds.h"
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
    // One game from the boot to the end of a round on one level; "" or what went wrong. With an
    // ad profile (a file of tools/ad-profiles/), ads are on.
    std::string playRound(const PlayableLevel& level, unsigned seed,
                          const std::string& adProfile = "") {
        random_.seed(seed);
        fault_.clear();
        history_.clear();
        adsOn_ = !adProfile.empty();
        if (adsOn_) {
            if (const std::string failed = bootWithAds(level, adProfile); !failed.empty())
                return failed;
        } else {
            make();
            prefs.setInt("Current Levels", level.stored);
            boot();
        }
        stored_ = ceiling_ = level.stored;
        watchScreen();
        for (int i = 0; i < kEventsPerRound && fault_.empty(); ++i) randomEvent();
        if (fault_.empty()) settleAndSolve();
        if (fault_.empty() && adsOn_) closeAdsAndCheckTheGate();
        std::string result = fault_;
        destroyGame();
        return result;
    }

    // The stand-in networks' steps over every round so far, as "kind step" (the trace's).
    std::map<std::string, int> adSteps_;

  private:
    // --- ads ---------------------------------------------------------------------------------

    // The configuration never goes out; the development server's record is applied as a fetch
    // would apply it, and the splash waits for the opening app-open ad as it does online.
    std::string bootWithAds(const PlayableLevel& level, const std::string& profile) {
        qb::GameSetup setup;
        setup.adProfile =
            qb::AdProfile::load(std::string(QB_SOURCE_DIR) + "/tools/ad-profiles/" + profile);
        qb::BuildSettings settings;
        settings.analyticsNeverFinishes = true;
        make(setup, settings);
        prefs.setInt("Current Levels", level.stored);
        engine->loadScene(0);
        frame();
        frame();
        std::ifstream in(std::string(QB_SOURCE_DIR) + "/tools/adserver/data/kovd/api.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        const std::optional<MyData> record = GetData::parseRecord(text.str(), why);
        if (!record) return "the development record is refused: " + why;
        GetData::instance()->mydata = *record;
        GetData::instance()->applyRecord();
        if (!AdsManager::manager->hasData) return "ads did not come on";
        if (!runUntil([&] { return engine->sceneIndex() == 1; }, 30))
            return "the splash never moved on with ads on";
        frame();
        return "";
    }

    qb::StandInAds& ads() { return game->standInAds(); }

    // The app leaves and comes back (an app-open ad may show), or the player closes the ad up.
    void adEvent() {
        if (ads().screen() && uniform(0, 1) == 1) {
            note("close the " + ads().screen()->network + " ad");
            ads().closeScreen();
            watchedFrame();
            return;
        }
        note("leave the app and come back");
        game->appState().report(qb::AppState::Background);
        frames(uniform(1, 30));
        game->appState().report(qb::AppState::Foreground);
        watchedFrame();
    }

    // Every ad up is closed and nothing new comes for a while; then no ad may be left counted as
    // up, and app-open ads may show again.
    void closeAdsAndCheckTheGate() {
        note("closing the ads");
        for (int quiet = 0, tries = 0; quiet < 120 && tries < 3000 && fault_.empty(); ++tries) {
            if (ads().screen()) {
                ads().closeScreen();
                quiet = 0;
            } else {
                ++quiet;
            }
            watchedFrame();
        }
        if (!fault_.empty()) return;
        if (ads().screen()) return fail("a full-screen ad keeps coming back");
        if (!AdmobManager::manager->appopen->canshowAppOpen)
            return fail("app-open ads stay off with no ad up");
        if (AdmobManager::manager->appopen->isShowingAd)
            return fail("an app-open ad is counted as showing with none up");
        if (AdsManager::manager->fullScreenAdShowing())
            return fail("mediation counts a full-screen ad up with none up");
    }

    // --- watching ----------------------------------------------------------------------------

    void watchedFrame() {
        frame();
        // Each frame's events are read and dropped, so long runs keep none.
        bool loaded = false;
        for (const auto& e : trace.recorded()) {
            loaded = loaded || e["event"] == "scene_load";
            // A click on Next, tapped or hit by a random press, may store the next level.
            if (e["event"] == "click" && e["path"] == ScreenButton::Next) ++ceiling_;
        }
        for (const auto& e : trace.recorded())
            if (e["event"] == "ad_sdk")
                ++adSteps_[e["kind"].get<std::string>() + " " + e["step"].get<std::string>()];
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
        // Drawn only with ads on, so the rounds without ads keep their events.
        if (adsOn_ && uniform(0, 9) == 0) {
            adEvent();
            frames(uniform(0, 12));
            return;
        }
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
    bool adsOn_ = false;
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

TEST_F(MonkeyTest, WithAdsOnRandomInputKeepsTheScreenRulesAndTheAdsSettle) {
    make();
    boot();
    const std::vector<PlayableLevel> levels = playableLevels(*PuzzleManager::manager);
    destroyGame();
    ASSERT_FALSE(levels.empty());
    // The two profiles take turns over the levels and rounds: ads that always fill, and a mix of
    // fills, no-fills, load errors, a failing show and a failing network start.
    const char* const profiles[] = {"fill-all.json", "mixed.json"};
    const int rounds = numberFromEnvironment("QB_MONKEY_AD_ROUNDS", 1);
    const int seed = numberFromEnvironment("QB_MONKEY_SEED", 1);
    for (size_t i = 0; i < levels.size(); ++i)
        for (int round = 0; round < rounds; ++round) {
            const PlayableLevel& level = levels[i];
            const char* profile = profiles[(i + round) % 2];
            const unsigned roundSeed = seed * 7919u + level.templateNumber * 131u + round + 17u;
            const std::string fault = playRound(level, roundSeed, profile);
            EXPECT_EQ(fault, "") << "stored level " << level.stored << " (template "
                                 << level.templateNumber << "), round " << round << ", " << profile
                                 << ", seed " << roundSeed;
            if (!fault.empty()) return;
        }
    // The rounds met every kind of ad, a reward and each kind of failure the profiles make.
    for (const char* step : {"appOpen presented", "interstitial presented", "rewarded presented",
                             "rewarded reward", "banner banner_shown", "interstitial load_failed",
                             "rewarded show_failed", "start start_failed"})
        EXPECT_GT(adSteps_[step], 0) << step;
}
