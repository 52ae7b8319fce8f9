// Probe: a test component that records its lifecycle calls and carries one field of each kind.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"

// Appends "label:event" to one log shared by all probes whenever the engine calls one of its
// lifecycle or pointer hooks, so tests can check order and count across objects. Its public fields
// are there to be filled from scene files.
class Probe : public qb::Component {
  public:
    std::string label;
    int count = 0;
    float speed = 0;
    bool flag = false;
    qb::Vec2 offset{};
    qb::Color tint{};
    qb::GameObject* target = nullptr;
    std::vector<qb::GameObject*> marks;
    qb::Camera* cam = nullptr;

    static std::vector<std::string>& calls();  // "label:event", across all probes
    static void describe(qb::FieldList<Probe>& f);

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }

  private:
    // Uses the label as it is at this moment; while it is empty the entry is just ":event".
    void note(const char* event) { calls().push_back(label + ":" + event); }
};
