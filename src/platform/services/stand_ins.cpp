/*
 * Simulates both outside services with answers that arrive later, as real ones would. Calls on an
 * advert or the storefront only record what is due, and DeliverNotices raises it afterwards.
 * Public fields steer the outcome and count what was asked.
 */
#include "platform/services/stand_ins.h"

#include <utility>

#include "platform/services/application_system.h"

namespace Varnel {
namespace {

template <class StandIn>
StandIn& InstallNew() {
    auto standIn = std::make_unique<StandIn>();
    // Moving the pointer leaves the object where it is, so this reference holds until the service
    // is replaced again.
    StandIn& installed = *standIn;
    ApplicationSystem::Current().Replace(std::move(standIn));
    return installed;
}

}  // namespace

StandInAdverts& StandInAdverts::Install() { return InstallNew<StandInAdverts>(); }

void StandInAdverts::DeliverNotices() {
    // Takes the whole queue first: what handlers post during the walk waits for the next delivery.
    for (const auto& [advert, notice] : std::exchange(posted, {})) {
        if (!advert) continue;
        // Set before the event, so that a handler can call Show at once.
        if (notice == AdvertNotice::loaded) advert->isLoaded = true;
        advert->notices.Raise(notice);
    }
}

void StandInAdverts::Shown::Load(const std::string&) {
    ++service.loads;
    Post(service.mode == Mode::failing ? AdvertNotice::failedToLoad : AdvertNotice::loaded);
}

void StandInAdverts::Shown::Show() {
    // Showing uses up the load; a second Show does nothing until another `loaded` is delivered.
    if (!std::exchange(isLoaded, false)) return;
    const bool isVideo = this == &service.video;
    ++(isVideo ? service.videosShown : service.interstitialsShown);

    Post(AdvertNotice::opening);
    if (isVideo) Post(AdvertNotice::started);
    // A watched video posts opening, started, rewarded, closed; a skipped one lacks `rewarded`,
    // and an interstitial posts just opening and closed.
    if (isVideo && service.mode == Mode::watched) Post(AdvertNotice::rewarded);
    Post(service.mode == Mode::leaving ? AdvertNotice::leavingApplication : AdvertNotice::closed);
}

StandInStorefront& StandInStorefront::Install() { return InstallNew<StandInStorefront>(); }

bool StandInStorefront::RequestStats() {
    const bool isSent = isRunning && acceptsRequests;
    // A refused request does not cancel one already pending, and several before a delivery share
    // one answer.
    areStatsDue |= isSent;
    return isSent;
}

std::optional<bool> StandInStorefront::IsAchieved(const std::string& id) const {
    // Tested first, so an id in both sets counts as unknown.
    if (unknown.contains(id)) return std::nullopt;
    return achieved.contains(id);
}

std::string StandInStorefront::DisplayAttribute(const std::string& id, const std::string& attribute) const {
    return attribute + " of " + id;
}

void StandInStorefront::DeliverNotices() {
    if (std::exchange(areStatsDue, false)) statsReceived.Raise({APP_ID, true, USER_ID});
}

}  // namespace Varnel
