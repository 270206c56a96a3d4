#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "platform/base/maths.h"

namespace Varnel {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
inline b2AABB ToBox2D(const Rect& box) { return {ToBox2D(box.Min()), ToBox2D(box.Max())}; }

struct Box2DDeleter {
    void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
    void operator()(b2Fixture* fixture) const { fixture->GetBody()->DestroyFixture(fixture); }
};

/// A body, or a fixture, which must go before its body does.
template <class T>
using Box2DPtr = std::unique_ptr<T, Box2DDeleter>;

}  // namespace Varnel
