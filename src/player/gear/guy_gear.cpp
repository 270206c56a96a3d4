/*
 * Finds the player that a piece of gear belongs to, plays its sounds and switches its two views,
 * the loaded one timed by a routine.
 */
#include "player/gear/guy_gear.h"

#include "core/sound/audio_unit.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

Guy& GuyGear::Wearer() const {
    // Looked up on first use and then kept. A Guy has to exist above this object, since callers
    // get a reference.
    if (!wearer) wearer = Object().GetInParents<Guy>();
    return *wearer;
}

void GuyGear::PlaySound(Sound sound) const {
    if (!sound) return;
    if (const auto source = Require<AudioSource>()) source->PlayOneShot(sound, EffectVolume());
}

void GearWithViews::OnCreate() {
    viewLoaded = Require("views/loaded");
    viewUsed = Require("views/used");
}

void GearWithViews::OnDisable() {
    if (viewLoaded) viewLoaded->SetActive(false);
}

void GearWithViews::SetViews(Views views) {
    if (!viewLoaded || !viewUsed) return;
    viewUsed->SetActive(views == Views::used);
    if (views == Views::loaded) Start(ShowLoaded());
}

Routine GearWithViews::ShowLoaded() {
    viewLoaded->SetActive(true);
    co_await Wait(loadedTime);
    viewLoaded->SetActive(false);
}

}  // namespace Varnel::Game
