#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        while (const size_t size = Checked([&] { return read(descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), size);
        }
        return bytes;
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
            if (const int error = errno; error != EINTR) throw std::system_error(error, std::generic_category(), path);
        }
    }

    std::filesystem::path path;
    int descriptor;
};

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace Varnel
