/*
 * Turns brushes, patches and triangles into textured geometry for an SDL renderer. A picture
 * starts with Begin, which drops textures long out of use and aims at the window; SetTarget and
 * SetClip then choose where drawing lands. DrawPatch reduces to two triangles for DrawTriangles,
 * which passes them to Submit once for the picture and again for a flash. Submit gets its textures
 * from TextureOf, which uploads an image's pixels at first use and keeps them by image id and
 * look. An empty clip is held here rather than given to SDL, so drawing methods must test it
 * themselves.
 */
#include "platform/render/window/gpu_rasterizer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace Varnel {

namespace {

// Counted in calls of Begin, not in time. A texture last used in picture 100 outlives the Begin of
// picture 700 and is dropped at 701.
constexpr uint64_t MAX_IDLE_PICTURES = 600;

/// With premultiplied pixels one mode serves all: light is a colour without alpha.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Alpha lies in the top byte, then red, green and blue: 0x80402010 gives r 0x40, g 0x20, b 0x10
// and a 0x80. The casts cut off the higher bits.
SDL_Color ToSdl(Pixel pixel) {
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
            static_cast<Uint8>(pixel >> 24)};
}

// Works on its own copy, so the image keeps its pixels. The product repeats alpha in all four
// bytes: alpha 0x80 gives 0x80808080, which is premultiplied white at that alpha.
Bitmap SilhouetteOf(Bitmap bitmap) {
    for (Pixel& pixel : std::span(bitmap.Row(0), bitmap.Row(bitmap.Height()))) pixel = (pixel >> 24) * 0x01010101;
    return bitmap;
}

void Fill(SDL_Texture* texture, const Bitmap& bitmap) {
    SDL_UpdateTexture(texture, nullptr, bitmap.Row(0), bitmap.Width() * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

std::unique_ptr<GpuRasterizer> GpuRasterizer::For(SDL_Window& window) {
    // SDL reads this hint while it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* made = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    return std::unique_ptr<GpuRasterizer>(made ? new GpuRasterizer(made) : nullptr);
}

bool GpuRasterizer::IsEmulated() const {
    // The cast takes just the type of glGetString, and the function itself is looked up at run
    // time. Without the function or a name the answer is false.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = reinterpret_cast<const char*>(getString ? getString(GL_RENDERER) : nullptr);
    return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"}, [name](const char* mark) {
               return std::string_view(name).find(mark) != std::string_view::npos;
           });
}

Vec2 GpuRasterizer::ScreenSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(renderer.get()), &width, &height);
    return {width, height};
}

void GpuRasterizer::Begin() {
    ++picture;
    std::erase_if(uploads,
                  [this](const auto& entry) { return picture - entry.second.lastPicture > MAX_IDLE_PICTURES; });
    // Also undoes the clip that the last picture left, and takes in a new window size.
    SetTarget(nullptr);
}

void GpuRasterizer::SetTarget(Image* image) {
    SDL_SetRenderTarget(renderer.get(), image ? TextureOf(*image, Look::picture) : nullptr);
    targetBox = image ? image->Box() : PixelBox::Nearest({0, 0, ScreenSize().x, ScreenSize().y});
    // The whole target becomes the clip. targetBox must be set by now, as SetClip cuts to it.
    SetClip(targetBox);
}

void GpuRasterizer::SetClip(PixelBox box) {
    clip = box.Within(targetBox);
    const SDL_Rect area{clip.left, clip.top, clip.Width(), clip.Height()};
    // With an empty clip SDL keeps the earlier rectangle, so a drawing call that did not test clip
    // first would paint there.
    if (!clip.IsEmpty()) SDL_RenderSetClipRect(renderer.get(), &area);
}

void GpuRasterizer::Clear(Color color) {
    if (clip.IsEmpty()) return;
    const auto [r, g, b, a] = ToSdl(ToPixel(color));
    // Without blending the colour replaces what is there, alpha included. A filled rectangle
    // respects the clip, which SDL_RenderClear would ignore.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), r, g, b, a);
    SDL_RenderFillRect(renderer.get(), nullptr);
}

void GpuRasterizer::DrawPatch(const Brush& brush, const Patch& patch, const PlaneMap& toTarget) {
    PlaneMap map = toTarget;
    // How far the patch's size on the target is from its size in texels. At 100.3 by 20 for a
    // source of 100 by 20 the difference is 0.3, so the patch may snap; a corner at 10.4 then
    // moves to 10.
    const Vec2 stretch = glm::abs(map.Turn(patch.span)) - brush.source.Size();
    if (patch.snap == Snap::whole && map.IsUpright() && Length(stretch) < 0.5f) {
        // Text is made pixel for pixel, and stays crisp only on the grid.
        map.origin += glm::round(map.Apply(patch.corner)) - map.Apply(patch.corner);
    }
    // A filter reaches half a pixel out, where the sheet has something else.
    const bool isPart = brush.image && (brush.source != brush.image->Box());
    // A source from 32 to 48 is thus read from 32.5 to 47.5, which keeps linear filtering off its
    // neighbours.
    const float inset = isPart ? 0.5f : 0;
    const auto vertex = [&](float x, float y) {
        // The vertex's place within the whole patch. If from and to cover just the left half, the
        // shares run from 0 to 0.5 and take the left half of the source.
        const Vec2 share = (Vec2(x, y) - patch.corner) / patch.span;
        return Vertex{map.Apply({x, y}), brush.source.Min() + inset + share * (brush.source.Size() - 2 * inset)};
    };
    const Vertex topRight = vertex(patch.to.x, patch.from.y), bottomLeft = vertex(patch.from.x, patch.to.y);
    DrawTriangles(brush, std::array{vertex(patch.from.x, patch.from.y), topRight, bottomLeft, bottomLeft, topRight,
                                    vertex(patch.to.x, patch.to.y)});
}

void GpuRasterizer::DrawTriangles(const Brush& brush, std::span<const Vertex> vertices) {
    // Written as a negation so that an alpha that is not a number is turned away too.
    if (clip.IsEmpty() || !(brush.color.a > 0) || vertices.size() < 3) return;
    Submit(brush, vertices, Look::picture);
    if (brush.flash > 0) Submit(brush, vertices, Look::silhouette);
}

SDL_Texture* GpuRasterizer::TextureOf(Image& image, Look look) {
    Upload& upload = uploads[{image.Id(), look}];
    // Stamped before the early return, so that a texture in steady use does not age out in Begin.
    upload.lastPicture = picture;
    if (upload.texture) return upload.texture.get();

    // Of the pixels' own size, which a stand-in for pixels that could not be decoded does not share with the image.
    const Bitmap& pixels = image.Pixels();
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                             image.IsTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height());
    upload.texture.reset(texture);
    SDL_SetTextureBlendMode(texture, PremultipliedBlending());
    SDL_SetTextureScaleMode(texture, image.IsTarget() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    look == Look::picture ? Fill(texture, pixels) : Fill(texture, SilhouetteOf(pixels));
    return texture;
}

// At a flash of 0.25 the picture pass keeps 0.75 of the colours, and the silhouette pass adds a
// quarter of white in the image's shape.
void GpuRasterizer::Submit(const Brush& brush, std::span<const Vertex> vertices, Look look) {
    const float kept = 1 - brush.flash;
    const Vec2 imageSize = brush.image ? brush.image->Box().Size() : Vec2(1);
    const bool isLight = brush.isAdditive || look == Look::silhouette;
    batch.clear();
    // Leftover vertices that make no full triangle are dropped: of 7, 6 are drawn.
    for (const Vertex& vertex : vertices.first(vertices.size() / 3 * 3)) {
        const Color tint = vertex.color * brush.color;
        const Pixel pixel = ToPixel(look == Look::picture ? tint * Color{kept, kept, kept}
                                                          : Colors::WHITE.WithAlpha(brush.flash * tint.a));
        const Vec2 uv = glm::clamp(vertex.texel / imageSize, 0.0f, 1.0f);
        // With alpha at zero the blend mode leaves the background whole and adds the colour to it,
        // which makes it light.
        batch.push_back(
            {{vertex.position.x, vertex.position.y}, ToSdl(isLight ? pixel & ~ALPHA_BITS : pixel), {uv.x, uv.y}});
    }
    // Geometry without a texture takes the renderer's own mode, which Clear leaves without
    // blending.
    SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending());
    SDL_RenderGeometry(renderer.get(), brush.image ? TextureOf(*brush.image, look) : nullptr, batch.data(),
                       static_cast<int>(batch.size()), nullptr, 0);
}

}  // namespace Varnel
