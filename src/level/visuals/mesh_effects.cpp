/*
 * Changes meshes at run time through their renderer's own vertex and colour lists. FXWave and
 * FxWavePlane move vertices each frame, the first by setting a height outright and the second by
 * adding small shifts. Mesh_Color and Fx_ColliView2 do their work on the first frame, though the
 * colour can be applied again through its operation.
 */
#include "level/visuals/mesh_effects.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/outline.h"

namespace Varnel::Game {

namespace {

/// Keeps the noise off its lattice, where it is flat.
const Vec2 NOISE_ORIGIN{0.1365143f, 1.21688f};
constexpr int PHASE_COUNT = 100;

// Builds the quad on the box's +z side, in the box's own space. For a centre of 0 and a size of
// (2, 4, 1) the first corner is (1, -2, 0.5). The triangles and uv entries refer to the corners by
// position, so the order of the three lists must change together.
Mesh FrontOf(const BoxCollider3D& box) {
    Mesh mesh{.vertices = {}, .triangles = {2, 1, 0, 3, 1, 2}, .uv = {{1, 1}, {1, 0}, {0, 1}, {0, 0}}, .colors = {}};
    for (const Vec2& corner : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(-1, 1)}) {
        mesh.vertices.push_back(box.center + Vec3(corner, 1) * box.size * 0.5f);
    }
    return mesh;
}

}  // namespace

void FXWave::Describe(Type<FXWave>& type) {
    type.Setting("scale", &FXWave::scale)
        .Setting("speed", &FXWave::speed)
        .Setting("wawesScale", &FXWave::wawesScale)
        .Setting("border", &FXWave::border);
}

void FXWave::OnFrame() {
    const glm::ivec2 grid(border);
    // A grid without columns would make the division below fail.
    if (!renderer || grid.x <= 0) return;
    const Vec2 drift = NOISE_ORIGIN + Time::Now() * speed;
    for (int index = 0; Vec3 & vertex : renderer->mesh.vertices) {
        // Vertices are taken to lie row by row. With 5 columns and 4 rows, vertex 7 is row 1,
        // column 2 and moves; vertex 9 is row 1, column 4, on the edge, and stays.
        const int row = index / grid.x;
        const int column = index++ % grid.x;
        if (row == 0 || column == 0 || row == grid.y - 1 || column == grid.x - 1) continue;
        // The height is replaced, not added to, and x and z stay put, so nothing builds up over
        // time.
        vertex.y = scale * PerlinNoise(drift.x + vertex.x * wawesScale.x, drift.y + vertex.z * wawesScale.y);
    }
}

void FxWavePlane::Describe(Type<FxWavePlane>& type) {
    type.Setting("moveVertices", &FxWavePlane::moveVertices)
        .Setting("waveSpeed", &FxWavePlane::waveSpeed)
        .Setting("waveAmplitudeX", &FxWavePlane::waveAmplitudeX)
        .Setting("waveAmplitudeY", &FxWavePlane::waveAmplitudeY);
}

void FxWavePlane::OnFirstFrame() {
    renderer = Require<MeshRenderer>();
    // Gives planes with the same speed different phases, so that they seldom sway in step.
    randomize = static_cast<float>(Random::Range(0, PHASE_COUNT));
}

void FxWavePlane::OnFrame() {
    if (!renderer) return;
    // The shifts only cancel out while the clock runs: a pause would otherwise stretch the mesh without end.
    const float sway = std::sin(Time::Now() * waveSpeed + randomize) * Time::Delta() / Time::FRAME;
    std::vector<Vec3>& vertices = renderer->mesh.vertices;
    for (const int index : moveVertices) {
        // Indices outside the mesh are skipped. One that is listed twice is shifted twice.
        if (index < 0 || index >= std::ssize(vertices)) continue;
        vertices[static_cast<size_t>(index)] += sway * Vec3(waveAmplitudeX, waveAmplitudeY, 0);
    }
}

void Mesh_Color::Describe(Type<Mesh_Color>& type) {
    type.Setting("myColor", &Mesh_Color::myColor).Operation("ChangeColor", &Mesh_Color::ChangeColor);
}

void Mesh_Color::ChangeColor() {
    if (const Ref<MeshRenderer> renderer = Require<MeshRenderer>()) {
        // One colour for each vertex, replacing what was there.
        renderer->mesh.colors.assign(renderer->mesh.vertices.size(), myColor);
    }
}

void Fx_ColliView2::Describe(Type<Fx_ColliView2>& type) {
    type.Setting("colorAny", &Fx_ColliView2::colorAny).Setting("mat", &Fx_ColliView2::mat);
}

void Fx_ColliView2::OnFirstFrame() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<BoxCollider3D> box = child->Require<BoxCollider3D>();
        if (!box) continue;
        // A negative side would mirror the corners in FrontOf and could turn the triangles'
        // winding round.
        box->size = glm::abs(box->size);
        Ref<MeshRenderer> renderer = child->Get<MeshRenderer>();
        if (!renderer) renderer = &child->Add<MeshRenderer>();
        renderer->material = mat;
        renderer->mesh = FrontOf(*box);
    }
}

void Fx_ColliView2::OnOutline(Outline& outline) const {
    for (const Ref<SceneObject>& child : Object().Children()) {
        // Takes the absolute size itself, so it does not depend on OnFirstFrame having run.
        if (const auto box = child->Get<BoxCollider3D>())
            outline.FilledBox(box->center, glm::abs(box->size), colorAny, child->ToWorld());
    }
}

VARNEL_REGISTER(FXWave);
VARNEL_REGISTER(FxWavePlane);
VARNEL_REGISTER(Mesh_Color);
VARNEL_REGISTER(Fx_ColliView2);

}  // namespace Varnel::Game
