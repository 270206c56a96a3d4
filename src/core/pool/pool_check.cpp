// How `varnel-play --check` learns that a scene's pool lists all that the scene will pull.

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/pool/pool_manager.h"
#include "platform/scene/checker.h"

namespace Varnel::Game {
namespace {

/// Holds what components expect against the pool of the scene under check. A template cannot know the scenes that will
/// copy it, so its components are asked again, through this checker, by whoever copies it there.
class PullChecker final : public Checker {
public:
    /// Failures are reported on `sceneComponent`.
    PullChecker(Checker& sceneChecker, const Component& sceneComponent)
        : checker(sceneChecker), blamed(sceneComponent), pool(checker.SceneRoot()->GetInTree<PoolManager>()) {}

    /// A template's other faults are reported when the template itself is checked.
    void Fail(const Component&, std::string_view) override {}

    void Require(const Component& user, const Template& prefab) {
        if (IsListed(prefab)) return;
        checker.Fail(blamed, fmt::format("the pool does not list \"{}\", which {} on \"{}\" needs", prefab->Name(),
                                         user.Description().name, user.Object().Path()));
    }

    void Follow(const Template& prefab) {
        if (!followed.insert(&*prefab).second) return;
        for (const Ref<Component>& component : prefab->GetAllInTree<Component>()) component->OnCheck(*this);
    }

private:
    bool IsListed(const Template& prefab) const {
        return pool && std::ranges::any_of(pool->items, [&](const auto& item) { return Serves(item.prefab, prefab); });
    }

    /// An object in a scene goes by its key, but one file is no substitute for another that shares its key.
    bool Serves(const Template& listed, const Template& wanted) const {
        const bool isFile = !wanted->Parent() && !wanted->IsInside(*checker.SceneRoot());
        if (isFile) return listed.Original() == wanted.Original();
        return listed && PoolManager::GetTagId(*listed) == PoolManager::GetTagId(*wanted);
    }

    Checker& checker;
    const Component& blamed;
    const Ref<PoolManager> pool;
    std::set<const SceneObject*> followed;
};

template <class Check>
void CheckPulls(Checker& checker, const Component& user, Check check) {
    if (auto* following = dynamic_cast<PullChecker*>(&checker)) {
        check(*following);
    } else if (checker.SceneRoot()) {
        PullChecker pulls(checker, user);
        check(pulls);
    }
}

}  // namespace

void PoolManager::Expect(Checker& checker, const Component& user, const Template& prefab) {
    if (prefab) CheckPulls(checker, user, [&](PullChecker& pulls) { pulls.Require(user, prefab); });
}

void PoolManager::ExpectPullsOf(Checker& checker, const Component& user, const Template& prefab) {
    if (prefab) CheckPulls(checker, user, [&](PullChecker& pulls) { pulls.Follow(prefab); });
}

void PoolManager::OnCheck(Checker& checker) const {
    std::set<std::string_view> keys;
    for (const PoolItem& item : items) {
        if (!item.prefab) {
            checker.Fail(*this, "an item names no template");
        } else if (!keys.insert(GetTagId(*item.prefab)).second) {
            checker.Fail(*this, fmt::format("two items have the key \"{}\"", GetTagId(*item.prefab)));
        }
        ExpectPullsOf(checker, *this, item.prefab);
    }
}

}  // namespace Varnel::Game
