/*
 * Gives the progression tests a fixture that starts the map, shop and save managers on stored text
 * and reads the results back in a compact form.
 */
#pragma once

#include <regex>
#include <string>
#include <string_view>

#include "platform/storage/store.h"
#include "progression/checkpoint/save_datas_manager.h"
#include "progression/map/map_manager.h"
#include "progression/shop/shop_manager.h"
#include "support/engine_test.h"

namespace Varnel::Game {

/// The lasting managers, on whatever the test has put into the store.
class ProgressionTest : public EngineTest {
protected:
    // Text for the managers has to be put into the store before this call. They outlast the scene,
    // so tests can load other levels afterwards without the templates.
    void Boot() {
        Load(
            R"(<object template="managers/map"/><object template="managers/shop"/><object template="managers/saves"/>)",
            "start");
        Frames();
    }

    // These accessors dereference the instance unchecked, so Boot has to come first.
    static MapManager& TheMap() { return *MapManager::instance(); }
    static ShopManager& TheShop() { return *ShopManager::instance(); }
    static SaveDatasManager& TheSaves() { return *SaveDatasManager::instance(); }

    static void Put(std::string_view key, std::string_view text) { Store::Current().Write(key, text); }
    /// The stored text without its declaration and layout.
    static std::string Shape(std::string_view key) {
        // Drops the declaration, each line break with its indentation, and the space before a
        // closing slash.
        static const std::regex LAYOUT(R"(<\?.*\?>|\n\s*| (?=/>))");
        return std::regex_replace(Store::Current().Read(key).value(), LAYOUT, "");
    }
};

}  // namespace Varnel::Game
