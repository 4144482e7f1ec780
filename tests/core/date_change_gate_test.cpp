#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "date_change_gate.h"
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
