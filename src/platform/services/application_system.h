#pragma once

#include <memory>
#include <string>

#include "platform/base/service.h"
#include "platform/services/adverts.h"
#include "platform/services/storefront.h"

namespace Varnel {

/// The game's ties to the system around it.
class ApplicationSystem : public Service<ApplicationSystem> {
public:
    /// Without a browser, links are logged in place of being opened.
    ApplicationSystem(std::string systemLanguage, bool mayOpenBrowser);

    /// Lets the outside services raise their events.
    void BeginFrame();

    void Quit() { hasQuit = true; }
    bool HasQuit() const { return hasQuit; }
    void OpenUrl(const std::string& url) const;
    const std::string& Language() const { return language; }
    void SetLanguage(std::string name) { language = std::move(name); }

    AdvertService& Adverts() const { return *adverts; }
    Storefront& UserStorefront() const { return *storefront; }
    /// Only before the game has asked for the service.
    void Replace(std::unique_ptr<AdvertService> service) { adverts = std::move(service); }
    void Replace(std::unique_ptr<Storefront> service) { storefront = std::move(service); }

private:
    std::string language;
    bool hasBrowser;
    bool hasQuit = false;
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<Storefront> storefront;
};

}  // namespace Varnel
