#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <source_location>
#include <string_view>
#include <utility>

namespace Varnel {

/// A lazy sequence of booleans: a state of a machine, or a leaf of a behaviour tree that takes several ticks.
/// Calling the function runs none of its body.
class [[nodiscard]] State {
public:
    struct promise_type {
        State get_return_object(std::source_location place = std::source_location::current()) {
            signature = place.function_name();
            return State(Handle::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(bool yielded) {
            value = yielded;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        const char* signature = "";
        std::exception_ptr error;
        bool value = false;
        bool isRunning = false;
        bool isAbandoned = false;
    };

    State() = default;
    State(State&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    State& operator=(State other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    /// A running body is left to run on to its next suspension.
    ~State();

    explicit operator bool() const { return static_cast<bool>(handle); }
    /// Runs to the next value; none once the body has ended. An error in the body ends it and passes on.
    std::optional<bool> Advance();
    /// The function's own name, as in "StIdle".
    std::string_view Name() const;

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit State(Handle made) : handle(made) {}

    Handle handle;
};

/// What a Routine waits for: `co_await Wait(0.5f)`. Every wait lasts at least until the next frame.
struct Wait {
    /// Seconds of game time.
    explicit Wait(float gameSeconds) : seconds(gameSeconds) {}

    float seconds;
};

inline Wait NextFrame() { return Wait(0); }

/// A function that runs over several frames; see Component::Start. It may `co_await` a Wait or another Routine, and
/// waits for a condition with `while (!IsDone()) co_await NextFrame();`. It takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine();

    /// The earliest frame and game time at which Advance may run the body on: those of the innermost wait.
    struct Wake {
        uint64_t frame = 0;
        double time = 0;
    };

    /// Runs on if the wait is over, and answers false once the body has ended. An error in the body passes on.
    bool Advance();
    /// Before then Advance only answers true. An ended routine is due at once.
    Wake NextWake() const;
    /// Fetches the routine's state into the caches ahead of Advance.
    void Prefetch() const {
        if (handle) __builtin_prefetch(handle.address());
    }

private:
    std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine routine) {
        inner = std::move(routine);
        return {};
    }

    Routine inner;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
    std::exception_ptr error;
};

}  // namespace Varnel
