/*
 * Collects the Guy components of the objects tagged as players, passing over tagged objects that
 * have none.
 */
#include "level/common/players.h"

#include "core/common/tags.h"

namespace Varnel::Game {

std::vector<Ref<Guy>> FindGuys() {
    std::vector<Ref<Guy>> guys;
    for (const Ref<SceneObject>& tagged : Scene::FindAllByTag(Tags::TAG_PLAYER)) {
        if (const Ref<Guy> guy = tagged->Get<Guy>()) guys.push_back(guy);
    }
    return guys;
}

}  // namespace Varnel::Game
