#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"
#include "platform/storage/xml.h"

namespace Varnel {

/// The table of the files that ship with the game, by names such as "scenes/boot.xml".
/// A name is only ever looked up here, so none can reach outside.
class Package : public Service<Package> {
public:
    explicit Package(const std::filesystem::path& folder) { AddFolder(folder); }

    /// Later files replace earlier ones of the same name.
    void AddFolder(const std::filesystem::path& folder);
    void AddText(const std::string& name, std::string text);

    bool Has(std::string_view name) const { return files.contains(name); }
    /// Differs between any two tables of files, of this package or another, so that what is worked out from the files
    /// can be kept by it: each file added or replaced gives a new one. Holding or forgetting texts changes nothing.
    uint64_t Revision() const { return revision; }
    /// The names under "folder/" that end in `extension`, without those two, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// These raise a DataError for a name that is not packaged.
    const std::filesystem::path& Locate(std::string_view name) const;
    std::string Read(std::string_view name) const;
    XmlNode ReadXml(std::string_view name) const { return ParseXml(Read(name), name); }

    /// Holds the texts of these files, so that reading them again opens nothing, and lets go of the others held.
    /// Names that are not packaged are passed over.
    void KeepTexts(const std::vector<std::string>& names);
    /// Forgets a held text, as after the file has been written.
    void Forget(std::string_view name) { kept.erase(std::string(name)); }

private:
    /// A file on disk, or a text when the path is empty.
    struct File {
        std::filesystem::path path;
        std::string text;
    };

    const File& Find(std::string_view name) const;

    std::map<std::string, File, std::less<>> files;
    std::map<std::string, std::string, std::less<>> kept;
    uint64_t revision = 0;
};

}  // namespace Varnel
