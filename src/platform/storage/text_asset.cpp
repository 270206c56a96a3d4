/*
 * Ties the name of a text to the current Package, where it is looked up and read.
 */
#include "platform/storage/text_asset.h"

#include <fmt/core.h>

#include "platform/storage/package.h"

namespace Varnel {

TextAsset TextAsset::Find(std::string_view name) {
    TextAsset asset;
    if (Package::Current().Has(name)) asset.name = name;
    return asset;
}

std::string TextAsset::Text() const { return name.empty() ? "" : Package::Current().Read(name); }

void Parse(std::string_view text, TextAsset& asset) {
    asset = TextAsset::Find(text);
    // Empty text passes as none; any other name must be packaged.
    if (!asset && !text.empty()) throw DataError(fmt::format("there is no text \"{}\"", text));
}

}  // namespace Varnel
