/*
 * Connects the game to the adverts, the storefront, the browser and the system language. The free
 * functions and the static Current accessors all forward to the one current ApplicationSystem,
 * which owns both services and lets them deliver their notices when a frame begins.
 */
#include "platform/services/application.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/services/absent_services.h"
#include "platform/services/application_system.h"

namespace Varnel {

// Both services exist from the start, so the accessors can dereference their pointers without a
// check.
ApplicationSystem::ApplicationSystem(std::string systemLanguage, bool mayOpenBrowser)
    : language(std::move(systemLanguage)),
      hasBrowser(mayOpenBrowser),
      adverts(std::make_unique<AbsentAdverts>()),
      storefront(std::make_unique<AbsentStorefront>()) {}

void ApplicationSystem::BeginFrame() {
    // One try covers both calls: an exception from an advert handler is logged, and the
    // storefront's notices wait for a later frame.
    try {
        adverts->DeliverNotices();
        storefront->DeliverNotices();
    } catch (const std::exception& error) {
        Log::Error("While a service's notice was handled: {}", error.what());
    }
}

void ApplicationSystem::OpenUrl(const std::string& url) const {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("\"{}\" is not a web link and is not opened", url);
    } else if (!hasBrowser) {
        Log::Info("Opening {}", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

AdvertService& AdvertService::Current() { return ApplicationSystem::Current().Adverts(); }
Storefront& Storefront::Current() { return ApplicationSystem::Current().UserStorefront(); }

void Application::Quit() { ApplicationSystem::Current().Quit(); }
void Application::OpenUrl(const std::string& url) { ApplicationSystem::Current().OpenUrl(url); }
const std::string& Application::Language() { return ApplicationSystem::Current().Language(); }

}  // namespace Varnel
