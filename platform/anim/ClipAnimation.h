// ClipAnimation: plays a clip file on an object and the objects below it (a tapping hand, a
// wobble); scenes call it "Animation".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/OptionalFieldCodec.h"
#include "platform/anim/Playhead.h"
#include "platform/core/ComponentRegistry.h"

namespace qb {

// Scene fields: "clip" (file under assets/), "clips" (other clips by name, {"name": "file"}, for
// setClip), "playAutomatically" (play whenever the component is enabled and its object shown;
// default true) and "loop" (left out: the clip's own setting).
// Clip file: {"duration": 1.0, "loop": true, "tracks": {"": {...}, "Child/Sub": {...}}}; each
// track key is a path below this object ("" is the object itself), each value the tracks of
// PoseTracks. The clip file is read on the first play; a missing or broken one, or a track whose
// object is not there, gives one log line and is skipped.
class ClipAnimation : public Component {
  public:
    static void describe(FieldList<ClipAnimation>& f);

    // Makes the clip of that name in "clips" the one play() plays, and stops the one playing,
    // which holds its pose. An unknown name gives one log line (once per name) and changes
    // nothing. True when the clip was set.
    bool setClip(const std::string& name);
    void play();  // from the start, posed at once
    void stop();  // stays in the pose reached
    bool isPlaying() const { return playing_; }
    // Playback rate: 1 as authored, 0 holds the pose reached; negative counts as 0.
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    float speed() const { return speed_; }

    void onEnable() override;
    void update() override;

  private:
    bool load();
    void applyPose();
    GameObject* target(const std::string& path);

    std::string clipFile_;
    std::map<std::string, std::string, std::less<>> clips_;
    bool playAutomatically_ = true;
    std::optional<bool> loop_;
    float speed_ = 1;

    const AnimationClip* clip_ = nullptr;
    bool loadTried_ = false;
    bool playing_ = false;
    Playhead playhead_;
    Pose pose_;
    std::set<std::string, std::less<>> reportedTargets_;
    std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace qb
