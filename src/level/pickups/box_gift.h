#pragma once

#include <string_view>

#include "core/state/states.h"
#include "level/pickups/gift.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace Varnel::Game {

/// A crate that opens for the first player to enter its trigger, hands over its content and blinks away.
class BoxGift : public Gift, public ContactListener {
public:
    static void Describe(Type<BoxGift>& type);

    /// Makes the crate give once more, to the next player who enters.
    virtual void OnCloseAgain();
    void OnResurrection() override { OnCloseAgain(); }
    void OnTriggerEnter(Collider& other) override;

    // Seconds: the open picture's blinking, one blink, and its steady showing before that.
    float blinkTime = 3;
    float blinkFrameTime = 0.2f;
    float blinkWaitStartTime = 1.2f;

protected:
    void OnFirstFrame() override { state.Restart(&BoxGift::StateClose); }
    /// Closes the crate. The open picture is the closed one's sibling "open", if it has one.
    void SetOpenCloseObjects(std::string_view closedPicture);
    /// Hands the content to the opener.
    virtual void OnBoxOpen(Collider& opener) = 0;
    /// Whether the crate opens, or has opened, for this collider.
    bool IsOpener(const Collider& collider) const { return guyOpen.Get() == &collider; }

private:
    void OnFrame() override { state.Step(); }

    State StateClose();
    State StateOpen();
    void ShowSpritesClose();
    void ShowSpritesOpenBlink();
    Routine BoxOpen();

    States state{this};
    Ref<SceneObject> sprite;
    Ref<SpriteRenderer> spriteOpen;
    Ref<Collider> guyOpen;
    bool closeAgain = false;
};

}  // namespace Varnel::Game
