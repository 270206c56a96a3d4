#pragma once

#include <string>
#include <string_view>

namespace Varnel {

/// A packaged text, named by its path under data/, as in "trees/thug.xml". The empty name is none.
class TextAsset {
public:
    /// None when no such file is packaged.
    static TextAsset Find(std::string_view name);

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    /// Reads the file; empty for none. Keep what you parse from it.
    std::string Text() const;

private:
    std::string name;
};

void Parse(std::string_view text, TextAsset& asset);
inline std::string ToText(const TextAsset& asset) { return asset.Name(); }

}  // namespace Varnel
