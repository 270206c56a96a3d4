#pragma once

#include "platform/scene/component.h"

namespace Varnel::Game {

/// The base of a manager that a scene has once. A second one destroys its own object at creation, so an OnCreate that
/// has more to do calls this one first and returns if IsDestroyed().
template <class T>
class SingleTemp : public Component {
public:
    /// None while the scene has no such manager.
    static Ref<T> instance() { return registered; }

protected:
    void OnCreate() override {
        if (registered) {
            Object().DestroyNow();
        } else {
            registered = static_cast<T*>(this);
        }
    }

    static inline Ref<T> registered;
};

/// The same for a manager that lives through every scene change.
template <class T>
class SingleDontDestroy : public SingleTemp<T> {
public:
    /// Makes way for the next instance.
    void DestroySingleton() {
        this->Object().Destroy();
        this->registered = nullptr;
    }

protected:
    void OnCreate() override {
        SingleTemp<T>::OnCreate();
        if (!this->IsDestroyed()) this->Object().Persist();
    }
};

}  // namespace Varnel::Game
