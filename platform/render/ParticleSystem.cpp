// ParticleSystem: emission, simple motion under gravity, and drawing as quads or discs.
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Shapes.h"

namespace qb {

// Emits particles, moves them under gravity and draws them as sprites or discs. play resets the
// emission state and fires the burst; update then ages and moves the live particles before adding
// new ones at the steady rate. All new particles pass through emit, which holds the cap and draws
// from the one random generator that awake seeds. After stop, update still runs the live particles
// to their end.
QB_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::describe(FieldList<ParticleSystem>& f) {
    f("sprite", &ParticleSystem::sprite)("playOnAwake", &ParticleSystem::playOnAwake);
    f("looping", &ParticleSystem::looping)("duration", &ParticleSystem::duration);
    f("rate", &ParticleSystem::rate)("burst", &ParticleSystem::burst)("lifetime",
                                                                      &ParticleSystem::lifetime);
    f("speedMin", &ParticleSystem::speedMin)("speedMax", &ParticleSystem::speedMax);
    f("angle", &ParticleSystem::angle)("spread", &ParticleSystem::spread);
    f("sizeStart", &ParticleSystem::sizeStart)("sizeEnd", &ParticleSystem::sizeEnd);
    f("colorStart", &ParticleSystem::colorStart)("colorEnd", &ParticleSystem::colorEnd);
    f("gravity", &ParticleSystem::gravity)("radius", &ParticleSystem::radius);
    f("maxParticles", &ParticleSystem::maxParticles)("sortingOrder", &ParticleSystem::sortingOrder);
    f("seed", &ParticleSystem::seed);
    f.method("Play", &ParticleSystem::play).method("Stop", &ParticleSystem::stop);
}

void ParticleSystem::awake() {
    random_.seed(seed);
    particles_.reserve(maxParticles);
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    // Only the emission counters restart; particles still alive from an earlier play stay and
    // count towards the cap.
    elapsed_ = owed_ = 0;
    emit(burst);
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::emit(int count) {
    std::uniform_real_distribution<float> unit(0, 1);
    const Vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The spread is centred on the angle: 90 with a spread of 60 gives directions from 60 to
        // 120 degrees. The random draws here are taken in a fixed order, so adding or moving one
        // changes the pattern a seed gives.
        const float a = (angle + (unit(random_) - 0.5f) * spread) * static_cast<float>(M_PI) / 180;
        const float speed = speedMin + (speedMax - speedMin) * unit(random_);
        // The square root spreads starting points evenly over the disc's area; without it they
        // would crowd the centre. A draw of 0.25 gives half the radius.
        const float r = radius * std::sqrt(unit(random_)),
                    ra = unit(random_) * 2 * static_cast<float>(M_PI);
        Particle p;
        p.position = origin + Vec3{std::cos(ra) * r, std::sin(ra) * r, 0};
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed, 0};
        // Lives vary from 0.75 to 1.25 times the lifetime, so a burst does not vanish all at once.
        p.life = lifetime * (0.75f + 0.5f * unit(random_));
        p.rotation = (unit(random_) - 0.5f) * 40;
        particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    const float dt = static_cast<float>(engine().clock().deltaTime());
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so that the particle moved here is also updated this
            // frame.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        ++i;
    }
    // Checked after the loop above, so a stopped emitter still finishes its live particles.
    if (!playing_) return;
    elapsed_ += dt;
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    // Fractions carry over between frames: a rate of 10 at 60 frames a second owes about 0.17 each
    // time, so one particle appears roughly every sixth frame. Whatever the cap refuses is
    // dropped, not owed.
    owed_ += rate * dt;
    const int whole = static_cast<int>(owed_);
    owed_ -= whole;
    emit(whole);
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const TextureId texture = sprite.empty() ? TextureId{} : ctx.graphics.texture(sprite, 1.0f);
    vertices_.clear();
    for (const Particle& p : particles_) {
        const float t = p.age / p.life;
        const Color c{lerp(colorStart.r, colorEnd.r, t), lerp(colorStart.g, colorEnd.g, t),
                      lerp(colorStart.b, colorEnd.b, t), lerp(colorStart.a, colorEnd.a, t)};
        const float half = lerp(sizeStart, sizeEnd, t) * 0.5f * ctx.pixelsPerUnit;
        const Vec2 centre = ctx.toScreen(p.position);
        if (texture.valid()) {
            TexturedQuad q;
            q.texture = texture;
            const float rad = p.rotation * static_cast<float>(M_PI) / 180;
            // The half size is already folded into the sine and cosine, so the corners are plain
            // sums; with no rotation they are the centre plus or minus half on each axis.
            const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
            q.corners = {centre + Vec2{-cs + sn, -sn - cs}, centre + Vec2{cs + sn, sn - cs},
                         centre + Vec2{cs - sn, sn + cs}, centre + Vec2{-cs - sn, -sn + cs}};
            q.tint = c;
            ctx.graphics.device().drawQuad(q);
            continue;
        }
        // Reached also when a named sprite has no texture, so its particles show as discs. Discs
        // gather into one draw call after the loop, while sprites are sent one by one.
        Shapes::disc(vertices_, centre, half, c, 10);
    }
    if (!vertices_.empty()) ctx.graphics.device().drawTriangles(vertices_);
}

}  // namespace qb
