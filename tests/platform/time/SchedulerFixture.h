// SchedulerFixture: a clock, a recording trace and a scheduler driven frame by frame as the engine
// does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Trace.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace qb {

// Sets a flag when destroyed: stands for a sequence's local that must be cleaned up.
class Probe {
  public:
    explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
    ~Probe() { destroyed_ = true; }

  private:
    bool& destroyed_;
};

class SchedulerFixture : public ::testing::Test {
  protected:
    SchedulerFixture() { trace.setRecording(true); }

    // One engine frame as far as timing goes: advance, update, end of frame.
    void frame(double dt = 1.0 / 60) {
        clock.advance(dt);
        scheduler.update();
        scheduler.endOfFrame();
    }
    void frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    uint64_t now() const { return clock.frameCount(); }
    void record(const std::string& step) {
        steps.push_back(step + "@" + std::to_string(clock.frameCount()));
    }

    Clock clock;
    Trace trace;
    Scheduler scheduler{clock, &trace};
    std::vector<std::string> steps;    // "step@frame"
    const int ownerA = 0, ownerB = 0;  // their addresses are the owners
};

}  // namespace qb
