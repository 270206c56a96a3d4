#pragma once

namespace Varnel::Play {

/// Builds every scene and template without running it, and logs an error for each fault that it finds.
void CheckContent();

}  // namespace Varnel::Play
