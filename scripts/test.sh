#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# Two tests a core: the tests wait about half their time (a server's start and replies, a peer's
# deadline, the disk), so that one a core left the cores half idle.
ctest --test-dir build --output-on-failure -j "$(( 2 * $(nproc) ))"
