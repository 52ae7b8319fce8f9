// Tintable: anything drawn with a colour (sprites, UI images and texts), so alpha can be faded.
#pragma once

#include "platform/base/Math.h"

namespace qb {

class GameObject;

class Tintable {
  public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
    virtual GameObject& tintedObject() const = 0;  // the object whose destruction ends a fade
};

}  // namespace qb
