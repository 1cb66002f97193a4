/*
 * Pushes a buffer through write until nothing is left, shrinking the view after each partial
 * write.
 */
#include "server/framework/http/WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace Velmoserver {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as a failure too, so the loop cannot spin without progress.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace Velmoserver
