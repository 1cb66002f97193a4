// kv_bench measures with the allocator settings that kvserver makes at start-up, before any
// benchmark allocates: the figures need no MALLOC_* variables in the environment.
#include "server/framework/http/AllocatorTuning.h"

namespace {

const bool g_tuned = [] {
    Velmoserver::TuneServerAllocator();
    return true;
}();

} // namespace
