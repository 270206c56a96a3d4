#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// One character of a join slot's list: a label that is named by the character's number.
class ChoosePlayerUnit {
public:
    /// Hides the label.
    explicit ChoosePlayerUnit(SceneObject& label) : unit(&label) { SetShowOnView(false); }

    bool showOnView() const { return unit->IsActiveSelf(); }
    void SetShowOnView(bool isShown) const { unit->SetActive(isShown); }
    const std::string& name() const { return unit->Name(); }
    int id() const { return Parsed<int>(name()); }
    /// Both stand for the same character, whichever slots they belong to.
    bool Compare(const ChoosePlayerUnit& other) const { return name() == other.name(); }
    /// Both are the same entry of the same slot.
    bool operator==(const ChoosePlayerUnit& other) const { return unit.Get() == other.unit.Get(); }

private:
    Ref<SceneObject> unit;
};

/// The characters that one join slot can browse: those that no other slot has chosen.
class ChoosePlayersList {
public:
    /// `choose` needs a numbered child for each slot of the screen, or more.
    explicit ChoosePlayersList(const SceneObject& choose);

    /// The entry on view.
    const ChoosePlayerUnit& selected() const { return playersChoose.at(currentChoose); }
    bool active() const { return selected().showOnView(); }
    void SetActive(bool isShown) const { selected().SetShowOnView(isShown); }

    void OnListMoveRight() { View((currentChoose + 1) % playersChoose.size()); }
    void OnListMoveLeft() { View((currentChoose + playersChoose.size() - 1) % playersChoose.size()); }
    /// A slot has chosen that entry, or given it back. The slot's own list ignores both.
    void OnChoose(const ChoosePlayerUnit& unit);
    void OnUnChoose(const ChoosePlayerUnit& unit);

private:
    void View(size_t index);

    /// Taken by other slots.
    std::vector<ChoosePlayerUnit> chooses;
    std::vector<ChoosePlayerUnit> playersChoose;
    size_t currentChoose = 0;
};

}  // namespace Varnel::Game
