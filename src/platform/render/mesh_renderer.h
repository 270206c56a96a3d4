#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace Varnel {

/// In a setting: "quad", "grid COLUMNS ROWS" (vertices row by row from the bottom, over the same square as the quad),
/// or the empty text for no mesh.
struct Mesh {
    /// A square of one unit around the origin that shows the whole texture.
    static Mesh Quad();
    static Mesh Grid(int columns, int rows);

    bool operator==(const Mesh&) const = default;

    std::vector<Vec3> vertices;
    /// Three vertex indices each.
    std::vector<int> triangles;
    std::vector<Vec2> uv;
    /// Empty for white.
    std::vector<Color> colors;
};

void Parse(std::string_view text, Mesh& mesh);
std::string ToText(const Mesh& mesh);

/// Draws its own mesh, which may be changed at any time. The camera looks along z, so only x and y show.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Mesh mesh = Mesh::Quad();

private:
    Rect Bounds() const override;
    void Draw(Rasterizer& raster, const Affine& view) const override;
};

}  // namespace Varnel
