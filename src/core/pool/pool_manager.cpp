/*
 * Keeps switched-off copies of templates in line for reuse, in one stock per key. Pull takes the
 * copy at the front, or makes a new one if none is left; Push brings a copy to rest, switches it
 * off and puts it at the back. A history per copy, found by address, counts its pushes and tells
 * whether it waits. PoolLease compares that count to learn whether its copy has been pushed since.
 * OnFirstFrame sets up the stocks, and until then no key is found.
 */
#include "core/pool/pool_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/physics/rigid_body.h"

namespace Varnel::Game {
namespace {

constexpr size_t MIN_KEY_TAG_LENGTH = 2;

// Holds a lease, not the bare copy: if the copy was pushed and pulled again during the wait, its
// new user keeps it.
Routine PushLater(PoolLease lease, float seconds) {
    co_await Wait(seconds);
    lease.Push();
}

void BringToRest(SceneObject& object) {
    object.SetPosition(Vec3(0));
    object.SetRotation(NO_ROTATION);
    if (const auto body = object.Get<RigidBody>()) {
        body->SetVelocity(Vec2(0));
        body->SetAngularVelocity(0);
        body->Sleep();
    }
}

/// A copy waits long enough in a busy pool to leave the caches. The copies next in line are fetched a stage further at
/// each pull, so that the one pulled has come in by then and its activation does not wait on each part in turn.
template <class Idle>
void FetchNextInLine(const std::deque<Idle>& idle) {
    constexpr int STAGES = SceneObject::FETCH_STAGES;
    for (int place = 0; place < STAGES && place < static_cast<int>(idle.size()); ++place) {
        // If FETCH_STAGES were 3, places 0, 1 and 2 would be asked for stages 2, 1 and 0.
        if (const SceneObject* next = idle[place].copy.Get()) next->FetchAhead(STAGES - 1 - place);
    }
}

}  // namespace

void PoolManager::PoolItem::Describe(Type<PoolItem>& type) {
    type.Setting("prefab", &PoolItem::prefab).Setting("count", &PoolItem::count);
}

void PoolManager::Describe(Type<PoolManager>& type) {
    type.Setting("items", &PoolManager::items)
        .Readable("IsActive", &PoolManager::IsActive)
        .Readable("idleCount", &PoolManager::IdleCount)
        .Operation("PushActiveChildren", &PoolManager::PushActiveChildren);
}

const std::string& PoolManager::GetTagId(const SceneObject& object) {
    const std::string& tag = object.Tag();
    // An object tagged "x" goes by its name, one tagged "fx" by its tag.
    return tag == SceneObject::UNTAGGED || tag.size() < MIN_KEY_TAG_LENGTH ? object.Name() : tag;
}

void PoolManager::ListNeeds(Needs& needs) const {
    for (const PoolItem& item : items) {
        if (item.count > 0) needs.Add(item.prefab);
    }
}

void PoolManager::OnCreate() {
    // A second pool leaves the first one registered.
    if (!registered) registered = this;
}

void PoolManager::OnFirstFrame() {
    for (size_t index = 0; index < items.size(); ++index) Prepare(index);
    isPrepared = true;
}

void PoolManager::Prepare(size_t itemIndex) {
    // A copy of the item, so that a pull made while the copies are created cannot raise the loop's
    // limit through item.count.
    const PoolItem item = items[itemIndex];
    if (!item.prefab) return;
    const std::string& key = GetTagId(*item.prefab);
    if (!stocks.try_emplace(key, Stock{itemIndex, {}}).second) {
        Log::Error("[Pool list] the key [{}] is listed twice", key);
        return;
    }
    // The stock must exist by now, as Push throws for an unknown key.
    for (int made = 0; made < item.count; ++made) Push(Scene::Instantiate(item.prefab, &Object()));
}

Ref<SceneObject> PoolManager::Pull(const Template& prefab, Vec3 position, Quat rotation) {
    return prefab ? Pull(GetTagId(*prefab), position, rotation) : nullptr;
}

Ref<SceneObject> PoolManager::Pull(std::string_view key, Vec3 position, Quat rotation) {
    const auto found = stocks.find(key);
    if (found == stocks.end()) {
        Log::Error("[Pool list] Pull - there is no object in the list [{}]", key);
        return nullptr;
    }

    Ref<SceneObject> copy = TakeIdle(found->second);
    FetchNextInLine(found->second.idle);
    if (copy) {
        // Placed before it is switched on, so that code run by the activation finds it in its new
        // place.
        copy->SetPosition(position);
        copy->SetRotation(rotation);
        copy->SetActive(true);
    } else {
        PoolItem& item = items[found->second.itemIndex];
        // The count grows with demand: 5 listed and 2 made here give 7.
        ++item.count;
        copy = Scene::Instantiate(item.prefab, position, rotation, &Object());
        // Without a usable tag, a copy is matched to its stock by name when it is pushed.
        if (copy) copy->SetName(found->first);
    }
    if (copy) copy->Send(PULLED_MESSAGE);
    return copy;
}

Ref<SceneObject> PoolManager::TakeIdle(Stock& stock) {
    while (!stock.idle.empty()) {
        const Idle next = stock.idle.front();
        stock.idle.pop_front();
        // Copies destroyed while they waited are dropped here.
        if (!next.copy) continue;
        // Marks the copy as out; a lease on a listed one would stay empty.
        histories[next.history].listed = nullptr;
        return next.copy;
    }
    return nullptr;
}

Ref<SceneObject> PoolManager::PullWithTimeExist(const Template& prefab, Vec3 position, Quat rotation, float timeExist) {
    const Ref<SceneObject> copy = Pull(prefab, position, rotation);
    PushAfter(copy, timeExist);
    return copy;
}

void PoolManager::Push(Ref<SceneObject> copy) { Push(copy, std::nullopt); }

void PoolManager::Push(Ref<SceneObject> copy, std::optional<size_t> knownHistory) {
    if (!copy) return;
    const auto found = stocks.find(GetTagId(*copy));
    if (found == stocks.end()) {
        throw std::invalid_argument(
            fmt::format("[Poo list] Push name: [{}] it does not contain in pool list", GetTagId(*copy)));
    }

    const size_t index = knownHistory ? *knownHistory : HistoryIndex(*copy);
    const bool isChild = copy->Parent() == &Object();
    // A listed copy that was since switched on or moved to another parent may be pushed again; its
    // old place in line is erased below.
    if (histories[index].listed && !copy->IsActiveSelf() && isChild) {
        Log::Warning("[Pool list] element ({}) is already in the list", copy->Name());
        return;
    }

    // Counted before the copy is switched off, so that earlier leases are already spent when its
    // OnDisable runs.
    ++histories[index].pushCount;
    if (!isChild) copy->SetParent(&Object());
    BringToRest(*copy);
    copy->SetActive(false);

    // Asked only now, as the object's own OnDisable may have pushed it, or made copies whose histories moved this one.
    History& history = histories[index];
    std::deque<Idle>& idle = found->second.idle;
    if (history.listed) std::erase_if(idle, [&copy](const Idle& waiting) { return waiting.copy == copy; });
    idle.push_back({copy, index});
    history.listed = copy;
}

void PoolManager::PushAfter(Ref<SceneObject> copy, float seconds) {
    if (copy) Start(PushLater(PoolLease(copy), seconds));
}

void PoolManager::PushActiveChildren() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (child && child->IsActiveSelf()) Push(child);
    }
}

size_t PoolManager::HistoryIndex(SceneObject& copy) {
    // A new address gets the index offered: with 4 histories that is 4, and the entry is appended
    // to match.
    const size_t index = historyIndex.FindOrAdd(&copy, static_cast<uint32_t>(histories.size()));
    if (index == histories.size()) {
        histories.push_back({&copy});
    } else if (histories[index].copy != &copy) {
        // The memory of a copy that was destroyed has gone to a new one.
        histories[index] = {&copy};
    }
    return index;
}

// Includes copies destroyed in line that no pull has reached yet.
int PoolManager::IdleCount() const {
    size_t count = 0;
    for (const auto& [key, stock] : stocks) count += stock.idle.size();
    return static_cast<int>(count);
}

PoolLease::PoolLease(Ref<SceneObject> pulled) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool || !pulled) return;
    historyIndex = pool->HistoryIndex(*pulled);
    const PoolManager::History& history = pool->histories[historyIndex];
    if (history.listed) return;
    object = pulled;
    pushCount = history.pushCount;
}

Ref<SceneObject> PoolLease::Get() const {
    const Ref<PoolManager> pool = PoolManager::Instance();
    // The pool is looked up afresh and may hold fewer histories than the one that the lease was
    // taken from.
    if (!pool || !object || historyIndex >= pool->histories.size()) return nullptr;
    const PoolManager::History& history = pool->histories[historyIndex];
    // A lease taken at count 3 ends when a push makes it 4. Pulling again leaves 4, so the old
    // lease stays spent.
    return history.copy == object && history.pushCount == pushCount ? object : nullptr;
}

void PoolLease::Push() const {
    if (const Ref<SceneObject> leased = Get()) PoolManager::Instance()->Push(leased, historyIndex);
}

VARNEL_REGISTER(PoolManager);

}  // namespace Varnel::Game
