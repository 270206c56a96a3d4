#include "platform/render/particle_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/render/drawing/rasterizer.h"
#include "platform/render/stage.h"
#include "platform/scene/project.h"

namespace Varnel {

namespace {

constexpr int MAX_PARTICLES = 1000;

Vec2 Heading(float degrees) { return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)}; }

}  // namespace

VARNEL_REGISTER(ParticleSystem);

void Parse(std::string_view text, FloatRange& range) {
    const auto words = Split(text, " ");
    if (words.empty() || words.size() > 2) throw DataError(fmt::format("\"{}\" is not one or two numbers", text));
    range = {Parsed<float>(words.front()), Parsed<float>(words.back())};
}

std::string ToText(FloatRange range) { return ToText(Vec2(range.min, range.max)); }

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Setting("sprites", &ParticleSystem::sprites)
        .Setting("burst", &ParticleSystem::burst)
        .Setting("rate", &ParticleSystem::rate)
        .Setting("duration", &ParticleSystem::duration)
        .Setting("lifetime", &ParticleSystem::lifetime)
        .Setting("speed", &ParticleSystem::speed)
        .Setting("direction", &ParticleSystem::direction)
        .Setting("spread", &ParticleSystem::spread)
        .Setting("area", &ParticleSystem::area)
        .Setting("size", &ParticleSystem::size)
        .Setting("endScale", &ParticleSystem::endScale)
        .Setting("spin", &ParticleSystem::spin)
        .Setting("alignToMotion", &ParticleSystem::alignToMotion)
        .Setting("gravityScale", &ParticleSystem::gravityScale)
        .Setting("drag", &ParticleSystem::drag)
        .Setting("startColor", &ParticleSystem::startColor)
        .Setting("endColor", &ParticleSystem::endColor)
        .Setting("isWorldSpace", &ParticleSystem::isWorldSpace)
        .Setting("isEmitting", &ParticleSystem::isEmitting)
        .Readable("count", &ParticleSystem::Count)
        .Operation("SetEmitting", &ParticleSystem::SetEmitting)
        .Operation("Emit", &ParticleSystem::Emit)
        .Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::SetEmitting(bool value) {
    isEmitting = value;
    SetIdle(false);
}

void ParticleSystem::Emit(int count) {
    for (int left = std::min(count, MAX_PARTICLES - Count()); left > 0; --left) particles.push_back(NewParticle());
    if (!particles.empty()) SetIdle(false);
}

void ParticleSystem::Clear() { particles.clear(); }

int ParticleSystem::Count() const { return static_cast<int>(particles.size()); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    random = Generator(Stage::Current().Chance().Next());
    elapsed = 0;
    owed = 0;
    // The burst waits for the frame, since a pooled object is often placed after it is activated.
    hasBurst = false;
    SetIdle(false);
}

void ParticleSystem::OnSettingChanged() { SetIdle(false); }

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void ParticleSystem::OnFrame() {
    if (!particles.empty()) Advance(Time::Delta());
    if (isEmitting) EmitDue(Time::Delta());
    // With nothing in flight and nothing more to emit, frames would change nothing until a hook wakes it; only the
    // count towards a duration that is not there stops meanwhile.
    const bool emitsMore = isEmitting && (!hasBurst || (duration > 0 ? elapsed < duration : rate != 0));
    if (particles.empty() && !emitsMore) SetIdle(true);
}

void ParticleSystem::Advance(float seconds) {
    Vec2 pull = Project::Current().gravity * (gravityScale * seconds);
    if (!isWorldSpace && gravityScale != 0) pull = Object().ToWorld().Inverse().axes * Vec3(pull, 0);
    const float kept = 1 / (1 + std::max(drag, 0.0f) * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    if (!std::exchange(hasBurst, true)) Emit(burst);
    if (duration > 0 && elapsed >= duration) return;
    elapsed += seconds;
    owed += rate * seconds;
    const float due = std::floor(owed);
    owed -= due;
    Emit(RoundToInt(due));
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Particle particle{};
    particle.position = area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    particle.velocity = Heading(direction + spread * random.Range(-0.5f, 0.5f));
    particle.velocity *= Pick(speed);
    particle.spin = Pick(spin);
    particle.angle = particle.spin == 0 ? 0 : random.Range(0, 360);
    particle.size = Pick(size);
    particle.lifetime = std::max(Pick(lifetime), Time::FRAME);
    if (!sprites.sprites.empty()) particle.sprite = sprites.sprites[random.Next() % sprites.sprites.size()];
    if (isWorldSpace) {
        const PlaneMap toWorld = PlaneMap::Of(Object().ToWorld());
        particle.position = toWorld.Apply(particle.position);
        particle.velocity = toWorld.Turn(particle.velocity);
        particle.size *= Length(toWorld.yAxis);
    }
    return particle;
}

Rect ParticleSystem::Bounds() const {
    BoundsBuilder extent;
    float largest = 0;
    for (const Particle& particle : particles) {
        extent.Add(particle.position);
        largest = std::max(largest, particle.size);
    }
    const Rect box = extent.Box(largest * std::max(endScale, 1.0f));
    return isWorldSpace ? box : PlaneMap::Of(Object().ToWorld()).Bounds(box);
}

void ParticleSystem::Draw(Rasterizer& raster, const Affine& view) const {
    const PlaneMap toTarget = PlaneMap::Of(isWorldSpace ? view : view * Object().DrawnToWorld());
    const Brush plain = MaterialBrush();
    for (const Particle& particle : particles) {
        const SpriteRegion* region = particle.sprite.Region();
        const float life = particle.age / particle.lifetime;
        Brush brush = region ? plain.With(region->image, region->box) : plain;
        brush.color = brush.color * Lerp(startColor, endColor, life);

        const Vec2 shape = region ? region->box.Size() : Vec2(1);
        const Vec2 span =
            Vec2(shape.x, -shape.y) * (particle.size * Lerp(1, endScale, life) / std::max(shape.x, shape.y));
        // Art faces left.
        const Vec2 right =
            alignToMotion ? -Normalized(particle.velocity) : Heading(particle.angle + particle.spin * particle.age);
        const PlaneMap pose = right == Vec2(0) ? PlaneMap{.origin = particle.position}
                                               : PlaneMap{right, {-right.y, right.x}, particle.position};
        raster.DrawPatch(brush, {.corner = -span / 2.0f, .span = span, .snap = Snap::never}, toTarget * pose);
    }
}

void ParticleSystem::ListImages(std::vector<Image*>& images) const {
    for (const Sprite& sprite : sprites.sprites) images.push_back(sprite.Region()->image);
}

}  // namespace Varnel
