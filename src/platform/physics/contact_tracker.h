#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/contact_rules.h"
#include "platform/physics/roster.h"

namespace Varnel {

/// Tells listeners what has begun, lasted and ended since the step before. It keeps its own record, so a contact
/// outlives small teleports and rebuilt fixtures, and it looks only at colliders that somebody listens to.
class ContactTracker {
public:
    ContactTracker(const ColliderIndex& colliders, const ContactRules& contactRules)
        : index(colliders), rules(contactRules) {}

    /// Finds the contacts, then runs the callbacks, which may change anything.
    void Update(const Roster<ColliderProxy>& colliders);

private:
    enum class Phase { enter, stay, exit };

    /// One collider in one stay in the world.
    struct Party {
        explicit Party(const ColliderProxy& proxy);
        /// None once that stay is over.
        ColliderProxy* Present() const;

        Ref<Collider> collider;
        uint64_t order;
        uint32_t life;
    };

    /// A contact as one of its two sides sees it.
    struct Touch {
        auto Key() const { return std::tuple(own.order, own.life, other.order, other.life, isTrigger); }

        Party own;
        Party other;
        bool isTrigger = false;
        Collision collision;
        Phase phase = Phase::enter;
    };

    void FindTriggers(const ColliderProxy& own);
    void FindCollisions(const ColliderProxy& own);
    void MergeWithPrevious();
    bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) const;
    bool Lingers(const Touch& touch) const;
    static void Announce(const Touch& touch);
    static void Call(ContactListener& listener, const Touch& touch);

    const ColliderIndex& index;
    const ContactRules& rules;
    /// Sorted by key.
    std::vector<Touch> touches;
    std::vector<Touch> previous;
};

}  // namespace Varnel
