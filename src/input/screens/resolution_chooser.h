#pragma once

#include <optional>
#include <vector>

#include "core/state/states.h"
#include "platform/audio/audio_source.h"
#include "platform/render/display.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

/// Shows a resolution in its child "Text", between the arrows "left" and "right". Stepping changes only the label.
class UIUnitLabelRes final : public Component {
public:
    static void Describe(Type<UIUnitLabelRes>& type);

    /// From a size that the display does not list, either one goes to the entry nearest in area.
    void ChangeLeft() { StepBy(-1, "left"); }
    void ChangeRight() { StepBy(1, "right"); }
    /// Applies the resolution shown.
    void ConfirmSelected();

    /// An arrow is lit for the latest step.
    bool isPress() const { return litArrow.has_value(); }

private:
    struct LitArrow {
        Ref<UiImage> image;
        Color restingColor;
    };

    void OnFirstFrame() override { Start(ListResolutions()); }
    void OnDisable() override { Unlight(); }

    Routine ListResolutions();
    void StepBy(int offset, std::string_view arrowName);
    int NearestEntry() const;
    void SetTxt(Resolution resolution);
    Routine ShowSelected(Ref<UiImage> arrow);
    void Unlight();

    Color colorPress = Colors::RED;
    float maxSizePress = 1.2f;
    float showPressTime = 0.2f;
    Ref<AudioSource> audioSource;

    std::vector<Resolution> allResolutions;
    /// An index into them.
    std::optional<int> currentResolution;
    std::optional<LitArrow> litArrow;
    RoutineHandle lighting;
};

/// Steps the label once for each push left or right, while the chooser is selected.
class UIUnitSetRes final : public Component {
public:
    static void Describe(Type<UIUnitSetRes>& type);

    void CanChangeResolution() { isSelected = true; }
    void StopChane() { isSelected = false; }

private:
    void OnFirstFrame() override { states.Restart(&UIUnitSetRes::StIdle); }
    void OnFrame() override { states.Step(); }

    State StIdle();
    State StChange();

    Ref<UIUnitLabelRes> labelResolution;

    bool isSelected = false;
    /// The direction that began the step.
    float msgInput = 0;
    States states{this};
};

}  // namespace Varnel::Game
