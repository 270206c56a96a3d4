/*
 * Drives two kinds of coroutine: a State yields one boolean per Advance, while a Routine runs on
 * when the clock has passed its wait and the routine it awaits has ended. Both stop at their final
 * suspension instead of freeing themselves, so the handle can still be asked whether it is done,
 * and its owner destroys it.
 */
#include "platform/scene/routine.h"

#include "platform/base/time.h"

namespace Varnel {

State::~State() {
    if (!handle) return;
    if (handle.promise().isRunning) {
        // A coroutine may only be destroyed while suspended. The Advance that is running it sees
        // this mark and destroys it afterwards.
        handle.promise().isAbandoned = true;
    } else {
        handle.destroy();
    }
}

std::optional<bool> State::Advance() {
    if (!handle || handle.done()) return std::nullopt;

    // The body may replace or destroy this object, so only the local handle is used from here on.
    const Handle running = handle;
    promise_type& promise = running.promise();
    // A body that advances its own State ends up here, since resuming a coroutine that is already
    // running is undefined.
    if (promise.isRunning) return true;
    promise.isRunning = true;
    running.resume();
    promise.isRunning = false;

    // The error and the value live in the coroutine's frame, so they are taken out before the
    // frame may be destroyed.
    const std::exception_ptr error = promise.error;
    const auto value = running.done() ? std::nullopt : std::optional(promise.value);
    if (promise.isAbandoned) running.destroy();
    if (error) std::rethrow_exception(error);
    return value;
}

std::string_view State::Name() const {
    std::string_view name = handle ? handle.promise().signature : "";
    name = name.substr(0, name.rfind('('));
    // From "State Hero::StIdle(int)" the first cut leaves "State Hero::StIdle" and this one
    // "StIdle". Where neither separator occurs, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.find_last_of(": ") + 1);
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Advance() {
    const Clock& clock = Clock::Current();
    while (handle && !handle.done()) {
        promise_type& promise = handle.promise();
        if (clock.FrameCount() < promise.wakeFrame || clock.Now() < promise.wakeTime) return true;
        // Once the inner routine ends, the outer one resumes within the same call, and the loop
        // then looks at whatever it waits for next.
        if (promise.inner.Advance()) return true;
        handle.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    }
    return false;
}

Routine::Wake Routine::NextWake() const {
    // A routine that awaits another waits only for that one: its own wait was over when it resumed.
    for (const Routine* level = this; level->handle && !level->handle.done();) {
        const promise_type& promise = level->handle.promise();
        if (!promise.inner.handle || promise.inner.handle.done()) return {promise.wakeFrame, promise.wakeTime};
        level = &promise.inner;
    }
    return {};
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    const Clock& clock = Clock::Current();
    wakeTime = clock.Now() + wait.seconds;
    // The extra frame keeps a wait of zero seconds from ending at once: asked for in frame 10, it
    // ends in frame 11 at the earliest.
    wakeFrame = clock.FrameCount() + 1;
    return {};
}

}  // namespace Varnel
