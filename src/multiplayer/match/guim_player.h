#pragma once

#include "player/services/versus.h"
#include "ui/hud/hud_views.h"

namespace Varnel::Game {

/// A row of kill marks: the children "1", "2"...
class KillsCounter : public Component {
public:
    int killCount() const { return count.Count(); }
    /// Never more than there are marks.
    void SetKillCount(int value) { count.SetCount(std::min(value, count.SlotCount())); }
    bool isKillsMax() const;

private:
    void OnCreate() override;

    MarkRow count;
};

/// One slot's panel of the versus HUD, hidden until a player takes it. Its child "kills" counts the kills.
/// It may have the children "faces", with a picture for each character, and "goal", with a mark for each kill to win.
class GUIMPlayer : public Component, public IVersusPanel {
public:
    static void Describe(Type<GUIMPlayer>& type);
    /// The whole panel, which is up as soon as its player joins.
    void ListNeeds(Needs& needs) const override;

    void ShowFor(int character) override;
    void CountDeath() override { ++deathCounter; }
    void CountKill() override { SetKillsCounter(killsCounter() + 1); }
    bool isKillsMax() const override { return kills && kills->isKillsMax(); }
    int killsCounter() const { return kills ? kills->killCount() : 0; }
    void SetKillsCounter(int value);

    /// The character.
    int playerId = 0;
    int deathCounter = 0;

private:
    void OnCreate() override;

    Ref<KillsCounter> kills;
};

}  // namespace Varnel::Game
