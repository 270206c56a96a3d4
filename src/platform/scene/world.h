#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/service.h"
#include "platform/scene/library.h"

namespace Varnel {

/// Owns the live objects, and carries out what waits for the end of the frame. Game code reaches it through Scene.
class World : public Service<World> {
public:
    World();
    ~World();

    SceneLibrary& Library() { return library; }
    SceneObject& Root() const { return *root; }
    const std::string& SceneName() const { return sceneName; }
    /// The number of scene loads so far.
    int LoadCount() const { return loadCount; }
    /// True from a load until the next frame: the scene has had no first frames yet and is not fit to be drawn.
    bool IsFresh() const;

    void RequestLoad(std::string_view name) { requestedScene = name; }
    /// Destroys what is due, then loads the requested scene.
    void EndFrame();

    /// Hangs a new tree under `parent` (the top if null), lets `prepare` see it there, and then wakes it.
    Ref<SceneObject> Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent,
                            const std::function<void(SceneObject&)>& prepare = {});
    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
    /// Keeps the memory of something destroyed until the end of the frame.
    void Bury(std::unique_ptr<Tracked> remains) { graveyard.push_back(std::move(remains)); }

    /// Active objects are indexed by their tag.
    void Index(SceneObject& object);
    void Unindex(SceneObject& object);
    std::span<SceneObject* const> Tagged(std::string_view tag) const;

private:
    struct Doomed {
        Ref<SceneObject> object;
        double time;
    };

    void DestroyDue();
    void Load(const std::string& name);
    void Unload(bool keepsPersistent);

    SceneLibrary library;
    std::unique_ptr<SceneObject> root;
    std::string sceneName;
    std::optional<std::string> requestedScene;
    int loadCount = 0;
    std::optional<uint64_t> loadFrame;
    std::map<std::string, std::vector<SceneObject*>, std::less<>> tagged;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace Varnel
