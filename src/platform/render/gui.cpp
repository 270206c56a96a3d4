/*
 * Wraps ImGui's button, copying the label to terminate it.
 */
#include "platform/render/gui.h"

#include <imgui.h>

#include <string>

namespace Varnel::Gui {

bool Button(std::string_view label) { return ImGui::Button(std::string(label).c_str()); }

}  // namespace Varnel::Gui
