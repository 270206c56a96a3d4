#pragma once

#include <optional>
#include <span>

#include "core/state/states.h"
#include "multiplayer/match/guim_player.h"

namespace Varnel::Game {

class GUIMPMenu;

/// By slot. An entry may be none.
using VersusPanels = std::vector<Ref<GUIMPlayer>>;

/// One player's card of the winner screen.
class GUIMPPlayerUnit : public Component {
public:
    static void Describe(Type<GUIMPPlayerUnit>& type);
    /// The whole card, with a face for each character, as the match ends.
    void ListNeeds(Needs& needs) const override;

    void OnShowWinner(GUIMPlayer& mp);
    void OnShowNormal(GUIMPlayer& mp);
    void OnShowDraw(GUIMPlayer& mp);

    void OnCheck(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StShowWinner();
    State StShowDraw();
    State StShowNormal();

    void Show(GUIMPlayer& mp, std::string_view parameter, bool asDraw);
    void Decorate() const;

    Ref<Animator> anim;
    /// By character.
    std::vector<Ref<SceneObject>> gfxs;
    States state{this};
    Ref<GUIMPlayer> mPlayer;
    Ref<UiText> txtKills, txtDeaths;
    Ref<SceneObject> winFrame, winBadge, drawBadge;
    bool isDraw = false;
};

/// Decides the match, once, and shows the result on its children, a card for each slot.
class GUIMPPlayers : public Component {
public:
    struct WinnerData {
        /// The slot.
        size_t id = 0;
        int countKills = 0;
        int countDie = 0;
    };

    /// The slots with the most kills and, among those, the fewest deaths. Two or more make a draw.
    static std::vector<size_t> Leaders(std::span<const WinnerData> scores);

    void OnShow(const VersusPanels& panels) { mPlayers = panels; }
    /// Stores a win on this stage for the panel's character.
    static void SaveStatisticsKillPoints(const GUIMPlayer& gp);

private:
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StShow();

    void ShowResult() const;

    std::vector<Ref<GUIMPPlayerUnit>> playersUnit;
    std::optional<VersusPanels> mPlayers;
    States state{this};
};

/// The winner screen: the cards under "Players" and the choice under "Menu".
class GUIMPWinner : public Component {
public:
    void OnShow(const VersusPanels& panels) const;

private:
    void OnCreate() override;

    Ref<GUIMPMenu> menu;
    Ref<GUIMPPlayers> players;
};

}  // namespace Varnel::Game
