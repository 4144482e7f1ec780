/*
 * Checks the form's start-up and exit handlers and the scrolling banner that onBannerTick moves.
 * Start-up fills the banner messages, sets the end date 29 days after the start box's date and
 * runs one rule-1 recalculation. Exit releases the message storage. The banner tests trace the
 * caption's left edge tick by tick to pin down when each message restarts and which one comes
 * next.
 */
#include "form_fixture.h"

#include "form/program.h"
#include "form/recalculation.h"

namespace quendal::testing {
namespace {

TEST(WindowCreated, SetsTheBannerAndTheTwentyNineDaySpan)
{
    const DateValue created = dateFromParts({2026, 12, 11, 23, 59, 59}).value();
    MemoryForm form(created, created + 1);  // the second box was created after midnight
    ProgramState program;
    onWindowCreated(form, program);
    EXPECT_EQ(program.bannerIndex, 1);
    EXPECT_EQ(program.bannerMessages[0], toGbk("修改开、竣工日期可计算工期及间隔天数"));
    EXPECT_EQ(program.bannerMessages[2], toGbk("By：Qorv  kelm31"));
    // The end is taken from the first box's creation time, not from the second box's later date,
    // so the span is exactly 29 days.
    EXPECT_EQ(form.endDate(), addDays(created, 29));
    EXPECT_EQ(form.intervalText(), "29");
    EXPECT_EQ(form.durationText(), "30");
    // The end-date write is logged first. A rule-1 recalculation follows, and its duration write
    // rewrites the interval a second time.
    const std::vector<std::string> expected{"endDate",         "startDateBold=0", "endDateBold=0",
                                            "intervalText=29", "durationText=30", "intervalText=29"};
    EXPECT_EQ(form.log(), expected);
}

TEST(ProgramExit, ReleasesTheMessages)
{
    MemoryForm form(0.5, 0.5);
    ProgramState program;
    onWindowCreated(form, program);
    onProgramExit(program);
    for (const Text& message : program.bannerMessages) {
        EXPECT_TRUE(message.empty());
        // A capacity equal to that of a fresh Text shows the storage was released, not just
        // emptied.
        EXPECT_EQ(message.capacity(), Text().capacity());
    }
}

class Banner : public StartedForm {
protected:
    void tick(int times)
    {
        for (int i = 0; i < times; ++i) {
            onBannerTick(form, program);
        }
    }
};

TEST_F(Banner, FirstTickShowsMessageOneEnteringFromTheRight)
{
    tick(1);
    EXPECT_EQ(form.bannerCaption(), program.bannerMessages[0]);
    EXPECT_EQ(form.bannerWidth(), 216);
    EXPECT_EQ(form.bannerLeft(), 469);
}

TEST_F(Banner, RestartsOnlyOnceTheRightEdgeIsPastMinusOne)
{
    tick(343);
    EXPECT_EQ(form.bannerLeft(), -215);
    EXPECT_EQ(program.bannerIndex, 1);
    // Tick 343 leaves the caption at 469 − 2 × 342 = −215. Tick 344 would move it to −217, whose
    // right edge −217 + 216 = −1 triggers the restart: the left edge goes back to 471 and the
    // index advances.
    tick(1);  // tick 344: right edge at -1
    EXPECT_EQ(form.bannerLeft(), 471);
    EXPECT_EQ(program.bannerIndex, 2);
    tick(1);
    EXPECT_EQ(form.bannerCaption(), program.bannerMessages[1]);
    EXPECT_EQ(form.bannerWidth(), 288);
    EXPECT_EQ(form.bannerLeft(), 469);
}

TEST_F(Banner, CyclesThroughAllThreeMessagesIn1008Ticks)
{
    struct Restart {
        int tick;
        std::int32_t leftBefore;
        std::int32_t index;
    };
    // Each restart comes on the tick where left + width reaches −1: tick 344 for width 216, 344 +
    // 380 = 724 for width 288, and 724 + 284 = 1008 for the third message (−97 + 96 = −1).
    const Restart restarts[] = {{344, -217, 2}, {724, -289, 3}, {1008, -97, 4}};
    int now = 0;
    for (const Restart& restart : restarts) {
        tick(restart.tick - now - 1);
        // bannerLeft() − 2 is where the restart tick would have put the caption if it had not
        // reset it.
        EXPECT_EQ(form.bannerLeft() - 2, restart.leftBefore) << "restart at tick " << restart.tick;
        tick(1);
        now = restart.tick;
        EXPECT_EQ(form.bannerLeft(), 471) << "restart at tick " << restart.tick;
        EXPECT_EQ(program.bannerIndex, restart.index);
    }
    EXPECT_EQ(form.bannerCaption(), program.bannerMessages[2]);
    tick(1);
    // Index 4 wraps to 1 on the next tick, which shows the first message again.
    EXPECT_EQ(program.bannerIndex, 1);
    EXPECT_EQ(form.bannerCaption(), program.bannerMessages[0]);
    EXPECT_EQ(form.bannerWidth(), 216);
}

}  // namespace
}  // namespace quendal::testing
