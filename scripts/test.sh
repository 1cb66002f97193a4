#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# A compiler warning fails the run: warnings nobody reads hide the one that matters.
bash scripts/build.sh -DKV_WARNINGS_AS_ERRORS=ON
# A fresh build tree knows no test times, and CTest would start the longest tests in their turn,
# some at the end, where the run waits for them alone: it takes the kept times of the longest
# (scripts/test_costs.txt, "<test> <runs> <seconds>") as if from an earlier run and starts them first.
costs=build/Testing/Temporary/CTestCostData.txt
if [ ! -f "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp scripts/test_costs.txt "$costs"
fi
# Two tests a core: the tests wait about half their time (a server's start and replies, a peer's
# deadline, the disk), so that one a core left the cores half idle.
ctest --test-dir build --output-on-failure -j "$(( 2 * $(nproc) ))"
