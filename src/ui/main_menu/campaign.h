#pragma once

#include <string>
#include <vector>

#include "platform/ui/selectable.h"
#include "progression/services.h"

namespace Varnel::Game {

/// One page of the campaign. Its levels are the children of "buttons", in the order of the numbers in their names.
class Zone : public Component {
public:
    static void Describe(Type<Zone>& type);

    void OnButtonLevel(const std::string& levelName);
    /// The button of the furthest level that is unlocked, if there is one.
    Ref<Button> selected() const;
    /// Whether one of its cards shows that scene.
    bool HoldsLevel(std::string_view sceneName) const;

private:
    void OnEnable() override;

    std::vector<Ref<Button>> buttons;
};

/// Shows one zone of the campaign at a time, and keeps a sensible button selected. Its zones are the campaign, for
/// the whole scene.
class StateSelected : public Component, public ICampaign {
public:
    static void Describe(Type<StateSelected>& type);

    int currentZone() const { return zoneIndex; }
    /// Stops at the first and the last zone.
    void SetCurrentZone(int index);

    void OnCurrentZoneSelect();
    void OnButtonZoneLeft();
    void OnButtonZoneRight();
    void OnButtonBack();

    bool IsCampaignLevel(std::string_view sceneName) const override;

private:
    void OnCreate() override { provider<ICampaign> = this; }
    void OnFirstFrame() override { Start(ShowArrowsSoon()); }

    Routine ShowArrowsSoon();
    void ShowArrows() const;
    /// Selects the zone's furthest level, or else the arrow that leads on, or else the other.
    Routine SelectSoon(Ref<Button> onward, Ref<Button> backward);

    /// From left to right.
    std::vector<Ref<Zone>> zones;
    Ref<Button> buttonLeft;
    Ref<Button> buttonRight;
    int zoneIndex = 0;
};

}  // namespace Varnel::Game
