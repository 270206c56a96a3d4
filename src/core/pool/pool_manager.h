#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/growing_table.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// Keeps the scene's ready-made copies of whatever comes and goes often. Routines that must outlive their starter run
/// on it too: `PoolManager::Instance()->Start(...)`.
class PoolManager : public Component {
public:
    struct PoolItem {
        static void Describe(Type<PoolItem>& type);

        Template prefab;
        /// The copies to prepare. It grows with each one made on demand.
        int count = 0;
    };

    /// Sent to a copy after a pull has placed and activated it.
    static constexpr std::string_view PULLED_MESSAGE = "OnPulled";

    static void Describe(Type<PoolManager>& type);

    /// None in a scene without a pool.
    static Ref<PoolManager> Instance() { return registered; }
    /// The key that an object is pooled under: its tag if it has one of two characters or more, else its name.
    static const std::string& GetTagId(const SceneObject& object);

    /// For Component::OnCheck: `user` will pull or push `prefab`, so its scene's pool must list it. An empty
    /// template asks for nothing.
    static void Expect(Checker& checker, const Component& user, const Template& prefab);
    /// For Component::OnCheck: `user` will make copies of `prefab` itself, so the pool must list what those pull.
    static void ExpectPullsOf(Checker& checker, const Component& user, const Template& prefab);

    /// True once the first frame has prepared the copies. Earlier pulls fail.
    bool IsActive() const { return isPrepared; }

    /// The copy idle longest, or a new one. None for an empty template, and, with an error, for an unlisted one.
    Ref<SceneObject> Pull(const Template& prefab, Vec3 position, Quat rotation = NO_ROTATION);
    Ref<SceneObject> Pull(std::string_view key, Vec3 position, Quat rotation = NO_ROTATION);
    /// Pull and PushAfter in one: the way to show an effect.
    Ref<SceneObject> PullWithTimeExist(const Template& prefab, Vec3 position, Quat rotation, float timeExist);

    /// Takes an object back. None is ignored; one of an unlisted key raises std::invalid_argument.
    void Push(Ref<SceneObject> object);
    /// Pushes after `seconds` of game time, unless the object is destroyed or pushed by someone else before that.
    void PushAfter(Ref<SceneObject> object, float seconds);
    void PushActiveChildren();

    void OnCheck(Checker& checker) const override;
    /// Only what the first frame makes copies of. The rest is made on demand, for someone who names it himself.
    void ListNeeds(Needs& needs) const override;

    std::vector<PoolItem> items;

private:
    friend class PoolLease;

    /// An idle copy, with its place in the histories.
    struct Idle {
        Ref<SceneObject> copy;
        size_t history;
    };

    struct Stock {
        size_t itemIndex;
        std::deque<Idle> idle;
    };

    struct History {
        Ref<SceneObject> copy;
        /// The object while it is in an idle list.
        Ref<SceneObject> listed;
        /// Tells one use of the object from the next.
        int pushCount = 0;
    };

    /// As Push, for a copy whose place in the histories is known already.
    void Push(Ref<SceneObject> copy, std::optional<size_t> knownHistory);
    void OnCreate() override;
    void OnFirstFrame() override;
    void Prepare(size_t itemIndex);
    Ref<SceneObject> TakeIdle(Stock& stock);
    int IdleCount() const;
    /// The copy's place in the histories, made on first asking.
    size_t HistoryIndex(SceneObject& copy);

    static inline Ref<PoolManager> registered;

    std::map<std::string, Stock, std::less<>> stocks;
    /// Side by side, so that a lease is checked without a search; the index finds a copy's place.
    std::vector<History> histories;
    /// A big fight looks up a few thousand copies a frame. Places are never taken back, so it only grows.
    GrowingTable<const SceneObject*, uint32_t> historyIndex;
    bool isPrepared = false;
};

/// One use of a pulled copy. Unlike a Ref it also reads as none once the copy has gone back to the pool, so its holder
/// can never disturb the copy's next user.
class PoolLease {
public:
    PoolLease() = default;
    explicit PoolLease(Ref<SceneObject> pulled);

    Ref<SceneObject> Get() const;
    explicit operator bool() const { return Get(); }
    /// Does nothing once the use is over.
    void Push() const;

private:
    Ref<SceneObject> object;
    size_t historyIndex = 0;
    int pushCount = 0;
};

}  // namespace Varnel::Game
