#include "platform/scene/needs.h"

#include "platform/audio/audio_source.h"
#include "platform/render/drawing/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/storage/text_asset.h"
#include "platform/ui/widgets.h"

namespace Varnel {

SceneNeeds SceneNeeds::Of(const SceneObject& root, const std::set<const SceneObject*>& known) {
    SceneNeeds needs;
    needs.reached = known;
    needs.reached.insert(&root);
    needs.Gather(root, false);
    // Each template may reach more, which are added to the end as they are found.
    for (size_t next = 0; next < needs.templates.size(); ++next) needs.Gather(*needs.templates[next], true);
    return needs;
}

SceneNeeds::SceneNeeds(SceneNeeds&&) noexcept = default;
SceneNeeds::~SceneNeeds() = default;

void SceneNeeds::Add(const Template& original) {
    if (original && reached.insert(&*original).second) templates.push_back(&*original);
}

void SceneNeeds::Add(const Sound& sound) {
    if (sound) sounds.push_back(sound);
}

void SceneNeeds::Add(const Sprite& sprite) {
    if (sprite && isGatheringSprites) sprites.push_back(sprite);
}

void SceneNeeds::Add(const Texture& texture) {
    if (texture && !texture.Source()->IsTarget() && isGatheringSprites) textures.push_back(texture);
}

void SceneNeeds::Add(const TextAsset& text) {
    if (text) texts.push_back(text.Name());
}

void SceneNeeds::AddShownInPlay(const SceneObject& part) {
    if (!shownInPlay.insert(&part).second) return;
    const bool wasGathering = isGatheringSprites;
    part.Walk([&](const SceneObject& object) {
        for (const Ref<Component>& component : object.GetAll<Component>()) {
            isGatheringSprites = true;
            component->ListNeeds(*this);
        }
        return true;
    });
    isGatheringSprites = wasGathering;
}

void SceneNeeds::Gather(const SceneObject& tree, bool isTemplate) {
    tree.Walk([&](const SceneObject& object) {
        // Of the scene's own interface only what is up: the screens that wait unopened hold much, and are rarely all
        // seen. A template's tree is never active, but its copies are.
        isGatheringSprites = isTemplate || object.IsActive() || !object.Get<UiRect>();
        for (const Ref<Component>& component : object.GetAll<Component>()) component->ListNeeds(*this);
        return true;
    });
}

}  // namespace Varnel
