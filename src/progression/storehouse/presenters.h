#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Shows something of what the crew owns, at its first frame and every two seconds after. It never hides anything.
class Presenter : public Component {
protected:
    /// One pass. It does nothing while the manager that it reads is absent.
    virtual void Present() = 0;
    /// No further pass could change anything.
    virtual bool IsComplete() const { return false; }

    /// Activates the inactive children whose name is accepted, and answers how many they were.
    int ShowChildren(const std::function<bool(const std::string&)>& isOwned) const;

private:
    void OnFirstFrame() override { Start(KeepPresenting()); }
    Routine KeepPresenting();
};

/// Writes the crew's coins into the text mesh on its object.
class FxTxtMeshCashCount : public Presenter {
private:
    void Present() override;
};

/// Shows the children that are named like an owned gun's list name.
class FxShowCollectedGuns : public Presenter {
private:
    void Present() override;
};

/// Shows the children that are named like a bought furnishing.
class FxFurnishingShow : public Presenter {
private:
    void Present() override;
    bool IsComplete() const override { return shownCount >= Object().ChildCount(); }

    int shownCount = 0;
};

/// Shows the children that are named like an earned achievement.
class FxShowAchievement : public Presenter {
private:
    void Present() override;
};

}  // namespace Varnel::Game
