#include "shared/foundation/files/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace Velmocommons {

TFileDescriptor::~TFileDescriptor()
{
    if (FFd >= 0) {
        ::close(FFd);
    }
}

int TFileDescriptor::Close()
{
    return ::close(std::exchange(FFd, -1));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace Velmocommons
