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

// Scene fields: "clip" (file under assets/), "playAutomatically" (play whenever the component
// is enabled and its object shown; default true), "loop" (left out: the clip's own setting) and
// "clips" (other clips by name, {"Door open": "clips/door_open.json"}, for playClip).
// Clip file: {"duration": 1.0, "loop": true, "tracks": {"": {...}, "Child/Sub": {...}}}; each
// track key is a path below this object ("" is the object itself), each value the tracks of
// PoseTracks. The clip file is read on the first play; a missing or broken one, or a track whose
// object is not there, gives one log line and is skipped.
class ClipAnimation : public Component {
  public:
    static void describe(FieldList<ClipAnimation>& f);

    void play();  // from the start, posed at once
    void stop();  // stays in the pose reached
    bool isPlaying() const { return playing_; }
    // Makes the clip of that name (from "clips") the current one and plays it from the start. An
    // unknown name gives a log line and changes nothing.
    void playClip(const std::string& name);
    const std::string& clipFile() const { return clipFile_; }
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
    bool playAutomatically_ = true;
    std::optional<bool> loop_;
    std::map<std::string, std::string, std::less<>> clips_;
    float speed_ = 1;

    const AnimationClip* clip_ = nullptr;
    bool loadTried_ = false;
    bool playing_ = false;
    Playhead playhead_;
    Pose pose_;
    std::set<std::string, std::less<>> reportedTargets_;
};

}  // namespace qb
