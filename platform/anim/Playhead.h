// Playhead: where playback stands in a clip: wrapping when it loops, holding the end when not.
#pragma once

namespace qb {

class Playhead {
  public:
    void restart(double duration, bool loop);
    // Moves on by dt seconds (negative steps count as none).
    void advance(double dt);

    double time() const { return time_; }  // within [0, duration]
    double duration() const { return duration_; }
    bool loops() const { return loop_; }
    // A non-looping clip that has reached its end (and holds its last pose there).
    bool complete() const;

  private:
    double time_ = 0, duration_ = 0;
    bool loop_ = true;
};

}  // namespace qb
