#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. The functions raise a std::system_error when they fail.
namespace Varnel {

std::string ReadWholeFile(const std::filesystem::path& path);
/// Refuses, without waiting, anything but a regular file (a named pipe, a device) and a file of more than `maxBytes`.
std::string ReadRegularFile(const std::filesystem::path& path, size_t maxBytes);
/// Makes the folders that are missing. The bytes are on disk when this returns; until then the old file stays whole.
/// Through a link to a regular file, or a chain of links, that file is written, and the link stays.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
/// Removes the drafts of `file` that WriteFileAtomically leaves when its process is killed: the files beside it named
/// "NAME.PID.tmp", NAME being its own, whose PID is no running process, and for a link to a regular file, those beside
/// that file named after it. Gives how many it removed.
int RemoveStaleDrafts(const std::filesystem::path& file);

}  // namespace Varnel
