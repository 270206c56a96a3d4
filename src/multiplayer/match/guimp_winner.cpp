/*
 * Works out who won a versus match and shows each player's result. GUIMPWinner hands the panels to
 * GUIMPPlayers and brings in the menu; GUIMPPlayers waits for the panels, ranks them and tells
 * each card whether its player won, drew or lost. The card's own state machine waits for that
 * message, which arrives as an animator parameter, and then fills in the numbers and the picture
 * from the panel.
 */
#include "multiplayer/match/guimp_winner.h"

#include "core/common/utils.h"
#include "core/loading/fx_loader_view.h"
#include "multiplayer/common/children.h"
#include "multiplayer/common/points_document.h"
#include "multiplayer/match/guimp_menu.h"

namespace Varnel::Game {

namespace {

constexpr std::string_view IS_WINNER = "isWinner";
constexpr std::string_view IS_NORMAL = "isNormal";

}  // namespace

VARNEL_REGISTER(GUIMPPlayerUnit);
VARNEL_REGISTER(GUIMPPlayers);
VARNEL_REGISTER(GUIMPWinner);

// A card

void GUIMPPlayerUnit::Describe(Type<GUIMPPlayerUnit>& type) { type.Readable("state", &GUIMPPlayerUnit::state); }

void GUIMPPlayerUnit::ListNeeds(Needs& needs) const {
    Component::ListNeeds(needs);
    needs.AddShownInPlay(Object());
}

void GUIMPPlayerUnit::OnShowWinner(GUIMPlayer& mp) { Show(mp, IS_WINNER, false); }
void GUIMPPlayerUnit::OnShowNormal(GUIMPlayer& mp) { Show(mp, IS_NORMAL, false); }
void GUIMPPlayerUnit::OnShowDraw(GUIMPlayer& mp) { Show(mp, IS_WINNER, true); }

void GUIMPPlayerUnit::OnCheck(Checker& checker) const {
    if (const auto own = Get<Animator>()) own->Expect(checker, {IS_WINNER, IS_NORMAL});
}

void GUIMPPlayerUnit::OnCreate() {
    anim = Require<Animator>();
    txtKills = Require<UiText>("counter_left/stat_kill");
    txtDeaths = Require<UiText>("counter_right/stat_death");
    winFrame = Require("frame_win");
    winBadge = Require("badge_win");
    drawBadge = Require("badge_draw");
    if (const auto pictures = Require("gfx")) gfxs = ConsecutiveChildren(*pictures);
    // StIdle and Decorate use these parts without checks, so the card runs only when it has them
    // all.
    if (anim && txtKills && txtDeaths && winFrame && winBadge && drawBadge) state.Restart(&GUIMPPlayerUnit::StIdle);
}

State GUIMPPlayerUnit::StIdle() {
    while (!anim->GetBool(IS_WINNER) && !anim->GetBool(IS_NORMAL)) co_yield true;
    // A draw raises the winner parameter too, so isDraw tells the two apart. SetState does not end
    // this body, and the lines after it still fill in the card.
    if (anim->GetBool(IS_WINNER)) {
        state.SetState(isDraw ? &GUIMPPlayerUnit::StShowDraw : &GUIMPPlayerUnit::StShowWinner);
    } else {
        state.SetState(&GUIMPPlayerUnit::StShowNormal);
    }
    txtKills->text = ToText(mPlayer->killsCounter());
    txtDeaths->text = ToText(mPlayer->deathCounter);
    // playerId is an index from 0, so the pictures must follow the characters' numbers. at()
    // throws for a character without one.
    gfxs.at(static_cast<size_t>(mPlayer->playerId))->SetActive(true);
}

State GUIMPPlayerUnit::StShowWinner() {
    Decorate();
    while (true) co_yield true;
}

State GUIMPPlayerUnit::StShowDraw() {
    Decorate();
    while (true) co_yield true;
}

State GUIMPPlayerUnit::StShowNormal() {
    while (true) co_yield true;
}

void GUIMPPlayerUnit::Show(GUIMPlayer& mp, std::string_view parameter, bool asDraw) {
    // Both fields must be set before the parameter, which is what lets StIdle go on and read them.
    isDraw = asDraw;
    mPlayer = &mp;
    if (anim) anim->SetBool(parameter, true);
}

void GUIMPPlayerUnit::Decorate() const {
    winFrame->SetActive(true);
    winBadge->SetActive(!isDraw);
    drawBadge->SetActive(isDraw);
}

// The decision

std::vector<size_t> GUIMPPlayers::Leaders(std::span<const WinnerData> scores) {
    if (scores.empty()) return {};
    // More kills rank higher, and among equal kills fewer deaths do: 5 kills and 3 deaths give (5,
    // -3), which beats (5, -4) and (4, 0).
    const auto rank = [](const WinnerData& score) { return std::pair(score.countKills, -score.countDie); };
    const auto best = rank(std::ranges::max(scores, {}, rank));
    std::vector<size_t> leaders;
    for (const WinnerData& score : scores) {
        // Equal ranks lead together, so two players at (5, -3) give two ids and the match is a
        // draw.
        if (rank(score) == best) leaders.push_back(score.id);
    }
    return leaders;
}

void GUIMPPlayers::SaveStatisticsKillPoints(const GUIMPlayer& gp) {
    Points points = Points::Load();
    points.GetLevel(FxLoaderView::currentLevelName()).AddPlayerWinners(gp.playerId, 1);
    Points::Save(points);
}

void GUIMPPlayers::OnFirstFrame() {
    playersUnit = Utils::ToList<GUIMPPlayerUnit>(Object());
    state.Restart(&GUIMPPlayers::StIdle);
}

State GUIMPPlayers::StIdle() {
    while (!mPlayers) co_yield true;
    state.SetState(&GUIMPPlayers::StShow);
}

State GUIMPPlayers::StShow() {
    // Runs once, because the state then loops for good; a second run would record the win twice.
    ShowResult();
    while (true) co_yield true;
}

void GUIMPPlayers::ShowResult() const {
    std::vector<WinnerData> scores;
    for (const Ref<GUIMPlayer>& panel : *mPlayers) {
        // Stops at a gap instead of skipping it, so that a score's id equals its slot in mPlayers
        // and playersUnit.
        if (!panel) break;
        scores.push_back({scores.size(), panel->killsCounter(), panel->deathCounter});
    }
    const std::vector<size_t> leaders = Leaders(scores);

    for (size_t slot = 0; slot < std::min(scores.size(), playersUnit.size()); ++slot) {
        GUIMPlayer& panel = *(*mPlayers)[slot];
        GUIMPPlayerUnit& card = *playersUnit[slot];
        if (!panel.Object().IsActiveSelf()) continue;
        if (std::ranges::find(leaders, slot) == leaders.end()) {
            card.OnShowNormal(panel);
        } else if (leaders.size() > 1) {
            card.OnShowDraw(panel);
        } else {
            card.OnShowWinner(panel);
            // A sole leader is saved; a draw adds no point to anyone.
            SaveStatisticsKillPoints(panel);
        }
    }
}

// The screen

void GUIMPWinner::OnShow(const VersusPanels& panels) const {
    if (players) players->OnShow(panels);
    if (menu) menu->OnShow();
}

void GUIMPWinner::OnCreate() {
    menu = Require<GUIMPMenu>("Menu");
    players = Require<GUIMPPlayers>("Players");
}

}  // namespace Varnel::Game
