#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"

namespace Varnel::Game {

/// Sets the height of a grid's inner vertices by drifting noise. The outer ring stays.
class FXWave : public Component {
public:
    static void Describe(Type<FXWave>& type);

    /// The greatest height.
    float scale = 2;
    float speed = 0.7f;
    /// How quickly the noise changes along x and along z.
    Vec2 wawesScale{0.25f, 1.5f};
    /// The grid's columns and rows of vertices.
    Vec2 border{0};

private:
    void OnFirstFrame() override { renderer = Require<MeshRenderer>(); }
    void OnFrame() override;

    Ref<MeshRenderer> renderer;
};

/// Sways some vertices of a mesh. The amplitudes are shifts a frame, which add up.
class FxWavePlane : public Component {
public:
    static void Describe(Type<FxWavePlane>& type);

    std::vector<int> moveVertices;
    /// Radians a second.
    float waveSpeed = 1;
    float waveAmplitudeX = 0.001f;
    float waveAmplitudeY = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<MeshRenderer> renderer;
    /// The phase, in radians.
    float randomize = 0;
};

/// Paints all the vertices of its mesh.
class Mesh_Color : public Component {
public:
    static void Describe(Type<Mesh_Color>& type);

    void ChangeColor();

    Color myColor = Colors::CLEAR;

private:
    void OnFirstFrame() override { ChangeColor(); }
};

/// Gives each child a quad that covers the front of its BoxCollider3D.
class Fx_ColliView2 : public Component {
public:
    static void Describe(Type<Fx_ColliView2>& type);

    void OnOutline(Outline& outline) const override;

    /// For outlines.
    Color colorAny{0.1f, 1, 0, 0.2f};
    Material mat;

private:
    void OnFirstFrame() override;
};

}  // namespace Varnel::Game
