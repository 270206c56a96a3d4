#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// A switch: it checks a condition after each frame, and acts on other objects when it turns on or off.
/// Its children "on" and "off", if it has them, show its state.
class FxTriggerBase : public Component {
public:
    /// `Script` is the first of the game's own components on the target.
    VARNEL_MEMBER_ENUM(ComponentType, Script, SceneObject, Animation, Audio);
    /// `turnOn` follows the switch and `turnOff` does the opposite.
    VARNEL_MEMBER_ENUM(ActionType, turnOn, turnOff);

    struct ActionObject {
        static void Describe(Type<ActionObject>& type);

        void Apply(bool isOn) const;

        ComponentType component = ComponentType::Script;
        ActionType action = ActionType::turnOn;
        Ref<SceneObject> target;
        /// Seconds after the switch has turned on. Turning off never waits.
        float turnAfterTime = 0;
    };

    static void Describe(Type<FxTriggerBase>& type);

    bool Switch() const { return _switch; }
    /// Runs the actions if the state changes.
    void SetSwitch(bool value);

    /// Turns off again once the condition has been gone for `switchTime` seconds; otherwise it stays on for good.
    bool isSwitcher = false;
    float switchTime = 0.2f;
    std::vector<ActionObject> actives;

protected:
    /// Tests the condition and passes the outcome to Report.
    virtual void SearchUnit() = 0;
    void Report(bool conditionHolds);

private:
    static constexpr float UPDATE_WAIT_TIME = 0.1f;

    static Routine SwichDelay(ActionObject active, bool isOn);

    void OnFirstFrame() override;
    void OnAfterFrame() override { SearchUnit(); }
    void SpritesView();
    Routine ActivateSwitcher();

    Ref<SceneObject> spriteOn;
    Ref<SceneObject> spriteOff;
    bool _switch = false;
    bool isInside = false;
    RoutineHandle offTimer;
};

}  // namespace Varnel::Game
