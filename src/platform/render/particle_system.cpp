#include "platform/render/particle_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/render/drawing/rasterizer.h"
#include "platform/render/stage.h"
#include "platform/scene/project.h"
#include "platform/scene/scheduler.h"

namespace Varnel {

namespace {

constexpr int MAX_PARTICLES = 1000;

Vec2 Heading(float degrees) { return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)}; }

}  // namespace

VARNEL_REGISTER(ParticleSystem);

/// The particles of the systems that only coast, side by side in the order in which the systems began to coast, so that
/// a frame moves them all on in one pass through memory without reaching into the systems.
struct ParticleSystem::Store {
    struct Block {
        /// None once the system has taken its particles back or dropped them.
        ParticleSystem* owner = nullptr;
        uint32_t handle = 0;
        uint32_t begin = 0;
        uint32_t count = 0;
        float gravityScale = 0;
        float drag = 0;
        float elapsed = 0;
        /// Whether its own frames would count towards a duration.
        bool countsTime = false;
        uint64_t advancedFrame = 0;
    };

    Block& Of(int handle) { return blocks[places[handle]]; }
    uint32_t NewHandle() {
        if (freeHandles.empty()) {
            places.push_back(0);
            return static_cast<uint32_t>(places.size() - 1);
        }
        const uint32_t handle = freeHandles.back();
        freeHandles.pop_back();
        return handle;
    }
    void Release(Block& block) {
        freeHandles.push_back(block.handle);
        block.owner = nullptr;
    }
    /// Moves the block's particles on in place; those that live stay in their order.
    void Advance(Block& block, float seconds, uint32_t to) {
        const Vec2 pull = Project::Current().gravity * (block.gravityScale * seconds);
        const float kept = KeptAgainstDrag(block.drag, seconds);
        const size_t alive =
            MoveOnAll(particles.data() + block.begin, block.count, particles.data() + to, pull, kept, seconds);
        block.begin = to;
        block.count = static_cast<uint32_t>(alive);
        if (block.countsTime) block.elapsed += seconds;
        block.advancedFrame = Clock::Current().FrameCount();
    }

    std::vector<Particle> particles;
    std::vector<Block> blocks;
    /// A system keeps a handle, and this the place of its block, which moves as the store closes its gaps.
    std::vector<uint32_t> places;
    std::vector<uint32_t> freeHandles;
};

ParticleSystem::Store& ParticleSystem::TheStore() {
    // Left standing at exit, so that systems outliving it can still leave it.
    static Store& store = *new Store;
    return store;
}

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

ParticleSystem::~ParticleSystem() { LeaveStore(); }

void ParticleSystem::SetEmitting(bool value) {
    Land();
    isEmitting = value;
    SetIdle(false);
}

void ParticleSystem::Emit(int count) {
    Land();
    for (int left = std::min(count, MAX_PARTICLES - Count()); left > 0; --left) particles.push_back(NewParticle());
    if (!particles.empty()) SetIdle(false);
}

void ParticleSystem::Clear() {
    LeaveStore();
    particles.clear();
}

int ParticleSystem::Count() const {
    // What a reader sees is what the frames so far have made of the particles.
    const_cast<ParticleSystem&>(*this).CatchUp();
    return static_cast<int>(Live().size());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    random = Generator(Stage::Current().Chance().Next());
    elapsed = 0;
    owed = 0;
    // The burst waits for the frame, since a pooled object is often placed after it is activated.
    hasBurst = false;
    SetIdle(false);
}

void ParticleSystem::OnSettingChanged() {
    // The frame that it may still owe is the one before the change.
    Land();
    SetIdle(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void ParticleSystem::OnFrame() {
    const uint64_t frame = Clock::Current().FrameCount();
    if (!particles.empty() && advancedFrame != frame) Advance(Time::Delta());
    // Even with nothing to move, this frame has been had: what it emits starts moving in the next.
    advancedFrame = frame;
    if (isEmitting) EmitDue(Time::Delta());
    // With nothing in flight and nothing more to emit, frames would change nothing until a hook wakes it; only the
    // count towards a duration that is not there stops meanwhile.
    const bool emitsMore = isEmitting && (!hasBurst || (duration > 0 ? elapsed < duration : rate != 0));
    if (emitsMore) return;
    // A local system that falls turns its pull by where its object is at its own frame, so it keeps that frame.
    if (particles.empty() || isWorldSpace || gravityScale == 0) SetIdle(true);
    if (!particles.empty() && IsIdle()) Coast();
}

void ParticleSystem::AdvanceCoasting() {
    Store& store = TheStore();
    const uint64_t frame = Clock::Current().FrameCount();
    const float seconds = Time::Delta();
    // Gaps left by spent particles and departed systems close as the pass goes.
    uint32_t to = 0;
    size_t kept = 0;
    for (Store::Block& block : store.blocks) {
        if (!block.owner) continue;
        if (block.advancedFrame != frame) {
            store.Advance(block, seconds, to);
        } else {
            if (block.begin != to) {
                std::copy_n(store.particles.begin() + block.begin, block.count, store.particles.begin() + to);
            }
            block.begin = to;
        }
        if (block.count == 0) {
            // Spent: it stays idle as it is, with nothing in flight. Its place still leads to this block, as only
            // those before it have moved.
            block.owner->LeaveStore();
            continue;
        }
        to += block.count;
        store.places[block.handle] = static_cast<uint32_t>(kept);
        store.blocks[kept++] = block;
    }
    store.blocks.resize(kept);
    store.particles.resize(to);
}

void ParticleSystem::CatchUp() {
    if (coastingAt < 0) return;
    Store& store = TheStore();
    Store::Block& block = store.Of(coastingAt);
    if (block.advancedFrame == Clock::Current().FrameCount()) return;
    if (Scheduler::Current().HasPassedInFrames(*this)) store.Advance(block, Time::Delta(), block.begin);
}

void ParticleSystem::Coast() {
    if (coastingAt >= 0) return;
    Store& store = TheStore();
    const uint32_t handle = store.NewHandle();
    store.places[handle] = static_cast<uint32_t>(store.blocks.size());
    store.blocks.push_back({.owner = this,
                            .handle = handle,
                            .begin = static_cast<uint32_t>(store.particles.size()),
                            .count = static_cast<uint32_t>(particles.size()),
                            .gravityScale = gravityScale,
                            .drag = drag,
                            .elapsed = elapsed,
                            .countsTime = isEmitting && duration <= 0,
                            .advancedFrame = advancedFrame});
    store.particles.insert(store.particles.end(), particles.begin(), particles.end());
    particles.clear();
    coastingAt = static_cast<int>(handle);
}

void ParticleSystem::Land() {
    if (coastingAt < 0) return;
    CatchUp();
    Store& store = TheStore();
    const Store::Block& block = store.Of(coastingAt);
    const auto first = store.particles.begin() + block.begin;
    particles.assign(first, first + block.count);
    LeaveStore();
}

void ParticleSystem::LeaveStore() {
    if (coastingAt < 0) return;
    Store& store = TheStore();
    Store::Block& block = store.Of(coastingAt);
    advancedFrame = block.advancedFrame;
    elapsed = block.elapsed;
    store.Release(block);
    coastingAt = -1;
}

std::span<const ParticleSystem::Particle> ParticleSystem::Live() const {
    if (coastingAt < 0) return particles;
    Store& store = TheStore();
    const Store::Block& block = store.Of(coastingAt);
    return {store.particles.data() + block.begin, block.count};
}

void ParticleSystem::Advance(float seconds) {
    advancedFrame = Clock::Current().FrameCount();
    Vec2 pull = Project::Current().gravity * (gravityScale * seconds);
    if (!isWorldSpace && gravityScale != 0) pull = Object().ToWorld().Inverse().axes * Vec3(pull, 0);
    const float kept = KeptAgainstDrag(drag, seconds);
    particles.resize(MoveOnAll(particles.data(), particles.size(), particles.data(), pull, kept, seconds));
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
    for (const Particle& particle : Live()) {
        extent.Add(particle.position);
        largest = std::max(largest, particle.size);
    }
    const Rect box = extent.Box(largest * std::max(endScale, 1.0f));
    return isWorldSpace ? box : PlaneMap::Of(Object().ToWorld()).Bounds(box);
}

void ParticleSystem::Draw(Rasterizer& raster, const Affine& view) const {
    const PlaneMap toTarget = PlaneMap::Of(isWorldSpace ? view : view * Object().DrawnToWorld());
    const Brush plain = MaterialBrush();
    for (const Particle& particle : Live()) {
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
