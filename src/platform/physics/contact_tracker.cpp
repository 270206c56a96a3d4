/*
 * Compares the contacts of this step with the record of the last, and reports each as begun,
 * lasting or ended. Trigger overlaps come from the collider index, solid contacts from Box2D's
 * contact lists; both end up in one list that is sorted and merged with the previous one. The list
 * is complete before the first callback runs, and ends are told before the rest. A touch belongs
 * to one side, so a pair with listeners on both sides is recorded twice.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/body_proxy.h"
#include "platform/physics/collider_proxy.h"

namespace Varnel {

namespace {

/// A contact that has begun lasts until the shapes are this far apart.
constexpr float PARTING_GAP = 0.05f;

bool IsMobile(const ColliderProxy& collider) { return collider.Body() && !collider.Body()->IsFixed(); }

bool HasTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    return a.Owner().IsTrigger() || b.Owner().IsTrigger();
}

Vec2 VelocityOf(const ColliderProxy& collider) { return collider.Body() ? collider.Body()->StartVelocity() : Vec2(0); }

}  // namespace

ContactTracker::Party::Party(const ColliderProxy& proxy)
    : collider(&proxy.Owner()), order(proxy.Order()), life(proxy.Life()) {}

ColliderProxy* ContactTracker::Party::Present() const {
    ColliderProxy* proxy = collider ? &ColliderProxy::Of(*collider) : nullptr;
    return proxy && proxy->Life() == life ? proxy : nullptr;
}

void ContactTracker::Update(const Roster<ColliderProxy>& colliders) {
    // The old list becomes `previous`, and the other one's memory is used again for the new
    // findings.
    std::swap(touches, previous);
    touches.clear();
    for (ColliderProxy* collider : colliders) {
        if (collider->Listeners().empty() || collider->Shape().IsEmpty()) continue;
        FindTriggers(*collider);
        FindCollisions(*collider);
    }
    MergeWithPrevious();

    for (const Touch& touch : touches) {
        if (touch.phase == Phase::exit) Announce(touch);
    }
    // Ended touches must not reach the next step, where they would count as previous ones and
    // could be told again. Removing them keeps the rest sorted, as the next merge needs.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Phase::exit; });
    for (const Touch& touch : touches) Announce(touch);
}

void ContactTracker::FindTriggers(const ColliderProxy& own) {
    index.ForEachNear(own.Shape().Bounds(), rules.PartnersOf(own.Layer()), [&](const ColliderProxy& other) {
        // Pairs without a trigger are left to FindCollisions.
        if (!HasTrigger(own, other) || !CanMeet(own, other) || Gap(own.Shape(), other.Shape()) > TOUCHING_GAP) return;
        touches.push_back({Party(own), Party(other), true});
    });
}

void ContactTracker::FindCollisions(const ColliderProxy& own) {
    if (!own.Fixture()) return;
    // The list belongs to the whole body, so contacts of its other fixtures are passed over below.
    // Contacts that ContactRules::PreSolve has disabled as seams are skipped, too.
    for (const b2ContactEdge* edge = own.Fixture()->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        const bool isFirst = contact.GetFixtureA() == own.Fixture();
        if (!contact.IsTouching() || !contact.IsEnabled()) continue;
        if (!isFirst && contact.GetFixtureB() != own.Fixture()) continue;

        const ColliderProxy& other = ColliderProxy::Of(*(isFirst ? contact.GetFixtureB() : contact.GetFixtureA()));
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // With one point this is points[0] again, and the mean below is that point. With two, at x
        // = 2 and x = 4, the mean is at 3.
        const b2Vec2 lastPoint = manifold.points[contact.GetManifold()->pointCount - 1];
        const Collision collision{.collider = &other.Owner(),
                                  .point = FromBox2D(manifold.points[0] + lastPoint) / 2.0f,
                                  .normal = FromBox2D(isFirst ? -manifold.normal : manifold.normal),
                                  .relativeVelocity = VelocityOf(other) - VelocityOf(own)};
        touches.push_back({Party(own), Party(other), false, collision});
    }
}

void ContactTracker::MergeWithPrevious() {
    // Both lists are sorted, so one pass pairs them. If the previous keys are 2 and 5 and the new
    // ones 2 and 7, then 2 stays, 5 lingers or ends, and 7 keeps its initial phase, enter. Old
    // touches are appended beyond `foundCount`, where the search does not look, and sorted in at
    // the end.
    std::ranges::sort(touches, {}, &Touch::Key);
    const size_t foundCount = touches.size();
    size_t next = 0;
    for (Touch& old : previous) {
        while (next < foundCount && touches[next].Key() < old.Key()) ++next;
        if (next < foundCount && touches[next].Key() == old.Key()) {
            touches[next].phase = Phase::stay;
        } else {
            old.phase = Lingers(old) ? Phase::stay : Phase::exit;
            touches.push_back(old);
        }
    }
    if (touches.size() > foundCount) std::ranges::sort(touches, {}, &Touch::Key);
}

bool ContactTracker::CanMeet(const ColliderProxy& a, const ColliderProxy& b) const {
    // Comparing bodies rules out a collider with itself, two colliders of one body, and two that
    // have no body at all.
    return a.Body() != b.Body() && (IsMobile(a) || IsMobile(b)) && (rules.PartnersOf(a.Layer()) >> b.Layer() & 1) != 0;
}

bool ContactTracker::Lingers(const Touch& touch) const {
    const ColliderProxy* own = touch.own.Present();
    const ColliderProxy* other = touch.other.Present();
    // A collider that has become a trigger, or ceased to be one, ends the touch of the old kind.
    // The parting gap is wider than the touching gap: at 0.03 apart a trigger touch does not
    // begin, but one that has begun goes on.
    return own && other && HasTrigger(*own, *other) == touch.isTrigger && CanMeet(*own, *other) &&
           Gap(own->Shape(), other->Shape()) <= PARTING_GAP;
}

void ContactTracker::Announce(const Touch& touch) {
    // Earlier callbacks may have taken either side away. An end is told for as long as both still exist.
    const auto isDue = [&touch] {
        // An end needs only the components, since leaving the world is itself a reason for it. The
        // other phases need both sides to be in the same stay as when they were recorded.
        if (touch.phase == Phase::exit) return touch.own.collider && touch.other.collider;
        return touch.own.Present() && touch.other.Present();
    };
    if (!isDue()) return;
    // Only this class asks for the list, so no callback can change it.
    for (const ColliderProxy::Listener& listener : ColliderProxy::Of(*touch.own.collider).Listeners()) {
        if (!listener.component || !listener.component->Object().IsActive()) continue;
        Guarded(*listener.component, [&] { Call(*listener.hooks, touch); });
        // Checked after each callback, because the next listener would be handed a collider that
        // this one may have destroyed.
        if (!isDue()) return;
    }
}

void ContactTracker::Call(ContactListener& listener, const Touch& touch) {
    Collider& other = *touch.other.collider;
    // For a touch that lingers or ends, this is still the collision from the last step in which
    // Box2D reported it.
    const Collision& collision = touch.collision;
    switch (touch.phase) {
        case Phase::enter:
            return touch.isTrigger ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter(collision);
        case Phase::stay: return touch.isTrigger ? listener.OnTriggerStay(other) : listener.OnCollisionStay(collision);
        case Phase::exit: return touch.isTrigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit(collision);
    }
}

}  // namespace Varnel
