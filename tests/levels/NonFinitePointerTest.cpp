// Non-finite pointer tests: a pointer at NaN or infinity solves no level and leaves every object of
// the level at a finite place; the frame's distance tests count such a distance as a miss.
#include <cmath>
#include <limits>

#include "LevelFixture.h"

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A level, and the object its press starts on.
struct PressCase {
    int level;
    const char* pressed;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << "level " << c.level;
}

void expectFiniteBelow(const qb::Transform& t) {
    EXPECT_TRUE(t.position().finite()) << t.gameObject().path();
    for (const qb::Transform* child : t.children()) expectFiniteBelow(*child);
}

}  // namespace

TEST(LevelDistanceTest, ADistanceThatIsNotFiniteIsAMissBothWays) {
    const qb::Vec3 origin{0, 0, 0};
    const struct {
        qb::Vec3 to;
        bool within, apart;  // within 2, apart by more than 1
    } cases[] = {
        {{1.5f, 0, 0}, true, true},        {{0.5f, 0, 0}, true, false},
        {{3, 0, 0}, false, true},          {{kNan, 0, 0}, false, false},
        {{kInf, 0, 0}, false, false},      {{0, -kInf, 0}, false, false},
        {{3e38f, 3e38f, 0}, false, false},  // finite ends, an overflowing distance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        EXPECT_EQ(LevelScript::within(origin, c.to, 2), c.within);
        EXPECT_EQ(LevelScript::apart(origin, c.to, 1), c.apart);
    }
}

class NonFinitePointerTest : public LevelFixture, public testing::WithParamInterface<PressCase> {};

TEST_P(NonFinitePointerTest, APointerAtNanOrInfinitySolvesNothingAndMovesNothingThere) {
    const PressCase c = GetParam();
    ASSERT_NE(bootLevel(c.level), nullptr);
    const qb::GameObject* pressed = find(c.pressed);
    ASSERT_NE(pressed, nullptr) << c.pressed;
    for (const float v : {kNan, kInf, -kInf}) {
        SCOPED_TRACE(v);
        press(pressed->transform().position());
        // A step too short to solve anything by itself, then the pointer off to NaN or infinity.
        moveTo(pressed->transform().position() + qb::Vec3{0.02f, 0.02f, 0});
        pointer(qb::InputEvent::Kind::Move, {v, v});
        pointer(qb::InputEvent::Kind::Move, {540, v});
        frame();
        release();
        runFor(3);
        EXPECT_TRUE(shown("Canvas/HintBtn")) << "the level counted it as solved";
        EXPECT_FALSE(shown("Canvas/WinsubPanel"));
        expectFiniteBelow(find("LevelContainer")->transform());
    }
}

// Every level played by a drag, a stroke, a rub or a swipe. Levels 9, 13 and 15 take a single
// press, whose place is finite, and their outcome hangs on when or what was pressed.
INSTANTIATE_TEST_SUITE_P(
    PointerLevels, NonFinitePointerTest,
    testing::Values(PressCase{1, "LevelContainer/Level1/MagnifierHome/Magnifier"},
                    PressCase{2, "LevelContainer/Level2/Targetpoint"},
                    PressCase{3, "LevelContainer/Level3/RubArea"},
                    PressCase{4, "LevelContainer/Level4/Mask1/Mask1Home/FaceMask"},
                    PressCase{5, "LevelContainer/Level5/SwipeArea"},
                    PressCase{6, "LevelContainer/Level6/RubArea"},
                    PressCase{7, "LevelContainer/Level7/DrawArea"},
                    PressCase{8, "LevelContainer/Level8/DrawArea"},
                    PressCase{10, "LevelContainer/Level10/Tool1/Hammer"},
                    PressCase{11, "LevelContainer/Level11/DrawArea"},
                    PressCase{12, "LevelContainer/Level12/Heart/HeartHome/HeartPiece"},
                    PressCase{14, "LevelContainer/Level14/Items/CrabHome/Crab"},
                    PressCase{16, "LevelContainer/Level16/BoneHome/Bone"},
                    PressCase{17, "LevelContainer/Level17/CanHome/WateringCan"},
                    PressCase{18, "LevelContainer/Level18/Items/ScissorsHome/Scissors"},
                    PressCase{19, "LevelContainer/Level19/RubArea"},
                    PressCase{20, "LevelContainer/Level20/Disguise/MaskHome/FoxMask"},
                    PressCase{21, "LevelContainer/Level21/CakeHome/Cake"},
                    PressCase{23, "LevelContainer/Level23/Rail/GownHome/Gown"},
                    PressCase{24, "LevelContainer/Level24/RubArea"},
                    PressCase{26, "LevelContainer/Level26/Wire1/PlugHome/Plug"},
                    PressCase{27, "LevelContainer/Level27/DrawArea"},
                    PressCase{28, "LevelContainer/Level28/RubArea"},
                    PressCase{29, "LevelContainer/Level29/Targetpoint"},
                    PressCase{30, "LevelContainer/Level30/Targetpoint"}),
    [](const testing::TestParamInfo<PressCase>& info) {
        return "Level" + std::to_string(info.param.level);
    });
