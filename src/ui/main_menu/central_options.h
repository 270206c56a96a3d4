#pragma once

#include <string>

#include "ui/menu/menu.h"

namespace Varnel::Game {

/// What the buttons of the main menu's central panel do.
class CentralOptions : public Component {
public:
    static void Describe(Type<CentralOptions>& type);

    void OnButtonStartCampain(Ref<Menu> panel);
    void OnButtonStoreHouse(const std::string& levelName);
    void OnButtonOptions(Ref<Menu> panel);
    void OnButtonExit();
};

/// The way back from the options panel.
class Options : public Component {
public:
    static void Describe(Type<Options>& type);

    void OnButtonBack();
};

}  // namespace Varnel::Game
