#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Shows its children "0", "1"... from the highest down, one a second.
class Countdown : public Component {
public:
    static void Describe(Type<Countdown>& type);

    /// `onEnd` runs as "0" appears.
    void StartCountdown(std::function<void()> onEnd);
    void StopCountdown();

    bool isActive = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void HideDigits() const;

    std::vector<Ref<SceneObject>> counts;
    std::function<void()> endEvent;
    /// The game time of the next digit, and its index.
    float time = 0;
    int activeCount = 0;
};

}  // namespace Varnel::Game
