/*
 * Builds meshes from short setting texts, writes them back as such, and draws them with the
 * material. An untouched quad takes a shorter path through DrawQuad; any other mesh is expanded
 * into a plain list of triangle corners at each Draw, so changes to it show without further
 * notice.
 */
#include "platform/render/mesh_renderer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/render/drawing/shapes.h"

namespace Varnel {

namespace {

constexpr int MAX_GRID_SIDE = 256;

// Compares every array, so "grid 1 1" counts as a quad, while one moved or coloured vertex ends
// that.
bool IsQuad(const Mesh& mesh) {
    static const Mesh QUAD = Mesh::Quad();
    return mesh == QUAD;
}

}  // namespace

VARNEL_REGISTER(MeshRenderer);

Mesh Mesh::Quad() { return Grid(1, 1); }

Mesh Mesh::Grid(int columns, int rows) {
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > MAX_GRID_SIDE) {
        throw DataError(fmt::format("a grid has 1 to {} columns and rows", MAX_GRID_SIDE));
    }
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.uv.push_back(Vec2(column, row) / Vec2(columns, rows));
            mesh.vertices.emplace_back(mesh.uv.back() - 0.5f, 0);
            // The last row and column add vertices but start no cell.
            if (row == rows || column == columns) continue;
            const int here = row * (columns + 1) + column;
            const int above = here + columns + 1;
            // With 2 columns and 1 row, the cell at column 1 has here = 1 and above = 4, giving 1
            // 4 2 and 2 4 5.
            mesh.triangles.insert(mesh.triangles.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    return mesh;
}

void Parse(std::string_view text, Mesh& mesh) {
    const auto words = Split(text, " ");
    if (words.empty()) {
        mesh = {};
    } else if (words.size() == 1 && words[0] == "quad") {
        mesh = Mesh::Quad();
    } else if (words.size() == 3 && words[0] == "grid") {
        // Grid throws on a bad size before the assignment, so `mesh` then keeps its old value.
        mesh = Mesh::Grid(Parsed<int>(words[1]), Parsed<int>(words[2]));
    } else {
        throw DataError(fmt::format("\"{}\" is neither \"quad\" nor \"grid COLUMNS ROWS\"", text));
    }
}

std::string ToText(const Mesh& mesh) {
    if (mesh.vertices.empty()) return "";
    if (IsQuad(mesh)) return "quad";
    // Counts the bottom row by its uv: "grid 4 2" has 5 of 15 vertices there, giving 5 - 1 and 15
    // / 5 - 1. Moved vertices or new colours do not show in the text.
    const auto perRow = static_cast<size_t>(std::ranges::count(mesh.uv, 0.0f, [](Vec2 uv) { return uv.y; }));
    // Parse rejects this fallback text. The test for fewer than 2 also keeps the remainder from
    // dividing by zero.
    if (perRow < 2 || mesh.vertices.size() % perRow != 0) return fmt::format("{} vertices", mesh.vertices.size());
    return fmt::format("grid {} {}", perRow - 1, mesh.vertices.size() / perRow - 1);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) { type.Base<Renderer>().Setting("mesh", &MeshRenderer::mesh); }

Rect MeshRenderer::Bounds() const {
    const Affine& toWorld = Object().ToWorld();
    BoundsBuilder extent;
    for (const Vec3& vertex : mesh.vertices) extent.Add(toWorld.Apply(vertex));
    return extent.Box();
}

void MeshRenderer::Draw(Rasterizer& raster, const Affine& view) const {
    const Affine toTarget = view * Object().DrawnToWorld();
    const Brush brush = MaterialBrush().With(material.texture.Source());
    if (IsQuad(mesh)) {
        const Rect uv{material.offset.x, material.offset.y, material.tiling.x, material.tiling.y};
        return Shapes::DrawQuad(raster, brush, uv, PlaneMap::Of(toTarget));
    }
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.triangles.size());
    for (const int corner : mesh.triangles) {
        const auto index = static_cast<size_t>(corner);
        // One bad index drops the whole mesh, as nothing has been drawn yet. A negative one turns
        // huge in the cast and is caught here too.
        if (index >= mesh.vertices.size()) return;
        const Vec2 uv = index < mesh.uv.size() ? mesh.uv[index] : Vec2(0);
        vertices.push_back({toTarget.Apply(mesh.vertices[index]), uv * material.tiling + material.offset,
                            index < mesh.colors.size() ? mesh.colors[index] : Colors::WHITE});
    }
    Shapes::DrawRepeating(raster, brush, vertices);
}

}  // namespace Varnel
