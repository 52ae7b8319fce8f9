// Level screen order tests: panels, popups, the hint's delay and the win in every order of events;
// the screen's rules hold after every frame and no popup opens behind another.
#include <vector>

#include "GameFixture.h"
#include "LevelScreenRules.h"
#include "WalkthroughInput.h"

namespace {

enum class Step {
    Hint,           // the hint button
    Back,           // the back key
    Settings,       // the settings button
    CloseSettings,  // the settings panel's close button
    Language,       // the language button of the settings panel
    CloseLanguage,  // the language panel's close button
    CloseHint,      // the hint panel's close button
    ExitNo,         // the exit popup's No
    RateShows,      // the rate popup comes up, as on the configured level
    RateLater,      // the rate popup's Later
    Solve,          // the level's walkthrough, one input a frame
    WinComes,       // the level hands over to the win panel, whatever is up
    Wait,
};

struct Move {
    Step step;
    double seconds = 0;  // Wait only
};

struct Order {
    const char* name;
    int level;
    std::vector<Move> moves;
    Panel ends;  // what is up once the moves are done
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

const char* buttonOf(Step step) {
    switch (step) {
        case Step::Hint:
            return ScreenButton::Hint;
        case Step::Settings:
            return ScreenButton::Settings;
        case Step::CloseSettings:
            return ScreenButton::CloseSettings;
        case Step::Language:
            return ScreenButton::Language;
        case Step::CloseLanguage:
            return ScreenButton::CloseLanguage;
        case Step::CloseHint:
            return ScreenButton::CloseHint;
        case Step::ExitNo:
            return ScreenButton::ExitNo;
        case Step::RateLater:
            return ScreenButton::RateLater;
        default:
            return nullptr;
    }
}

}  // namespace

class LevelScreenOrderTest : public GameFixture, public ::testing::WithParamInterface<Order> {
  protected:
    // One frame, then the screen's rules.
    void checkedFrame() {
        frame();
        const std::string broken = brokenRule(*engine);
        if (!broken.empty() && firstBroken_.empty())
            firstBroken_ = broken + " (at " + std::to_string(now()) + " s, move " +
                           std::to_string(move_) + ")";
    }
    // The player's finger on where a button shows, whatever is drawn over it there.
    void tap(const std::string& path) {
        const qb::GameObject* o = find(path);
        if (!o || !o->activeInHierarchy()) return;  // not on screen: nothing to tap
        const auto centre = qb::Canvas::screenCentre(*o);
        ASSERT_TRUE(centre.has_value()) << path;
        engine->input().queue({qb::InputEvent::Kind::Down, *centre});
        checkedFrame();
        engine->input().queue({qb::InputEvent::Kind::Up, *centre});
        checkedFrame();
    }
    void perform(const Move& m) {
        switch (m.step) {
            case Step::Back:
                engine->input().queue({qb::InputEvent::Kind::Back});
                checkedFrame();
                break;
            case Step::RateShows:
                PuzzleManager::manager->EnableRatePopup();
                checkedFrame();
                break;
            case Step::WinComes:
                GameManager::manager->startSequence(GameManager::manager->ShowWinPanel(0.5, ""));
                checkedFrame();
                break;
            case Step::Solve: {
                const auto input =
                    WalkthroughInput::forTemplate(PuzzleManager::manager->levelindex + 1);
                ASSERT_TRUE(input.has_value());
                input->play(
                    *engine, kDt, [&] { checkedFrame(); }, true);
                break;
            }
            case Step::Wait: {
                const double end = now() + m.seconds;
                while (now() < end - 1e-9) checkedFrame();
                break;
            }
            default:
                tap(buttonOf(m.step));
        }
    }

    std::string firstBroken_;
    size_t move_ = 0;
};

TEST_P(LevelScreenOrderTest, RulesHoldAfterEveryFrameAndOnePanelIsUp) {
    const Order& order = GetParam();
    make();
    prefs.setInt("Current Levels", order.level);
    boot();
    ASSERT_EQ(brokenRule(*engine), "");
    for (move_ = 0; move_ < order.moves.size(); ++move_) perform(order.moves[move_]);
    EXPECT_EQ(firstBroken_, "");
    EXPECT_STREQ(panelName(ScreenView::of(*engine).shown()), panelName(order.ends));
}

// The hint opens 0.3 s after its press; the success animations of levels 2, 3 and 5 run 1 s,
// 0.6 s and 1 s before their win sequences start.
INSTANTIATE_TEST_SUITE_P(
    Orders, LevelScreenOrderTest,
    ::testing::Values(
        Order{"BackBeforeTheHintOpens",
              1,
              {{Step::Hint}, {Step::Wait, 0.1}, {Step::Back}, {Step::Wait, 0.5}},
              Panel::Hint},
        Order{"SettingsBeforeTheHintOpens",
              1,
              {{Step::Hint}, {Step::Wait, 0.1}, {Step::Settings}, {Step::Wait, 0.5}},
              Panel::Hint},
        Order{"HintClosedAfterBackBeforeItOpened",
              1,
              {{Step::Hint},
               {Step::Back},
               {Step::Wait, 0.5},
               {Step::CloseHint},
               {Step::Wait, 0.4},
               {Step::Back}},
              Panel::Exit},
        Order{"SolvedBeforeTheHintOpens",
              1,
              {{Step::Hint}, {Step::Solve}, {Step::Wait, 4.5}, {Step::Back}},
              Panel::Win},
        Order{"HintPressedTwice",
              1,
              {{Step::Hint},
               {Step::Wait, 0.1},
               {Step::Hint},
               {Step::Wait, 0.5},
               {Step::CloseHint},
               {Step::Wait, 0.4}},
              Panel::None},
        Order{"BackOverTheRatePopup",
              1,
              {{Step::RateShows}, {Step::Back}, {Step::Wait, 0.2}},
              Panel::Rate},
        Order{"BackAfterTheRatePopup",
              1,
              {{Step::RateShows}, {Step::Back}, {Step::RateLater}, {Step::Back}},
              Panel::Exit},
        Order{"BackWhileTheSettingsPanelFades",
              1,
              {{Step::Settings}, {Step::CloseSettings}, {Step::Back}, {Step::Wait, 0.3}},
              Panel::None},
        Order{"BackOnceTheSettingsPanelHasFaded",
              1,
              {{Step::Settings},
               {Step::Back},
               {Step::CloseSettings},
               {Step::Wait, 0.3},
               {Step::Back}},
              Panel::Exit},
        Order{"BackWhileTheHintPanelFades",
              1,
              {{Step::Hint}, {Step::Wait, 0.5}, {Step::CloseHint}, {Step::Back}, {Step::Wait, 0.4}},
              Panel::None},
        Order{"ButtonsUnderTheExitPopup",
              1,
              {{Step::Back}, {Step::Hint}, {Step::Settings}, {Step::Wait, 0.5}},
              Panel::Exit},
        Order{"LanguagePanelOverTheSettingsPanel",
              1,
              {{Step::Settings},
               {Step::Language},
               {Step::Back},
               {Step::CloseLanguage},
               {Step::Wait, 0.3},
               {Step::Back}},
              Panel::Settings},
        Order{"ExitPopupClosedByNo",
              1,
              {{Step::Back}, {Step::ExitNo}, {Step::Wait, 0.1}},
              Panel::None},
        Order{"WinWhileTheExitPopupIsUp",
              1,
              {{Step::Back}, {Step::WinComes}, {Step::Wait, 1}, {Step::Back}, {Step::Wait, 3}},
              Panel::Win},
        Order{"WinWhileTheSettingsPanelIsUp",
              1,
              {{Step::Settings},
               {Step::WinComes},
               {Step::Wait, 1},
               {Step::CloseSettings},
               {Step::Wait, 3},
               {Step::Back}},
              Panel::Win},
        Order{"BackDuringTheSuccessAnimation",
              2,
              {{Step::Solve}, {Step::Wait, 0.2}, {Step::Back}, {Step::Wait, 3}, {Step::Back}},
              Panel::Win},
        Order{"SettingsDuringTheSuccessAnimation",
              2,
              {{Step::Solve}, {Step::Wait, 0.2}, {Step::Settings}, {Step::Wait, 3}},
              Panel::Win},
        Order{
            "BackAsTheBridgeFalls", 3, {{Step::Solve}, {Step::Back}, {Step::Wait, 4}}, Panel::Win},
        Order{"BackAndSettingsDuringTheFlowerBurst",  // on the configured rating level
              5,
              {{Step::RateLater}, {Step::Solve}, {Step::Back}, {Step::Settings}, {Step::Wait, 4}},
              Panel::Win}),
    [](const auto& info) { return std::string(info.param.name); });
