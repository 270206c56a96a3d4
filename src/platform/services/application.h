#pragma once

#include <string>

namespace Varnel::Application {

/// Ends the program after this frame.
void Quit();
/// Hands a web link to the system's browser, as data and never through a shell.
void OpenUrl(const std::string& url);
/// The system language by its English name, as in "Polish".
const std::string& Language();
inline bool IsMobile() { return false; }

}  // namespace Varnel::Application
