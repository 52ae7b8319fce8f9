// ParticleSystem: a small emitter of sprite or disc particles (hearts, water, bats, sparkles).
#pragma once

#include <random>
#include <vector>

#include "platform/render/Renderer2D.h"

namespace qb {

class ParticleSystem : public Renderer2D {
  public:
    Sprite sprite;  // empty: round discs
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;                      // seconds of emission per loop
    float rate = 10;                         // particles per second while emitting
    int burst = 0;                           // particles emitted at once when playing starts
    float lifetime = 1.5f;                   // seconds
    float speedMin = 1, speedMax = 3;        // world units per second
    float angle = 90, spread = 60;           // emission direction and cone, degrees
    float sizeStart = 0.4f, sizeEnd = 0.1f;  // world units
    Color colorStart{1, 1, 1, 1}, colorEnd{1, 1, 1, 0};
    float gravity = 0;  // world units per second squared, downwards
    float radius = 0;   // particles start within this distance of the object
    int maxParticles = 200;
    // Fixed, so headless runs repeat; emitters side by side take different seeds so that they
    // do not throw the same pattern.
    unsigned seed = 12345;

    static void describe(FieldList<ParticleSystem>& f);

    void play();
    void stop();  // stops emitting; live particles finish their lives
    void emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void awake() override;
    void onEnable() override;
    void update() override;
    void draw(DrawContext& ctx) override;

  private:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, life = 1, rotation = 0;
    };
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::mt19937 random_;
    bool playing_ = false;
    float elapsed_ = 0, owed_ = 0;
};

}  // namespace qb
