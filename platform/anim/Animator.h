// Animator: named float parameters on an object; the one named by "speedParameter" is the
// playback rate of the object's clip animation (1 as authored, 0 frozen where it is).
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/core/ComponentRegistry.h"

namespace qb {

class ClipAnimation;

// Scene fields: "parameters" ({"Speed": 1}) and "speedParameter" (default "Speed"). Setting or
// reading a parameter the scene does not declare gives one log line per name and changes nothing.
class Animator : public Component {
  public:
    static void describe(FieldList<Animator>& f);

    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name);  // 0 for an undeclared name

    void start() override { applySpeed(); }

  private:
    bool declared(const std::string& name);
    void applySpeed();

    std::map<std::string, float, std::less<>> parameters_;
    std::string speedParameter_ = "Speed";
    std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace qb
