// LevelMover: the movers of the levels: held, a mover follows the pointer through its level
// script's camera; released, it flies home, the real one reporting to the script first.
#pragma once

#include <algorithm>
#include <cstddef>

#include "levels/DropLevel.h"
#include "levels/PointerFollower.h"
#include "levels/PullLevel.h"

// A field's name in a level template, as a template argument: LevelMover<"puzz10", ...>.
template <size_t N>
struct TemplateField {
    constexpr TemplateField(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// A mover that reports nothing (level 30's): Field names its level script in the template.
template <TemplateField Field, class Level = LevelScript>
class LevelMover : public PointerFollower {
  public:
    Level* puzz = nullptr;  // the level script of the same template

    template <class T>
    static void describe(qb::FieldList<T>& f) {
        f(Field.text, &T::puzz);
        describeFollower(f);
    }

  protected:
    qb::Camera* followCamera() const override { return puzz ? puzz->levelcam : nullptr; }
};

// What the real movers tell their level script on release, while the mover is still where it was
// let go: its position (levels 10, 12, 14, 18, 23, 26), or its own and its parent's positions,
// which say how far it was pulled (levels 4, 20). A position gone NaN or infinite is not reported:
// no level's test can count it as a hit.
void reportRelease(DropLevel& level, const qb::Transform& mover);
void reportRelease(PullLevel& level, const qb::Transform& mover);

// A mover of which one, the real one (RealFlag set in the template), reports its release; the
// others are decoys that only fly back.
template <TemplateField Field, class Level, TemplateField RealFlag>
class ReportingMover : public LevelMover<Field, Level> {
  public:
    bool isReal = false;

    template <class T>
    static void describe(qb::FieldList<T>& f) {
        LevelMover<Field, Level>::describe(f);
        f(RealFlag.text, &T::isReal);
    }

  protected:
    void reportRelease() override {
        if (isReal && this->puzz) ::reportRelease(*this->puzz, this->transform());
    }
};

template <TemplateField Field>
using DropMover = ReportingMover<Field, DropLevel, "isRealobj">;
template <TemplateField Field>
using PullMover = ReportingMover<Field, PullLevel, "isRealMask">;
