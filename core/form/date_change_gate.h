#pragma once

#include <cstdint>
#include <functional>

namespace quendal {

// The system's millisecond tick counter, unsigned 32-bit and wrapping;
// behind an interface so tests can drive it.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint32_t now() const = 0;
};

class SteadyTickClock final : public TickClock {
public:
    std::uint32_t now() const override;
};

// A single-shot timer of the window's toolkit. When it fires, the toolkit
// calls DateChangeGate::deliverPending from its event loop.
class RetryTimer {
public:
    virtual ~RetryTimer() = default;
    // Starts or restarts the timer.
    virtual void start(std::uint32_t milliseconds) = 0;
};

// The 100 ms gate shared by both date boxes. A change request more than
// 100 ms after the end of the previous one is reported at once; one that
// comes sooner is held back and reported once the gate has passed, so the
// day boxes always end up matching the dates shown. Later drops replace
// the one held back.
class DateChangeGate final {
public:
    DateChangeGate(const TickClock& clock, RetryTimer& retry);

    using Report = std::function<void()>;

    // Called from the event loop for a user change of a date box.
    void request(const Report& report);

    // Called when the retry timer fires.
    void deliverPending();

    // Reports a held-back change at once. The window calls it before it
    // handles any later user action, so that action works on the dates as
    // the user left them, however quickly it followed.
    void deliverHeldChange();

private:
    bool open() const;
    void raise(const Report& report);
    void raiseHeld();
    void armRetry();

    const TickClock& clock_;
    RetryTimer& retry_;
    std::uint32_t lastDateChangeTick_ = 0;
    bool dateEventRunning_ = false;
    Report pending_;
};

}  // namespace quendal
