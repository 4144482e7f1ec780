// The median time of workdaysInSpan and nthWorkdayAfter over random spans of
// the whole calendar (0100-01-01 to 9999-12-31), beside the same answers
// found by walking the span one day at a time through officialDayStatus, as
// a caller without the counts would. Each call is timed on its own with
// steady_clock; the clock's own cost (the median of an empty interval) is
// printed beside them and not subtracted.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "calendar/date_value.h"
#include "calendar/official_calendar.h"

namespace {

using quendal::DateParts;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t firstDay = -657434;  // 0100-01-01
constexpr std::int32_t lastDay = 2958465;   // 9999-12-31

DateParts parts(std::int32_t n)
{
    return quendal::partsFromDate(static_cast<quendal::DateValue>(n)).value_or(DateParts{});
}

bool worked(const DateParts& day)
{
    const quendal::DayKind kind = quendal::officialDayStatus(day)->kind;
    return kind == quendal::DayKind::workday || kind == quendal::DayKind::makeupWorkday;
}

std::int32_t walkCount(std::int32_t first, std::int32_t last)
{
    std::int32_t count = 0;
    for (std::int32_t n = first; n <= last; ++n) {
        count += worked(parts(n)) ? 1 : 0;
    }
    return count;
}

std::int32_t walkNth(std::int32_t from, std::int32_t n)
{
    std::int32_t day = from;
    while (n > 0) {
        ++day;
        n -= worked(parts(day)) ? 1 : 0;
    }
    return day;
}

struct Span {
    std::int32_t first;
    std::int32_t last;
    std::int32_t workdays;  // over first + 1 .. last, for the N-th working day
};

std::vector<Span> randomSpans(std::size_t count)
{
    std::mt19937 engine(20261213u);
    const auto range = static_cast<std::uint32_t>(lastDay - firstDay + 1);
    std::vector<Span> spans;
    while (spans.size() < count) {
        std::int32_t a = firstDay + static_cast<std::int32_t>(engine() % range);
        std::int32_t b = firstDay + static_cast<std::int32_t>(engine() % range);
        if (b < a) {
            std::swap(a, b);
        }
        if (a == b || !worked(parts(b))) {
            continue;  // the N-th working day needs a working day to end on
        }
        spans.push_back({a, b, quendal::workdaysInSpan(parts(a + 1), parts(b))->workdays});
    }
    return spans;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <class Call> double timedNanoseconds(Call call)
{
    const auto start = Clock::now();
    call();
    const auto stop = Clock::now();
    return std::chrono::duration<double, std::nano>(stop - start).count();
}

// Keeps the compiler from dropping a call whose result is not otherwise used.
volatile std::int64_t sink = 0;

void fail(const char* what, const Span& span)
{
    std::fprintf(stderr, "calendar bench: %s disagrees with the walk on %d..%d\n", what, span.first, span.last);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::size_t callSpans = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    const std::size_t walkSpans = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 41;
    const std::vector<Span> spans = randomSpans(callSpans);

    std::vector<double> clock, count, nth, walkedCount, walkedNth, lengths;
    for (const Span& span : spans) {
        const DateParts first = parts(span.first);
        const DateParts last = parts(span.last);
        clock.push_back(timedNanoseconds([] {}));
        count.push_back(timedNanoseconds([&] { sink += quendal::workdaysInSpan(first, last)->workdays; }));
        nth.push_back(timedNanoseconds([&] { sink += quendal::nthWorkdayAfter(first, span.workdays)->day.year; }));
        lengths.push_back(span.last - span.first + 1);
    }
    for (std::size_t i = 0; i < walkSpans && i < spans.size(); ++i) {
        const Span& span = spans[i];
        std::int32_t walked = 0;
        std::int32_t reached = 0;
        walkedCount.push_back(timedNanoseconds([&] { walked = walkCount(span.first + 1, span.last); }));
        walkedNth.push_back(timedNanoseconds([&] { reached = walkNth(span.first, span.workdays); }));
        if (walked != span.workdays) {
            fail("workdaysInSpan", span);
        }
        if (reached != span.last) {
            fail("nthWorkdayAfter", span);
        }
    }

    std::printf("spans: %zu timed calls each, %zu walked; median span %.0f days\n", spans.size(),
                walkedCount.size(), median(lengths));
    std::printf("clock overhead (empty interval): %.0f ns\n", median(clock));
    std::printf("%-16s %14s %16s %10s\n", "function", "median (ns)", "walk median (ns)", "walk/call");
    const double countCall = median(count);
    const double nthCall = median(nth);
    const double countWalk = median(walkedCount);
    const double nthWalk = median(walkedNth);
    std::printf("%-16s %14.0f %16.0f %10.0f\n", "workdaysInSpan", countCall, countWalk, countWalk / countCall);
    std::printf("%-16s %14.0f %16.0f %10.0f\n", "nthWorkdayAfter", nthCall, nthWalk, nthWalk / nthCall);
    return 0;
}
