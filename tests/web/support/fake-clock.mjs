// A page clock installed before the page's own scripts: Date, performance.now
// and the timers start at a chosen instant and run with real time until the
// test takes the clock over (runFor, pauseAt); from then on time moves only
// when the test says, and the due timers fire in order. The page reads the
// time (the start-up day, the 100 ms gate) and runs its banner on exactly
// these.

function install(startTime) {
    const RealDate = Date;
    const realNow = () => RealDate.now();
    const realSetInterval = setInterval;
    const realClearInterval = clearInterval;
    const realStart = realNow();
    let current = startTime;
    let manual = false;
    const timers = new Map();
    let nextId = 1;

    const now = () => (manual ? current : startTime + (realNow() - realStart));

    function fireDue(until) {
        for (let guard = 0; guard < 100000; ++guard) {
            let due = null;
            for (const timer of timers.values()) {
                if (timer.at <= until && (!due || timer.at < due.at || (timer.at === due.at && timer.id < due.id))) {
                    due = timer;
                }
            }
            if (!due) {
                break;
            }
            current = Math.max(current, due.at);
            if (due.interval === null) {
                timers.delete(due.id);
            } else {
                due.at += due.interval;
            }
            due.callback(...due.args);
        }
        current = Math.max(current, until);
    }

    // Real time drives the clock until the test takes it over.
    const pump = realSetInterval(() => {
        if (!manual) {
            fireDue(now());
        }
    }, 4);

    function takeOver() {
        if (!manual) {
            current = now();
            manual = true;
            realClearInterval(pump);
        }
    }

    function add(callback, delay, args, repeat) {
        const id = nextId++;
        const interval = repeat ? Math.max(1, Number(delay) || 0) : null;
        timers.set(id, { id, callback, args, at: now() + Math.max(0, Number(delay) || 0), interval });
        return id;
    }

    class FakeDate extends RealDate {
        constructor(...args) {
            if (args.length === 0) {
                super(now());
            } else {
                super(...args);
            }
        }

        static now() {
            return now();
        }
    }

    const performanceStart = performance.now();
    globalThis.Date = FakeDate;
    performance.now = () => performanceStart + (now() - startTime);
    globalThis.setTimeout = (callback, delay, ...args) => add(callback, delay, args, false);
    globalThis.setInterval = (callback, delay, ...args) => add(callback, delay, args, true);
    globalThis.clearTimeout = globalThis.clearInterval = (id) => timers.delete(id);
    globalThis.__quendalClock = {
        runFor(ms) {
            takeOver();
            fireDue(current + ms);
        },
        pauseAt(time) {
            takeOver();
            current = Math.max(current, time);
            // Timers passed over fire once, at the next step.
            for (const timer of timers.values()) {
                timer.at = Math.max(timer.at, current);
            }
        },
    };
}

// The script that installs the clock at startTime (a Date).
export function fakeClockScript(startTime) {
    return `(${install})(${startTime.getTime()});`;
}
