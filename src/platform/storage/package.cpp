/*
 * Maps the name of each packaged file to a path on disk or to a text in memory, and reads texts by
 * that name. AddFolder and AddText fill the table; both drop the kept text of a name they replace
 * and then draw a new revision. Read looks first in the kept texts, which KeepTexts fills, and
 * only then goes through Find to the table.
 */
#include "platform/storage/package.h"

#include <fmt/core.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace Varnel {
namespace {

// One atomic counter serves all packages in the process, so no two draws give the same number,
// even from different threads.
uint64_t NextRevision() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

}  // namespace

void Package::AddFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) throw DataError(fmt::format("there is no data folder at {}", folder.string()));
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().lexically_relative(folder).generic_string();
        // Erased before the next line moves `name` away; a kept text would otherwise hide the new
        // file from Read.
        kept.erase(name);
        files[std::move(name)] = {entry.path()};
    }
    revision = NextRevision();
}

void Package::AddText(const std::string& name, std::string text) {
    kept.erase(name);
    files[name] = {.text = std::move(text)};
    revision = NextRevision();
}

std::vector<std::string> Package::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    for (auto file = files.lower_bound(folder); file != files.end() && file->first.starts_with(folder); ++file) {
        const std::string& name = file->first;
        if (!name.ends_with(extension)) continue;
        // "scenes/boot.xml" under "scenes/" with ".xml" gives 15 - 7 - 4 = 4 characters from place
        // 7: "boot".
        names.push_back(name.substr(folder.size(), name.size() - folder.size() - extension.size()));
    }
    return names;
}

const Package::File& Package::Find(std::string_view name) const {
    const auto found = files.find(name);
    if (found == files.end()) throw DataError(fmt::format("there is no file \"{}\"", name));
    return found->second;
}

const std::filesystem::path& Package::Locate(std::string_view name) const { return Find(name).path; }

void Package::KeepTexts(const std::vector<std::string>& names) {
    std::map<std::string, std::string, std::less<>> held;
    for (const std::string& name : names) {
        // A repeated name must stop here, as its kept text has been moved out by then.
        if (held.contains(name) || !Has(name)) continue;
        // One that cannot be read is left to be reported where it is used.
        try {
            auto found = kept.find(name);
            held.emplace(name, found != kept.end() ? std::move(found->second) : Read(name));
        } catch (const DataError&) {
        }
    }
    kept = std::move(held);
}

std::string Package::Read(std::string_view name) const {
    if (const auto found = kept.find(name); found != kept.end()) return found->second;
    const File& file = Find(name);
    if (file.path.empty()) return file.text;
    std::ifstream stream(file.path, std::ios::binary);
    if (!stream) throw DataError(fmt::format("\"{}\" cannot be read", name));
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace Varnel
