/*
 * Finds images and the sprites cut from them, reading a sheet from the package when it is first
 * named and keeping it from then on. A sheet joins an image, of which only the size is read at
 * first, with the regions that an optional XML list describes. Regions point to their image
 * without owning it; the sheet beside them keeps it alive. KeepOnly then decides which images hold
 * decoded pixels.
 */
#include "platform/render/drawing/image_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/package.h"

namespace Varnel {

namespace {

SpriteRegion ReadRegion(const XmlNode& view, Image& image) {
    const auto area = view.Get<Rect>("viewBox");
    // The pivot is measured from the view's top left and becomes a fraction of its size, with y
    // turned over below. In a view of 64 x 32, "16 8" gives 0.25 and 0.25, stored as 0.25 and
    // 0.75.
    const Vec2 pivot = view.Get("data-pivot", area.Size() / 2.0f) / area.Size();
    // A refused image has nothing to cut: each of its views shows all of the stand-in, which has no border.
    if (image.IsRefused()) {
        return {image.Name() + "#" + view.Get<std::string>("id"), &image, image.Box(), {pivot.x, 1 - pivot.y}};
    }
    // A view that reaches past the image is cut to it; only one with nothing left fails.
    const PixelBox box = PixelBox::Nearest(area).Within(image.Box());
    if (box.IsEmpty()) view.place.Fail("the view lies outside its image");
    const auto edges = view.Get<Rect>("data-border");
    // The four numbers are read as a Rect but mean left, top, right and bottom.
    const SpriteBorder border{RoundToInt(edges.x), RoundToInt(edges.y), RoundToInt(edges.width),
                              RoundToInt(edges.height)};
    // Opposite edges may meet but not overlap: a view 64 wide takes 32 and 32, not 32 and 33.
    if (std::min({border.left, border.top, border.right, border.bottom}) < 0 ||
        border.left + border.right > box.Width() || border.top + border.bottom > box.Height()) {
        view.place.Fail("the border does not fit its view");
    }
    return {image.Name() + "#" + view.Get<std::string>("id"), &image, box, {pivot.x, 1 - pivot.y}, border};
}

}  // namespace

const SpriteRegion* ImageLibrary::FindSprite(std::string_view name) {
    // "icons#gem" looks up "gem" in the sheet "icons"; a name without the mark means the whole
    // image.
    const size_t mark = name.find('#');
    const auto& sprites = SheetNamed(name.substr(0, mark)).sprites;
    const auto found = sprites.find(mark == std::string_view::npos ? "" : name.substr(mark + 1));
    return found == sprites.end() ? nullptr : &found->second;
}

// Walks only the sheets read so far. A released image keeps its regions and is decoded again when
// its pixels are next asked for.
void ImageLibrary::KeepOnly(const std::vector<Image*>& used) {
    kept.clear();
    for (const auto& [name, sheet] : sheets) {
        if (std::ranges::find(used, sheet.image.get()) == used.end()) {
            sheet.image->Release();
        } else {
            sheet.image->Prefetch();
            kept.push_back(sheet.image);
        }
    }
}

bool ImageLibrary::AreKeptImagesReady() const {
    // True when nothing is kept. A decoder that ended with an error counts as ready too.
    return std::ranges::all_of(kept, [](const auto& image) { return image->IsReady(); });
}

ImageLibrary::Sheet ImageLibrary::ReadSheet(std::string_view name) {
    const Package& package = Package::Current();
    const std::string png = fmt::format("art/{}.png", name);
    if (!package.Has(png)) throw DataError(fmt::format("there is no image \"{}\"", name));

    Sheet sheet{std::make_shared<Image>(std::string(name), package.Locate(png))};
    sheet.sprites[""] = {std::string(name), sheet.image.get(), sheet.image->Box()};
    if (const std::string list = fmt::format("art/{}.xml", name); package.Has(list)) {
        const XmlNode views = package.ReadXml(list);
        for (const XmlNode& view : views.children) {
            // Of views that share an id, the last one stays.
            sheet.sprites[view.Get<std::string>("id")] = ReadRegion(view, *sheet.image);
        }
    }
    return sheet;
}

const ImageLibrary::Sheet& ImageLibrary::SheetNamed(std::string_view name) {
    const auto found = sheets.find(name);
    // The sheet is read before it is stored, so one that raises an error leaves no entry and is
    // tried again next time.
    return found != sheets.end() ? found->second : sheets.emplace(name, ReadSheet(name)).first->second;
}

}  // namespace Varnel
