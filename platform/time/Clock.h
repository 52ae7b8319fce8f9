// Clock: the one owner of game time, real time, time scale, frame delta and frame count.
#pragma once

#include <cstdint>

namespace qb {

class Clock {
public:
    // Advances one frame by realDt seconds of real time; game time moves by realDt * timeScale.
    void advance(double realDt) {
        unscaledDelta_ = realDt;
        delta_ = realDt * timeScale_;
        realTime_ += realDt;
        time_ += delta_;
        ++frameCount_;
    }

    double time() const { return time_; }                    // game time since start
    double realTime() const { return realTime_; }            // real time since start
    double deltaTime() const { return delta_; }              // game-time delta of this frame
    double unscaledDeltaTime() const { return unscaledDelta_; }
    uint64_t frameCount() const { return frameCount_; }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    double time_ = 0, realTime_ = 0, delta_ = 0, unscaledDelta_ = 0;
    double timeScale_ = 1;
    uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
};

}  // namespace qb
