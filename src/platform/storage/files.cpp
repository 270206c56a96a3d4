#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Varnel {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& filePath, int flags)
        : path(filePath), descriptor(Checked([&] { return open(filePath.c_str(), flags | O_CLOEXEC, NEW_MODE); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    /// Fails past `maxBytes`, should the file grow while it is read.
    std::string ReadAll(size_t maxBytes = std::numeric_limits<size_t>::max()) const {
        std::string bytes;
        std::array<char, 16384> block;
        while (const size_t size = Checked([&] { return read(descriptor, block.data(), block.size()); })) {
            if (size > maxBytes - bytes.size()) Fail(EFBIG);
            bytes.append(block.data(), size);
        }
        return bytes;
    }

    void RequireRegular(size_t maxBytes) const {
        struct stat status {};
        Checked([&] { return fstat(descriptor, &status); });
        if (!S_ISREG(status.st_mode)) throw std::runtime_error(fmt::format("{}: not a regular file", path.string()));
        if (static_cast<uintmax_t>(status.st_size) > maxBytes) Fail(EFBIG);
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(Checked([&] { return write(descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        Checked([&] { return fsync(descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    static constexpr mode_t NEW_MODE = 0666;

    /// Repeats a system call that a signal interrupts, and raises the error of one that fails.
    template <class Call>
    std::invoke_result_t<Call> Checked(Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            if (const int error = errno; error != EINTR) Fail(error);
        }
    }

    [[noreturn]] void Fail(int error) const { throw std::system_error(error, std::generic_category(), path); }

    std::filesystem::path path;
    int descriptor;
};

constexpr std::string_view DRAFT_END = ".tmp";

std::filesystem::path DraftOf(const std::filesystem::path& path) {
    return fmt::format("{}.{}{}", path.string(), getpid(), DRAFT_END);
}

/// The process that writes `name` as a draft of the file `original`, if `name` is one.
std::optional<pid_t> WriterOfDraft(std::string_view name, std::string_view original) {
    if (!name.starts_with(original) || !name.ends_with(DRAFT_END)) return std::nullopt;
    name.remove_prefix(original.size());
    name.remove_suffix(DRAFT_END.size());
    if (!name.starts_with('.')) return std::nullopt;
    const char* const last = name.data() + name.size();
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, last, writer);
    if (error != std::errc() || end != last || writer <= 0) return std::nullopt;
    return writer;
}

bool IsRunning(pid_t process) { return process != getpid() && (kill(process, 0) == 0 || errno == EPERM); }

/// The file that a save of `path` replaces: where a link leads, through any chain of links, when that is a regular
/// file, so that the link stays; otherwise `path` itself, whatever it is.
std::filesystem::path SavedFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(std::filesystem::status(target, error))) return path;
    return target;
}

/// RemoveStaleDrafts for the drafts beside `file` itself, named after it.
int RemoveStaleDraftsBeside(const std::filesystem::path& file) {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    const std::string original = file.filename().string();
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOfDraft(entry->path().filename().string(), original);
        std::error_code unknownKind;
        if (!writer || IsRunning(*writer) || !entry->is_regular_file(unknownKind)) continue;
        removed += std::filesystem::remove(entry->path(), error);
    }
    // A folder that is not there, or is no folder, holds no drafts; a write there will tell what is wrong.
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
        throw std::system_error(error, folder.string());
    }
    return removed;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::string ReadRegularFile(const std::filesystem::path& path, size_t maxBytes) {
    // A named pipe would wait for a writer; to a regular file the flag means nothing.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular(maxBytes);
    return file.ReadAll(maxBytes);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = SavedFile(path);
    const std::filesystem::path folder = std::filesystem::absolute(target).parent_path();
    std::filesystem::create_directories(folder);

    const std::filesystem::path draft = DraftOf(target);
    try {
        // Only a run that ended early, with the same process number, can have left something under the draft's name:
        // it goes, bar a folder, and the draft is a new file, never a pipe to wait on or a link to write through.
        std::error_code unknownKind;
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(draft, unknownKind))) {
            std::filesystem::remove(draft);
        }
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(bytes);
        file.Sync();
        std::filesystem::rename(draft, target);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

int RemoveStaleDrafts(const std::filesystem::path& file) {
    // A linked file's drafts are beside its target, and those of a save from before the link was made, or while it led
    // nowhere, beside the link.
    const std::filesystem::path saved = SavedFile(file);
    int removed = RemoveStaleDraftsBeside(file);
    if (saved != file) removed += RemoveStaleDraftsBeside(saved);
    return removed;
}

}  // namespace Varnel
