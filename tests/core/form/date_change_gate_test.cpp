#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "form/date_change_gate.h"
#include "row_name.h"
#include "test_time.h"

namespace quendal::testing {
namespace {

class FakeRetryTimer final : public RetryTimer {
public:
    void start(std::uint32_t milliseconds) override { started.push_back(milliseconds); }
    std::vector<std::uint32_t> started;
};

// The gate with a driven clock; every report is recorded by name.
class DateChangeGateTest : public ::testing::Test {
protected:
    DateChangeGate::Report report(const std::string& name)
    {
        return [this, name] { reports.push_back(name); };
    }

    // A first change, reported at once, and a second 50 ms later, held.
    void holdOneChange()
    {
        gate.request(report("first"));
        clock.ticks += 50;
        gate.request(report("held"));
        ASSERT_EQ(reports, std::vector<std::string>{"first"});
    }

    FakeClock clock;
    FakeRetryTimer retry;
    DateChangeGate gate{clock, retry};
    std::vector<std::string> reports;
};

TEST_F(DateChangeGateTest, HeldChangeIsReportedAtOnceWhenAskedAndNeverAgain)
{
    holdOneChange();
    clock.ticks += 10;
    gate.deliverHeldChange();
    EXPECT_EQ(reports, (std::vector<std::string>{"first", "held"}));
    clock.ticks += 500;
    gate.deliverPending();  // the retry timer, armed for the held change
    gate.deliverHeldChange();
    EXPECT_EQ(reports, (std::vector<std::string>{"first", "held"}));
}

TEST_F(DateChangeGateTest, NothingHeldReportsNothing)
{
    gate.deliverHeldChange();
    gate.request(report("first"));
    gate.deliverHeldChange();
    EXPECT_EQ(reports, std::vector<std::string>{"first"});
}

TEST_F(DateChangeGateTest, ReportingTheHeldChangeMovesTheGateOn)
{
    holdOneChange();
    clock.ticks += 70;  // 120 ms after the first change, 70 after the held one
    gate.deliverHeldChange();
    clock.ticks += 50;
    gate.request(report("soon after"));
    EXPECT_EQ(reports, (std::vector<std::string>{"first", "held"}));
    ASSERT_FALSE(retry.started.empty());
    EXPECT_EQ(retry.started.back(), 101u);
}

struct Gap {
    const char* name;
    std::uint32_t firstTick;
    std::uint32_t milliseconds;  // from the first change to the second
    bool reportedAtOnce;
};

class DateChangeGateGapTest : public DateChangeGateTest, public ::testing::WithParamInterface<Gap> {};

// Only a change more than 100 ms after the previous one is reported at
// once, also when the 32-bit tick counter wraps in between (after 49.7 days
// of uptime); one held is reported when the retry timer fires.
TEST_P(DateChangeGateGapTest, SecondChangeIsReportedAtOnceOnlyPastTheGate)
{
    const Gap& gap = GetParam();
    clock.ticks = gap.firstTick;
    gate.request(report("first"));
    clock.ticks += gap.milliseconds;  // modulo 2^32, as the counter wraps
    gate.request(report("second"));
    if (gap.reportedAtOnce) {
        EXPECT_EQ(reports, (std::vector<std::string>{"first", "second"}));
        EXPECT_TRUE(retry.started.empty());
    } else {
        EXPECT_EQ(reports, std::vector<std::string>{"first"});
        ASSERT_EQ(retry.started.size(), 1u);
        clock.ticks += retry.started.front();
        gate.deliverPending();
        EXPECT_EQ(reports, (std::vector<std::string>{"first", "second"}));
    }
}

constexpr std::uint32_t lastTickBeforeWrap = 0xFFFFFFFFu;

INSTANTIATE_TEST_SUITE_P(
    DateChangeGate, DateChangeGateGapTest,
    ::testing::Values(Gap{"justInside", 1000, 99, false}, Gap{"exactly100", 1000, 100, false},
                      Gap{"justPast", 1000, 101, true},
                      Gap{"heldAcrossTheWrap", lastTickBeforeWrap - 29, 60, false},
                      Gap{"exactly100AcrossTheWrap", lastTickBeforeWrap - 49, 100, false},
                      Gap{"pastTheGateAcrossTheWrap", lastTickBeforeWrap - 29, 150, true}),
    testing::RowName());

// A report that itself asks for the held change gets no nested report.
TEST_F(DateChangeGateTest, NoHeldChangeIsReportedInsideAReport)
{
    gate.request([this] {
        reports.push_back("outer");
        gate.request(report("nested"));
        gate.deliverHeldChange();
        reports.push_back("outer done");
    });
    EXPECT_EQ(reports, (std::vector<std::string>{"outer", "outer done"}));
    gate.deliverHeldChange();
    EXPECT_EQ(reports, (std::vector<std::string>{"outer", "outer done", "nested"}));
}

}  // namespace
}  // namespace quendal::testing
