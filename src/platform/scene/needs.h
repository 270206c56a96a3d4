#pragma once

#include <concepts>
#include <set>
#include <string>
#include <vector>

namespace Varnel {

class SceneObject;
class Sound;
class Sprite;
class Template;
class TextAsset;
class Texture;

/// Told what a setting can bring into play, so that it is read and decoded while its scene loads rather than when it
/// is first used.
class Needs {
public:
    virtual void Add(const Template& original) = 0;
    virtual void Add(const Sound& sound) = 0;
    virtual void Add(const Sprite& sprite) = 0;
    /// A packaged image, as a material's; a camera's target is passed over.
    virtual void Add(const Texture& texture) = 0;
    virtual void Add(const TextAsset& text) = 0;
    /// A part of the interface that play switches on, as a joining player's panel, which is then as needed as what is
    /// up already.
    virtual void AddShownInPlay(const SceneObject& part) = 0;

protected:
    ~Needs() = default;
};

/// The kinds of value that Needs takes as they are. Others are looked into, or have a ListNeeds of their own.
template <class T>
concept Needed = std::same_as<T, Template> || std::same_as<T, Sound> || std::same_as<T, Sprite> ||
    std::same_as<T, Texture> || std::same_as<T, TextAsset>;

/// What a tree can bring into play: the settings of all its objects, the inactive ones too, what their components
/// name in code, and the same of every template reached from there, followed through.
class SceneNeeds : public Needs {
public:
    /// `root` itself and the templates, each once. Templates in `known`, which were gathered before, are passed over
    /// with what only they reach.
    static SceneNeeds Of(const SceneObject& root, const std::set<const SceneObject*>& known = {});
    SceneNeeds(SceneNeeds&&) noexcept;
    ~SceneNeeds();

    void Add(const Template& original) override;
    void Add(const Sound& sound) override;
    void Add(const Sprite& sprite) override;
    void Add(const Texture& texture) override;
    void Add(const TextAsset& text) override;
    void AddShownInPlay(const SceneObject& part) override;

    /// The templates reached, without the tree they were reached from.
    std::vector<const SceneObject*> templates;
    /// Where these are read, Sound, Sprite and Texture must be complete.
    std::vector<Sound> sounds;
    /// Those of the scene's own interface only where it is up.
    std::vector<Sprite> sprites;
    /// As the sprites.
    std::vector<Texture> textures;
    /// Names of packaged texts.
    std::vector<std::string> texts;

    /// The templates reached, with those known before, and the root.
    const std::set<const SceneObject*>& Reached() const { return reached; }

private:
    SceneNeeds() = default;
    void Gather(const SceneObject& tree, bool isTemplate);

    std::set<const SceneObject*> reached;
    std::set<const SceneObject*> shownInPlay;
    bool isGatheringSprites = false;
};

}  // namespace Varnel
