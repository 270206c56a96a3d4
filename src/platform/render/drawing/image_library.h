#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"
#include "platform/render/drawing/image.h"

namespace Varnel {

/// The packaged images and their named sprites.
class ImageLibrary : public Service<ImageLibrary> {
public:
    /// These raise a DataError for an unknown image.
    const std::shared_ptr<Image>& ImageNamed(std::string_view name) { return SheetNamed(name).image; }
    /// Null when the image has no such sprite.
    const SpriteRegion* FindSprite(std::string_view name);

    /// Starts decoding these, and frees the rest.
    void KeepOnly(const std::vector<Image*>& used);
    /// Whether all that KeepOnly was given is decoded.
    bool AreKeptImagesReady() const;

private:
    struct Sheet {
        std::shared_ptr<Image> image;
        /// The whole image has the empty name.
        std::map<std::string, SpriteRegion, std::less<>> sprites;
    };

    static Sheet ReadSheet(std::string_view name);
    const Sheet& SheetNamed(std::string_view name);

    std::map<std::string, Sheet, std::less<>> sheets;
    std::vector<std::shared_ptr<Image>> kept;
};

}  // namespace Varnel
