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
        bool finish;
    };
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
