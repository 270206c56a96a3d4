#pragma once

#include <filesystem>

#include "command.h"

namespace Varnel::Play {

/// Reads a script with all that it includes. Raises an error that names the script and line of a mistake.
Block ReadScript(const std::filesystem::path& path);

}  // namespace Varnel::Play
