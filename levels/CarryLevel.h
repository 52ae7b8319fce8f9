// CarryLevel: a level script on the object the player carries to its place (levels 16, 17, 21):
// it follows the finger, flies home on release, and solves when let go near enough.
#pragma once

#include "levels/LevelScript.h"

class CarryLevel : public LevelScript {
  public:
    // reach: how close (strictly, in world units) to successtarget a release must be.
    CarryLevel(std::string texts, float reach) : LevelScript(std::move(texts)), reach_(reach) {}

    qb::Transform* successtarget = nullptr;
    qb::Vec3 lastpos{};  // where the object was let go

    // At the release, while the object is still where it was let go: near enough solves once.
    void CheckTaskCompletion();
    virtual qb::Sequence OnTaskComplete() = 0;

    void update() override { dragFollowStep(); }
    void onPointerDown() override { dragPress(); }
    void onPointerUp() override;

  protected:
    template <class T>
    static void describeCarry(qb::FieldList<T>& f) {
        describeFrame(f);
        f("successtarget", &T::successtarget)("lastpos", &T::lastpos);
    }

  private:
    float reach_;
};
