#pragma once

#include <cassert>

namespace Varnel {

/// A part of the engine that exists once, for as long as the Engine that owns it.
/// Game code reaches it through that part's free functions.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Current() {
        assert(current && "no engine is running");
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        assert(!current && "only one engine runs at a time");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace Varnel
