/*
 * Drives the checkpoint pace through tables of log sizes, with no database behind it. The rows of
 * a table share one object, so each answer depends on the claims and finishes before it and the
 * rows can't be reordered. A claim that is granted stays running until Finish, and refuses others
 * until then.
 */
#include "server/framework/db/CheckpointPace.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmoserver;

TEST(CheckpointPaceTest, ACheckpointIsDueOnceTheLogHasGrownByTheThresholdSinceTheLast)
{
    struct Step
    {
        const char* name;
        int logPages;
        bool due;
        // Ends the running checkpoint after the claim, also one granted by an earlier row.
        bool finish;
    };
    // Growth counts from the last granted claim: after 1000, a log of 1999 has grown by 999 and is
    // refused, 2000 is granted. At 300 the log is shorter than before, so counting starts afresh
    // and 1000 is due again.
    const Step steps[] = {
        {"below the threshold", 999, false, false},
        {"at the threshold", 1000, true, false},
        {"while one runs", 2500, false, true},
        {"grown by less than the threshold", 1999, false, false},
        {"grown by the threshold", 2000, true, true},
        {"grown further, but not enough", 2999, false, false},
        {"a log that started over, below", 300, false, false},
        {"a log that started over, at the threshold", 1000, true, true},
        {"past it again by less than the threshold", 1500, false, false},
    };
    TCheckpointPace pace;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(pace.Claim(step.logPages), step.due);
        if (step.finish) {
            pace.Finish();
        }
    }
    EXPECT_EQ(pace.Count(), 3u);
}

TEST(CheckpointPaceTest, ALongLogIsStartedOverPastTheBoundAndARefusedStartTriedAgainLater)
{
    struct Step
    {
        const char* name;
        bool restart;
        int logPages;
        bool due;
        bool finish;
    };
    constexpr int Bound = TCheckpointPace::RestartPages;
    constexpr int Threshold = TCheckpointPace::CheckpointPages;
    // Both kinds of claim share one count of growth: a restart granted at Bound + Threshold also
    // makes a plain claim one page later too early. The last row has grown enough, but the restart
    // before it is unfinished.
    const Step steps[] = {
        {"below the bound", true, Bound - 1, false, false},
        {"at the bound", true, Bound, true, true},
        {"refused, grown by less than the threshold", true, Bound + Threshold - 1, false, false},
        {"refused, grown by the threshold", true, Bound + Threshold, true, true},
        {"a checkpoint right after it", false, Bound + Threshold + 1, false, false},
        {"a log that started over", true, 200, false, false},
        {"past the bound again", true, Bound, true, false},
        {"a checkpoint while it runs", false, Bound + 2 * Threshold, false, true},
    };
    TCheckpointPace pace;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.restart ? pace.ClaimRestart(step.logPages) : pace.Claim(step.logPages), step.due);
        if (step.finish) {
            pace.Finish();
        }
    }
    EXPECT_EQ(pace.Count(), 3u);
}
