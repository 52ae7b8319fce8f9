// Haptics: the device's vibration, with the game's three fixed patterns.
#pragma once

namespace qb {

enum class HapticPattern { Button, Star, Heavy };

class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void pulse(HapticPattern pattern) = 0;
};

}  // namespace qb
