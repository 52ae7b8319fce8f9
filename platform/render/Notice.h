// Notice: a short message shown over the game for a moment, like a phone's toast.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Graphics.h"

namespace qb {

class Clock;
class Trace;

class Notice {
  public:
    static constexpr double kSeconds = 2.0;  // on screen, the last 0.3 s fading out

    Notice(const Clock& clock, Trace& trace) : clock_(clock), trace_(trace) {}

    static constexpr const char* kCopiedCaption = "Copied to the clipboard";

    // Replaces any notice being shown. Counted in real time, so a paused game shows it too.
    void show(std::string text);
    // "Copied to the clipboard" in the player's language (the game keeps the caption current),
    // with what was copied on a line below when it is worth reading (an address).
    void showCopied(const std::string& detail = {});
    void setCopiedCaption(std::string caption) { copiedCaption_ = std::move(caption); }
    const std::string& copiedCaption() const { return copiedCaption_; }
    bool showing() const;
    const std::string& text() const { return text_; }

    // A dark pill with white text near the bottom of a screen of `screen` pixels.
    void draw(Graphics& graphics, Vec2 screen);

  private:
    const Clock& clock_;
    Trace& trace_;
    std::string text_;
    std::string copiedCaption_ = kCopiedCaption;
    double shownAt_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace qb
