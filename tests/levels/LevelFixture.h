// LevelFixture: the real game booted at one level template, with that template's script at hand;
// and the list of level templates with their rows of the texts table.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "levels/LevelScript.h"
#include "levels/StrokeLevel.h"
#include "shell/GameFixture.h"
#include "shell/StringConstant.h"

// The template numbers that have a file under assets/templates/ (level01.json is 1).
inline std::vector<int> levelTemplates() {
    std::vector<int> out;
    const std::regex name(R"(level(\d\d)\.json)");
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(QB_SOURCE_DIR) / "assets" / "templates")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) out.push_back(std::stoi(m[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The key of a level template's row: levelRow(3, "hint") is "level03.hint".
inline std::string levelRow(int templateNumber, const std::string& text) {
    return "level" + std::string(templateNumber < 10 ? "0" : "") + std::to_string(templateNumber) +
           "." + text;
}

// A row of a level's table of pointer cases: pressed at from, let go at to, and whether that
// solves the level.
template <class Point>
struct PointerCase {
    const char* what;
    Point from, to;
    bool solves;
};

class LevelFixture : public GameFixture {
  protected:
    // Boots stored level n, which plays template n (the order list begins 1, 2, 3 ...), ready to
    // play, and returns the template's script of type Script; null, with the test failed, when it
    // has none.
    template <class Script = LevelScript>
    Script* bootLevel(int n) {
        prefs.setInt(StringConstant::CurrentLevel, n);
        boot();
        // At the configured rating level the rate popup opens over the level; close it as a
        // player would.
        if (shown("Game/ShellCanvas/Ratepopup")) click("Game/ShellCanvas/Ratepopup/Card/BtnLater");
        Script* found = nullptr;
        engine->forEachComponent<Script>([&](Script& s) { found = found ? found : &s; });
        if (!found) ADD_FAILURE() << "template " << n << " has no script of the expected type";
        return found;
    }
};

// The tests of level template N, played by Script.
template <class Script, int N>
class LevelTest : public LevelFixture {
  protected:
    void SetUp() override { ASSERT_NE(level = bootLevel<Script>(N), nullptr); }
    // Press the object where it rests, carry it halfway, then to `to`, and let go there.
    void carry(const qb::GameObject& object, qb::Vec3 to) {
        const qb::Vec3 home = object.transform().position();
        press(home);
        moveTo(qb::lerp(home, to, 0.5f));
        moveTo(to);
        frame();
        release();
    }

    Script* level = nullptr;
};

// The tests of a level solved by dropping its one real mover near `target`, among decoys.
template <class Script, int N>
class DropLevelTest : public LevelTest<Script, N> {
  protected:
    // What the player sees when the level is solved.
    virtual bool solved() const = 0;
    qb::Vec3 target() const { return this->level->target->position(); }

    // A release at a place, and whether it solves.
    struct ReleaseCase {
        qb::Vec3 at;
        bool solves;
    };
    // With the target at the origin, so that each distance is exact in single precision.
    void expectReleases(std::initializer_list<ReleaseCase> cases) {
        this->level->target->setPosition({0, 0, 0});
        ASSERT_EQ(target(), qb::Vec3{});
        for (const ReleaseCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << ", " << c.at.z);
            ASSERT_FALSE(solved());
            this->level->CheckTaskCompletion(c.at);
            EXPECT_EQ(solved(), c.solves);
        }
    }

    // A mover carried to an offset from the target, and whether that solves.
    struct CarryCase {
        const qb::GameObject* mover;
        qb::Vec3 offset;
        bool solves;
    };
    // Each mover flies home after its release.
    void expectCarries(std::initializer_list<CarryCase> cases) {
        for (const CarryCase& c : cases) {
            ASSERT_NE(c.mover, nullptr);
            SCOPED_TRACE(c.mover->name());
            ASSERT_FALSE(solved());
            this->carry(*c.mover, target() + c.offset);
            EXPECT_EQ(solved(), c.solves);
            this->runFor(0.35);
            EXPECT_NEAR(c.mover->transform().localPosition().x, 0, 1e-3) << "flown home";
            EXPECT_NEAR(c.mover->transform().localPosition().y, 0, 1e-3);
        }
    }
};

// The tests of a level whose script sits on the object the player carries.
template <class Script, int N>
class CarryLevelTest : public LevelTest<Script, N> {
  protected:
    void carry(qb::Vec3 to) { LevelTest<Script, N>::carry(this->level->gameObject(), to); }
    qb::Vec3 target() const { return this->level->successtarget->position(); }
    // With the hint panel open a press starts no drag, and the release of a drag begun before
    // the panel opened is ignored, even on the target; then the panel is closed.
    void expectTheHintPanelToHoldTheObject() {
        this->click("Canvas/HintBtn");
        ASSERT_TRUE(this->runUntil([&] { return this->shown("Canvas/HintSubPanel"); }, 2));
        this->level->onPointerDown();
        EXPECT_FALSE(this->level->canMove);
        this->level->canMove = true;
        this->level->transform().setPosition(target());
        this->level->onPointerUp();
        EXPECT_TRUE(this->level->canMove) << "the release is ignored";
        EXPECT_FALSE(this->level->isTaskComplete);
        this->click("Canvas/HintSubPanel/HintClose");
        ASSERT_TRUE(this->runUntil([] { return !GameManager::manager->isPaused; }, 2));
    }
    // A target place, and whether letting the object go at the origin solves.
    struct TargetCase {
        qb::Vec3 target;
        bool solves;
    };
    // With the object's home at the origin, so that each distance is exact in single precision;
    // the object is let go where it rests, which the release tests as it is.
    void expectLetGoes(std::initializer_list<TargetCase> cases) {
        this->level->transform().parent()->setPosition({0, 0, 0});
        ASSERT_EQ(this->level->transform().position(), qb::Vec3{});
        for (const TargetCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.target.x << ", " << c.target.y << ", " << c.target.z);
            this->level->successtarget->setPosition(c.target);
            this->level->onPointerDown();
            this->level->onPointerUp();
            EXPECT_EQ(this->level->isTaskComplete, c.solves);
        }
    }
};

// The tests of a level solved by a stroke at its target point.
template <class Script, int N>
class StrokeLevelTest : public LevelTest<Script, N> {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE((LevelTest<Script, N>::SetUp()));
        target = this->level->Targetpoint->position();
    }
    // A stroke in small steps from one point to another, both relative to the target.
    void stroke(qb::Vec3 from, qb::Vec3 to, int steps = 8) {
        this->press(target + from);
        for (int i = 1; i <= steps; ++i)
            this->moveTo(target + qb::lerp(from, to, float(i) / steps));
        this->frame();
        this->release();
    }
    float alertAlpha() const { return this->level->fadealert->color().a; }
    // Each stroke of the table in turn: the release clears the line and hides the pencil, and a
    // stroke that does not solve flashes the red alert for 0.2 s and clears it 0.5 s later. Stops
    // at the first stroke that solves.
    void expectStrokes(std::initializer_list<PointerCase<qb::Vec3>> cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            stroke(c.from, c.to);
            EXPECT_EQ(this->level->isTaskComplete, c.solves);
            EXPECT_TRUE(this->level->stroke.line->points.empty()) << "the release clears the line";
            EXPECT_FALSE(this->level->stroke.objpencil->gameObject().activeSelf());
            if (c.solves) break;
            this->runFor(0.2);
            EXPECT_NEAR(alertAlpha(), 1, 1e-3) << "red in 0.2 s";
            this->runFor(0.5);
            EXPECT_NEAR(alertAlpha(), 0, 1e-3) << "and gone 0.5 s later";
        }
    }

    qb::Vec3 target;
};

// Rubs the texels from..to of an erase surface in reading order, one at a time, with a brush
// under half a texel wide. The null device draws every sprite as a plain opaque rectangle, so n
// of them is exactly n / total.
inline void rubTexels(qb::EraseSurface& surface, const qb::Camera& camera, long from, long to) {
    const qb::PixelSize texels = surface.texels();
    const float brush = surface.brushRadius;
    surface.brushRadius = 0.4f / camera.orthographicSize / 10;
    for (long k = from; k < to; ++k)
        surface.rubAt(surface.texelCentre(int(k % texels.width), int(k / texels.width)));
    surface.brushRadius = brush;
}

// The tests of a level solved by rubbing away its one erase surface.
template <class Script, int N>
class EraseLevelTest : public LevelTest<Script, N> {
  protected:
    virtual qb::EraseSurface* cover() const = 0;  // the level's surface

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE((LevelTest<Script, N>::SetUp()));
        ASSERT_EQ(cover()->camera, this->level->levelcam) << "given after the wiring set levelcam";
        this->frame();
        ASSERT_GT(cover()->texels().width, 0);
    }
    long total() const { return long(cover()->texels().width) * cover()->texels().height; }
    // Rubs the surface up to the share, a texel over it when rounding up.
    void rubTo(double share, bool roundUp = false) {
        const double texels = total() * share;
        const long upTo = long(roundUp ? std::ceil(texels) : std::floor(texels));
        rubTexels(*cover(), *this->level->levelcam, rubbed, upTo);
        rubbed = std::max(rubbed, upTo);
    }
    // A press, a few held frames and a release on the surface's top left, which the first rows
    // rubbed away already, so the finger itself rubs nothing new.
    void rubAndLift() {
        const qb::Vec2 spot = cover()->texelCentre(cover()->texels().width / 16, 2);
        this->press({spot.x, spot.y, 0});
        this->frame(), this->frame();
        this->release();
    }
    // Rubbing is read by the drags only: a release before any drag finds nothing, and drags
    // during a pause read nothing; the first drag after the pause reads it all.
    void expectOnlyDragsOutsideAPauseToReadTheRubbing() {
        rubTo(0.9);
        ASSERT_EQ(this->level->progress, 0);
        this->level->onPointerUp();
        EXPECT_FALSE(this->level->isTaskComplete) << "no drag has read the rubbing yet";
        GameManager::manager->isPaused = true;
        rubAndLift();
        EXPECT_EQ(this->level->progress, 0) << "drags during a pause read nothing";
        EXPECT_FALSE(this->level->isTaskComplete);
        GameManager::manager->isPaused = false;
        rubAndLift();
        EXPECT_TRUE(this->level->isTaskComplete);
    }
    // A share rubbed away (a texel over it when rounding up) and a lift, and what that gives.
    struct RubCase {
        double share;
        bool roundUp;
        float progress;
        bool solves;
    };
    // Each case rubs on from where the one before stopped.
    void expectRubs(std::initializer_list<RubCase> cases) {
        for (const RubCase& c : cases) {
            SCOPED_TRACE(c.share);
            rubTo(c.share, c.roundUp);
            rubAndLift();
            EXPECT_EQ(this->level->progress, c.progress);
            EXPECT_EQ(this->level->isTaskComplete, c.solves);
            EXPECT_EQ(cover()->gameObject().activeInHierarchy(), !c.solves);
            EXPECT_EQ(this->level->col->enabled(), !c.solves);
        }
    }

    long rubbed = 0;
};
