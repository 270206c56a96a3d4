#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. The functions raise a std::system_error when they fail.
namespace Varnel {

std::string ReadWholeFile(const std::filesystem::path& path);
/// Makes the folders that are missing. The bytes are on disk when this returns; until then the old file stays whole.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
/// Removes, anywhere under `folder`, the drafts that WriteFileAtomically leaves when its process is killed: files named
/// "NAME.PID.tmp" whose PID is no running process. Gives how many it removed.
int RemoveStaleDrafts(const std::filesystem::path& folder);

}  // namespace Varnel
