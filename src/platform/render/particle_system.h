#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/base/random.h"
#include "platform/render/renderer.h"

namespace Varnel {

/// A range to draw from, written "a b", or "a" for one value.
struct FloatRange {
    float min = 0;
    float max = 0;
};

void Parse(std::string_view text, FloatRange& range);
std::string ToText(FloatRange range);

/// Emits sprites that fly, turn, grow and fade. It starts afresh at each enabling, and its randomness is its own.
class ParticleSystem : public Renderer {
public:
    /// Settings ("a b" is a range to draw from): sprites (one is picked), burst, rate (per second), duration (0:
    /// endless), lifetime "a b", speed "a b", direction and spread (degrees), area (the box they start in), size "a b"
    /// (units), endScale, spin "a b", alignToMotion, gravityScale, drag, startColor, endColor, isWorldSpace,
    /// isEmitting.
    static void Describe(Type<ParticleSystem>& type);
    ~ParticleSystem() override;

    /// Advances the particles of the systems that only coast, once the frames have been passed through. Such a system
    /// has nothing more to emit, so it waits out its particles without a frame of its own.
    static void AdvanceCoasting();

    void SetEmitting(bool value);
    void Emit(int count);
    void Clear();
    int Count() const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float age;
        float lifetime;
        Sprite sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnSettingChanged() override;
    Rect Bounds() const override;
    void Draw(Rasterizer& raster, const Affine& view) const override;
    void ListImages(std::vector<Image*>& images) const override;

    void Advance(float seconds);
    /// The share of its speed that a particle keeps over a time, against drag.
    static float KeptAgainstDrag(float drag, float seconds) { return 1 / (1 + std::max(drag, 0.0f) * seconds); }
    /// Moves a particle on by a time under a pull, and answers whether it still lives.
    static bool MoveOn(Particle& particle, Vec2 pull, float kept, float seconds) {
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
        return particle.age < particle.lifetime;
    }
    /// Moves `count` particles on from `from` and writes those that live to `to`, in their order, which may be `from`
    /// itself or before it. Answers how many live.
    static size_t MoveOnAll(const Particle* from, size_t count, Particle* to, Vec2 pull, float kept, float seconds) {
        size_t alive = 0;
        for (size_t i = 0; i < count; ++i) {
            Particle particle = from[i];
            if (MoveOn(particle, pull, kept, seconds)) to[alive++] = particle;
        }
        return alive;
    }
    /// Brings a coasting system whose place in the frames has gone by to where its own frame would have left it.
    void CatchUp();
    /// Hands the particles over to the store of those that coast, and takes them back.
    void Coast();
    void Land();
    /// Drops the particles in the store, if they are there.
    void LeaveStore();
    std::span<const Particle> Live() const;
    void EmitDue(float seconds);
    Particle NewParticle();
    float Pick(FloatRange range) { return random.Range(range.min, range.max); }

    SpriteSequence sprites;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    float direction = 90;
    float spread = 360;
    Vec2 area{0};
    FloatRange size{0.2f, 0.2f};
    float endScale = 1;
    FloatRange spin;
    bool alignToMotion = false;
    Color startColor;
    Color endColor{1, 1, 1, 0};

    // What a frame reads, in a cache line of its own: a big fight has thousands of systems in flight, and each line
    // of each is a wait on memory.
    alignas(64) std::vector<Particle> particles;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float gravityScale = 0;
    float drag = 0;
    float elapsed = 0;
    /// The frame whose time the particles have last been moved on by.
    uint64_t advancedFrame = UINT64_MAX;
    /// The handle of the particles in the store, while it coasts.
    int coastingAt = -1;

    struct Store;
    static Store& TheStore();
    /// The fraction of a particle that the rate has not yet paid out.
    float owed = 0;
    bool isWorldSpace = true;
    bool isEmitting = true;
    bool hasBurst = false;

    Generator random;
};

}  // namespace Varnel
