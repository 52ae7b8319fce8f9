// AnimFixture: a logic-only engine on the animation test data, and components configured through
// their registered scene fields, as a scene file would.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/storage/MemoryPrefs.h"

class AnimFixture : public ::testing::Test {
  protected:
    AnimFixture() : engine(config(), prefs, log, trace) { log.setQuiet(true); }
    static qb::EngineConfig config() {
        qb::EngineConfig c;
        c.assetsRoot = std::string(QB_SOURCE_DIR) + "/tests/platform/anim/data";
        return c;
    }

    // Adds the component named `type` to an inactive object, sets its fields, then shows the
    // object: awake and onEnable see the fields, as after a scene load.
    template <class T>
    T& spawn(const std::string& type, const nlohmann::json& fields, const std::string& name = "Obj",
             qb::Transform* parent = nullptr) {
        qb::GameObject& object = engine.createObject(name, parent);
        object.setActive(false);
        T& component = add<T>(object, type, fields);
        object.setActive(true);
        return component;
    }
    template <class T>
    T& add(qb::GameObject& object, const std::string& type, const nlohmann::json& fields) {
        const qb::ComponentType* t = qb::ComponentRegistry::instance().find(type);
        EXPECT_NE(t, nullptr) << type << " is not registered";
        qb::Component* c = object.attach(t->create());
        qb::LoadContext ctx(engine, "test");
        for (auto& [key, value] : fields.items()) {
            const qb::FieldInfo* field = t->field(key);
            EXPECT_NE(field, nullptr) << type << " has no field " << key;
            if (field) field->read(*c, value, ctx);
        }
        return dynamic_cast<T&>(*c);
    }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    qb::MemoryPrefs prefs;
    qb::Log log;
    qb::Trace trace;
    qb::Engine engine;
};
