#pragma once

#include <functional>
#include <vector>

#include "platform/base/ref.h"

namespace Varnel {

/// A list of handlers, called in the order of their adding. A handler ends with its owner, so it may capture `this`.
/// The list may change while it is raised; the change shows at the next raising.
template <class... Args>
class Event {
public:
    void Add(const Tracked* owner, std::function<void(Args...)> handler) {
        std::erase_if(handlers, [](const Handler& old) { return !old.owner; });
        handlers.push_back({owner, std::move(handler)});
    }

    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of `owner`.
    void Remove(const Tracked* owner) {
        std::erase_if(handlers, [owner](const Handler& handler) { return handler.owner == owner; });
    }

    void Raise(Args... args) const {
        for (const Handler& handler : std::vector(handlers)) {
            if (handler.owner) handler.call(args...);
        }
    }

private:
    struct Handler {
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Handler> handlers;
};

}  // namespace Varnel
