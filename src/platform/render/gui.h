#pragma once

#include <string_view>

namespace Varnel {

/// A component that also derives from this describes its immediate GUI once a frame, for as long as it is running.
class GuiClient {
public:
    GuiClient(const GuiClient&) = delete;
    GuiClient& operator=(const GuiClient&) = delete;

    virtual void OnGui() = 0;

protected:
    GuiClient();
    virtual ~GuiClient();
};

/// For use inside OnGui. Controls stack downward from the window's top left.
namespace Gui {

/// True in the frame in which it is clicked. Different clients may use the same label.
bool Button(std::string_view label);

}  // namespace Gui

}  // namespace Varnel
