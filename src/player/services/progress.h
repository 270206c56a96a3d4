#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varnel::Game {

class Guy;

/// `provider<IAdverts>`
class IAdverts {
public:
    /// Asked at every death; the service decides whether an advert shows.
    virtual void ShowInterstitial() = 0;

protected:
    ~IAdverts() = default;
};

/// What the current run has collected: `provider<IRunProgress>`.
class IRunProgress {
public:
    virtual int coinsCollect() const = 0;
    virtual void OnCollectGun(const std::string& name) = 0;

protected:
    ~IRunProgress() = default;
};

/// The guns that the crew owns: `provider<IOwnedGuns>`.
class IOwnedGuns {
public:
    virtual bool IsCheckGun(std::string_view name) const = 0;
    /// Their GunsList numbers.
    virtual std::vector<int> activeWeapons() const = 0;

protected:
    ~IOwnedGuns() = default;
};

/// The panel of the shop that a player stands in: `provider<IShopPanel>`.
class IShopPanel {
public:
    virtual void OnGuyOutShop(Guy& guy) = 0;
    virtual bool IsShopHide() const = 0;

protected:
    ~IShopPanel() = default;
};

}  // namespace Varnel::Game
