// Level screen tests: the first level, the win sequence's timing, Next, the hint panel, the back
// key, settings.
#include "GameFixture.h"
#include "ads/AdPolicy.h"
#include "shell/GameManager.h"
#include "shell/PuzzleManager.h"

using qb::Vec3;

namespace {
// Both points are world units. They lie 6.3 apart on each axis, about 8.9 in all, far beyond the 2
// unit solving distance, so a magnifier at rest can't count as a hit.
const Vec3 kTarget{3.7f, -2.6f, 0};  // level 1's successtarget
const Vec3 kHome{-2.6f, -8.9f, 0};   // where the magnifier rests
// The magnifier is a child of MagnifierHome, so a local position of zero means that it is back at
// rest.
const char* kMagnifier = "LevelContainer/Level1/MagnifierHome/Magnifier";
}  // namespace

class LevelScreenTest : public GameFixture {
  protected:
    // Drags level 1's magnifier from its rest and lets go exactly at `drop` (the drag itself
    // goes through screen pixels, so the last step places it precisely).
    void dropMagnifierAt(Vec3 drop) {
        // The press lands on the magnifier only while it rests at kHome, so a test that drops
        // twice has to let the first flight home finish.
        press(kHome);
        // A halfway stop makes this a drag rather than one jump; towards kTarget it is (0.55,
        // -5.75).
        moveTo({(kHome.x + drop.x) / 2, (kHome.y + drop.y) / 2, 0});
        moveTo(drop);
        // This has to come after the last move, which would shift the object again, and before the
        // release, which decides between a hit and a miss.
        find(kMagnifier)->transform().setPosition(drop);
        release();
    }
    void solveLevel() { dropMagnifierAt(kTarget); }
    qb::Vec3 magnifierLocal() const { return find(kMagnifier)->transform().localPosition(); }
};

TEST_F(LevelScreenTest, FreshInstallStartsAtLevelOneWithTheFirstTemplate) {
    boot();
    EXPECT_EQ(PuzzleManager::manager->Level(), 1);
    EXPECT_FALSE(prefs.hasKey("Current Levels")) << "nothing is written before the first Next";
    // lv holds template numbers counted from 1 while levelindex counts from 0, so a first entry of
    // 1 gives index 0.
    EXPECT_EQ(PuzzleManager::manager->levelindex, PuzzleManager::manager->lv[0] - 1);
    EXPECT_NE(find("LevelContainer/Level1"), nullptr);
    EXPECT_EQ(GameManager::manager->Txtlevel->text(), "Level 1");
    EXPECT_TRUE(PuzzleManager::manager->isMainScreen);
    EXPECT_EQ(engine->clock().targetFrameRate(), 300);
    EXPECT_TRUE(shown("Canvas/HintBtn/txthintAds"));
    EXPECT_FALSE(shown("Canvas/HintBtn/txthintnormal"));
    EXPECT_EQ(GameManager::manager->HintBtn->gameObject().getComponent<qb::Image>()->sprite.path,
              "art/ui/btn_hint_ad.svg");
}

TEST_F(LevelScreenTest, DropWithinTwoUnitsSolvesAndTheObjectFliesBackEitherWay) {
    boot();
    // A drop exactly 2.0 from the target, as the game computes distances in floats.
    const Vec3 target = find("LevelContainer/Level1/SuccessTarget")->transform().position();
    // Adding 2.0 in floats can round to a distance just under 2, which would count as a hit. The
    // loop steps x up one representable float at a time until the computed distance is at least 2,
    // so the miss expected below shows that the limit itself is excluded.
    Vec3 atTwo{target.x + 2.0f, target.y, 0};
    while (qb::distance(atTwo, target) < 2.0f) atTwo.x = std::nextafter(atTwo.x, 100.0f);
    dropMagnifierAt(atTwo);
    EXPECT_FALSE(GameManager::manager->WinPanel->gameObject().activeSelf());
    // Half a second covers the flight home, and it also puts the magnifier back under kHome for
    // the second drag.
    runFor(0.5);
    EXPECT_LT(magnifierLocal().magnitude(), 1e-4) << "a miss flies home";
    EXPECT_FALSE(shown("Canvas/WinsubPanel"));

    dropMagnifierAt({kTarget.x + 1.9f, kTarget.y, 0});
    const double solvedAt = now();
    runFor(0.5);
    EXPECT_LT(magnifierLocal().magnitude(), 1e-4) << "a solving drop flies home too";
    // With its collider off the magnifier can't be picked up again between the solving drop and
    // the win panel.
    EXPECT_FALSE(find(kMagnifier)->getComponent<qb::CircleCollider2D>()->enabled());
    EXPECT_FALSE(shown("Canvas/HintBtn"));

    // The win panel opens winpopupinterval (2 s) after the solving release.
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/WinPanel"); }, 5));
    // runUntil notices the panel only on a frame boundary, so the measured time may be off by a
    // frame; the half frame on top absorbs rounding.
    EXPECT_NEAR(now() - solvedAt, 2.0, 1.5 * kDt);
    EXPECT_TRUE(GameManager::TxtClearBool);
}

TEST_F(LevelScreenTest, WinSequencePopsStarsAndNextAtTheirTimes) {
    boot();
    solveLevel();
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/WinPanel"); }, 5));
    const double panelAt = now();
    // Waiting for the last star ensures that all three show events are in the trace before
    // firstTime looks them up. Counted from the panel, the stars are due at 0.5, 0.9 and 1.3 s.
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/WinsubPanel/Star2"); }, 5));
    const double star0 = firstTime("show", "path", "Canvas/WinsubPanel/Star0");
    const double star1 = firstTime("show", "path", "Canvas/WinsubPanel/Star1");
    const double star2 = firstTime("show", "path", "Canvas/WinsubPanel/Star2");
    EXPECT_NEAR(star0 - panelAt, 0.5, 1.5 * kDt);
    EXPECT_NEAR(star1 - star0, 0.4, 1.5 * kDt);
    EXPECT_NEAR(star2 - star1, 0.4, 1.5 * kDt);
    // Three star pulses 0.4 s apart, starting with the first star.
    std::vector<double> pulses;
    // Other haptic patterns may be recorded too, so only the star pulses are kept.
    for (const auto& e : events("haptic"))
        if (e["pattern"] == static_cast<int>(qb::HapticPattern::Star)) pulses.push_back(e["t"]);
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_NEAR(pulses[0], star0, 1e-9);
    EXPECT_NEAR(pulses[2] - pulses[0], 0.8, 1.5 * kDt);
    // The waits from here add up from the last star: 0.25 s is still inside Next's 0.3 s delay,
    // 0.65 s is past its growth to full size, and 1.05 s is past the message's 1 s fade.
    runFor(0.25);
    EXPECT_NEAR(GameManager::manager->BtnNext->localScale().x, 0, 1e-3)
        << "Next waits 0.3 s after the last star";
    runFor(0.4);
    EXPECT_NEAR(GameManager::manager->BtnNext->localScale().x, 1, 1e-3);
    runFor(0.4);  // the message fades in over 1 s from the last star
    EXPECT_TRUE(shown("Canvas/WinsubPanel/WinParticle"));
    EXPECT_NEAR(GameManager::manager->Txtwinmsg->color().a, 1, 1e-3);
    EXPECT_EQ(GameManager::manager->Txtwinmsg->text(), "You found the secret admirer!");
}

TEST_F(LevelScreenTest, NextLoadsAtOnceBelowLevelFourAndLaterWithAnInterstitialFromFourOn) {
    // Levels 3 and 4 are the two sides of the limit: the first stores the next level inside the
    // click, the second only after the delay.
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        // The game is made explicitly here because the saved level has to be in prefs before
        // boot() reads it.
        make();
        prefs.setInt("Current Levels", level);
        boot();
        GameManager::manager->OnclickNextBtn();
        // Counted before any frame runs, so only a request made directly by the click is seen.
        const auto ads = events("ad_request").size();
        if (level < 4) {
            EXPECT_EQ(ads, 0u);
            EXPECT_EQ(prefs.getInt("Current Levels", 0), level + 1) << "stored at once";
        } else {
            EXPECT_EQ(ads, 1u);
            EXPECT_EQ(events("ad_request")[0]["kind"], "interstitial");
            // This stops one frame short of the 0.2 s delay, so the single frame() below is the
            // one that must store the level.
            runFor(0.2 - kDt);
            EXPECT_EQ(prefs.getInt("Current Levels", 0), level) << "not before 0.2 s";
            frame();
            EXPECT_EQ(prefs.getInt("Current Levels", 0), level + 1);
        }
        runFor(2 * kDt);  // the load, then the new screen's first frame
        EXPECT_NE(find("GameManager")->getComponent<GameManager>(), nullptr);
        EXPECT_FALSE(GameManager::manager->showingExit);
        EXPECT_EQ(GameManager::manager->Txtlevel->text(), "Level " + std::to_string(level + 1));
        destroyGame();
        // The trace outlives the game, and the next pass counts ad requests from zero, so the
        // events of this pass have to go.
        trace.clearRecorded();
    }
}

TEST_F(LevelScreenTest, FrameThatReloadsTheScreenAfterNextAlreadyHoldsTheNextLevelFitted) {
    boot();
    GameManager::manager->OnclickNextBtn();
    frame();  // the screen is reloaded at this frame's end; it is the one drawn next
    ASSERT_NE(find("LevelContainer/Level2"), nullptr) << "a frame of the screen without its level";
    // Size and button position are taken on the first frame of the new screen and compared exactly
    // after another one. A fit that came a frame late would show up as a jump between the two.
    const float fitted = GameManager::manager->LevelCam->orthographicSize;
    const qb::Vec2 hint = *qb::Canvas::screenCentre(GameManager::manager->HintBtn->gameObject());
    frame();
    EXPECT_EQ(GameManager::manager->LevelCam->orthographicSize, fitted);
    const qb::Vec2 hintLater =
        *qb::Canvas::screenCentre(GameManager::manager->HintBtn->gameObject());
    EXPECT_EQ(hintLater.x, hint.x);
    EXPECT_EQ(hintLater.y, hint.y);
}

TEST_F(LevelScreenTest, HintPanelOpensAfterAThirdOfASecondWithAdsOffAndMarksFollowItsClose) {
    boot();
    click("Canvas/HintBtn");
    const double pressed = now();
    EXPECT_EQ(events("ad_request").back()["kind"], "rewarded");
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/HintSubPanel"); }, 2));
    EXPECT_NEAR(now() - pressed, 0.3, 1.5 * kDt);
    EXPECT_TRUE(GameManager::manager->isPaused);
    EXPECT_EQ(GameManager::manager->TxtHint->text(),
              "Look at the wall through the magnifying glass.");

    press(kHome);  // presses are ignored while paused
    moveTo(kTarget);
    release();
    // Zero here shows that the drag never took hold; had it moved the magnifier to kTarget, the
    // release would have solved the level.
    EXPECT_LT(magnifierLocal().magnitude(), 1e-4);
    EXPECT_FALSE(shown("LevelContainer/Level1/Hints"));

    click("Canvas/HintSubPanel/HintClose");
    EXPECT_TRUE(shown("LevelContainer/Level1/Hints")) << "the marks show when the panel is closed";
    // The pause ends only once the panel has faded, and solveLevel() below needs the level to take
    // presses again.
    runFor(0.35);
    EXPECT_FALSE(GameManager::manager->isPaused);
    EXPECT_FALSE(shown("Canvas/HintPanel"));
    solveLevel();
    EXPECT_FALSE(shown("LevelContainer/Level1/Hints")) << "and hide on success";
}

TEST_F(LevelScreenTest, BackKeyOpensAndClosesTheExitPopupOnlyDuringPlay) {
    boot();
    // This flag of PuzzleManager is separate from GameManager's canexit, which differs only in
    // case and which the settings test and brokenRule() read.
    PuzzleManager::manager->canExit = true;
    back();
    EXPECT_TRUE(shown("Canvas/PanelExit"));
    EXPECT_TRUE(GameManager::manager->isPaused);
    press(kHome);
    moveTo(kTarget);
    release();
    EXPECT_LT(magnifierLocal().magnitude(), 1e-4) << "the level ignores presses behind the popup";
    back();
    EXPECT_FALSE(shown("Canvas/PanelExit"));
    EXPECT_FALSE(GameManager::manager->isPaused);
    EXPECT_TRUE(log.contains("Exit"));
    // The count covers everything since boot, so it has to stay ahead of the hint button click
    // below, which requests an ad of its own.
    EXPECT_EQ(events("ad_request").size(), kPolicySafeAds ? 0u : 1u)
        << "leaving the popup asks for an interstitial unless the build is policy-safe";

    click("Canvas/HintBtn");
    // Longer than the hint's 0.3 s opening delay, so the back key arrives with the panel already
    // up.
    runFor(0.4);
    back();
    EXPECT_FALSE(shown("Canvas/PanelExit")) << "nothing during the hint panel";
    click("Canvas/HintSubPanel/HintClose");
    runFor(0.4);
    solveLevel();
    // The win panel opens 2 s after the release, so this press falls in the gap where the level is
    // solved but no panel is up yet.
    back();
    EXPECT_FALSE(shown("Canvas/PanelExit")) << "nothing during the win sequence";
}

TEST_F(LevelScreenTest, SettingsPauseAndResumeWhileMusicRunsOnAcrossLevels) {
    boot();
    click("Canvas/BtnSetting");
    EXPECT_TRUE(GameManager::manager->isPaused);
    EXPECT_FALSE(GameManager::manager->canexit);
    EXPECT_TRUE(shown("Game/ShellCanvas/Settingsubpanel"));
    click("Game/ShellCanvas/Settingsubpanel/BtnClose");
    // Both flags return with the click itself, while the backdrop is still fading; only its
    // disappearance needs the 0.2 s wait.
    EXPECT_FALSE(GameManager::manager->isPaused);
    EXPECT_TRUE(GameManager::manager->canexit);
    runFor(0.2);
    EXPECT_FALSE(shown("Game/ShellCanvas/Settingpanel"));

    const size_t musicStarts =
        std::count_if(trace.recorded().begin(), trace.recorded().end(), [](const auto& e) {
            // The event name is tested first so that the clip is read from sound events only. The
            // template keyword is needed because the type of e depends on the generic lambda's
            // parameter.
            return e["event"] == "sound" &&
                   e["clip"].template get<std::string>().find("music.wav") != std::string::npos;
        });
    EXPECT_EQ(musicStarts, 1u);
    GameManager::manager->loadscenenext();
    // The first frame ends with the reload and the second is the new screen's first, where a
    // restarted track would be recorded.
    frame();
    frame();
    const size_t afterReload =
        std::count_if(trace.recorded().begin(), trace.recorded().end(), [](const auto& e) {
            return e["event"] == "sound" &&
                   e["clip"].template get<std::string>().find("music.wav") != std::string::npos;
        });
    // The trace was not cleared, so this total still includes the start at boot; a second start
    // would make it 2.
    EXPECT_EQ(afterReload, 1u) << "the music keeps playing, it is not started again";
}

TEST_F(LevelScreenTest, SoundSwitchedOffSilencesItsOwnClickAndHapticsAreReadPerPulse) {
    boot();
    click("Canvas/BtnSetting");
    trace.clearRecorded();
    click("Game/ShellCanvas/Settingsubpanel/SoundRow/SoundStatus");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.getInt("Sound Status", -1), 0);
    ASSERT_EQ(events("sound").size(), 1u);
    EXPECT_TRUE(events("sound")[0]["muted"].get<bool>()) << "switching off swallows its own click";
    click("Game/ShellCanvas/Settingsubpanel/SoundRow/SoundStatus");
    EXPECT_FALSE(events("sound").back()["muted"].get<bool>()) << "switching on is heard";

    click("Game/ShellCanvas/Settingsubpanel/HapticRow/HapticStatus");  // haptics off
    EXPECT_EQ(prefs.getInt("Haptic Status", -1), 0);
    click("Game/ShellCanvas/Settingsubpanel/BtnClose");
    runFor(0.2);  // the panel's backdrop takes presses until it has faded out
    trace.clearRecorded();
    solveLevel();
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/WinsubPanel/Star0"); }, 5));
    // Written straight to prefs, without the settings panel, after the first star has passed with
    // haptics off. The pulses at 0.4 and 0.8 s after it are then the two counted below, and the 1
    // s run covers both.
    prefs.setInt("Haptic Status", 1);  // switched back on between the first and second star
    runFor(1.0);
    int stars = 0;
    for (const auto& e : events("haptic"))
        stars += e["pattern"] == static_cast<int>(qb::HapticPattern::Star);
    EXPECT_EQ(stars, 2) << "the switch is read before each of the three pulses";
}

TEST_F(LevelScreenTest, FitcamFollowsTheScreenShape) {
    // The background's height cancels out of the formula, leaving 15 / r * 1.15 / 2. At r = 0.45
    // that is about 19.17, and at exactly 0.5, which still belongs to the narrow side, 17.25.
    // Wider screens get half the height, 27 / 2 = 13.5.
    struct Case {
        qb::Vec2 screen;
        float expected;
    };
    // Background 15 x 27 units; r <= 0.5 uses (bx / by) / r * (by / 2) * 1.15.
    for (const Case& c :
         {Case{{1080, 1920}, 13.5f}, Case{{1080, 2160}, 15.0f / 0.5f * 1.15f * 0.5f},
          Case{{1080, 2400}, 15.0f / 0.45f * 1.15f * 0.5f}, Case{{1440, 1920}, 13.5f}}) {
        make(c.screen);
        boot();
        EXPECT_NEAR(GameManager::manager->LevelCam->orthographicSize, c.expected, 1e-3)
            << c.screen.y;
        expectHintButtonOver(find("LevelContainer/Level1/HintButtonPos")->transform().position());
        destroyGame();
    }
}

TEST_F(LevelScreenTest, ResizedScreenFitsTheLevelAgain) {
    make({1080, 1920});
    boot();
    // Made taller, then wider, in mid-level: the camera and the hint button follow each time.
    for (qb::Vec2 screen : {qb::Vec2{1080, 2400}, qb::Vec2{1440, 1920}, qb::Vec2{450, 1000}}) {
        // The size changes under a running level with no reload, and a single frame has to be
        // enough for the new fit.
        engine->setScreenSize(screen);
        frame();
        const float r = screen.x / screen.y;
        // 450 x 1000 has the same ratio, 0.45, as 1080 x 2400, so both expect about 19.17: the fit
        // depends on the shape, not on the pixel count. The 1440 x 1920 step between them has to
        // bring the size back down to 13.5.
        const float expected = r > 0.5f ? 13.5f : 15.0f / r * 1.15f * 0.5f;
        EXPECT_NEAR(GameManager::manager->LevelCam->orthographicSize, expected, 1e-3) << screen.y;
        expectHintButtonOver(find("LevelContainer/Level1/HintButtonPos")->transform().position());
    }
}
