#pragma once

namespace Velmoserver {

// Sets the C allocator's behaviour of a server process once, whatever the environment says
// (MALLOC_* variables are overridden): blocks up to 32 MiB come from the heap and are reused rather
// than mapped and unmapped for every request, and freed memory is kept up to 1 GiB per arena
// instead of being returned after each large free; the listener returns it with malloc_trim as each
// large request ends and once the server is quiet. Thread-safe; later calls do nothing.
void TuneServerAllocator();

} // namespace Velmoserver
