#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Both functions raise a std::system_error when they fail.
namespace Varnel {

std::string ReadWholeFile(const std::filesystem::path& path);
/// Makes the folders that are missing. The bytes are on disk when this returns; until then the old file stays whole.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Varnel
