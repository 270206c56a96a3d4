#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace Varnel {

class ClipPlayer;
struct Controller;

/// A file of data/animators/ as a setting, as in "ui/panel". The empty text is none.
struct AnimationFile {
    const Controller* controller = nullptr;
};

void Parse(std::string_view text, AnimationFile& file);
std::string ToText(const AnimationFile& file);
/// What the events of its clips can bring into play, raised on `origin`.
void ListNeeds(const AnimationFile& file, const SceneObject& origin, Needs& needs);

/// What Animator and Animation share: a file, a pace and a place in the frame.
class Animated : public Component {
public:
    static void Describe(Type<Animated>& type);

    Animated();
    ~Animated() override;

    void OnCheck(Checker& checker) const override;

    float speed = 1;
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Null without a file. The first answer stands for good, whatever is written to the setting later.
    const Controller* Played() const;
    /// Needs a file. The first call binds the tracks.
    ClipPlayer& Player();
    void StopPlayer();
    /// The clip time that this frame adds.
    float DeltaTime() const;

    AnimationFile file;

private:
    friend class AnimationSystem;

    virtual void Update() = 0;

    mutable const Controller* played = nullptr;
    std::unique_ptr<ClipPlayer> player;
    size_t slot = 0;
};

}  // namespace Varnel
