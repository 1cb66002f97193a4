/*
 * Puts the text on disk through a temporary file that replaces the target by rename. Every failure
 * ends in Fail, which turns the saved error number into an exception.
 */
#include "client/jpk/flows/JpkFileWriter.h"

#include "shared/foundation/application/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Clientjpk {

namespace {

[[noreturn]] void Fail(const std::string& path, int error)
{
    throw Velmocommons::Exception("Nie można zapisać pliku " + path + ": " + std::strerror(error));
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take only part of the text, so the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void WriteJpkFile(const std::string& path, std::string_view text)
{
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        Fail(path, errno);
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // Kept at once because close may overwrite errno; a failed write or fsync is then reported
    // with its own cause.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = !written ? writeError : errno;
        ::unlink(temporary.c_str());
        Fail(path, error);
    }
}

} // namespace Clientjpk
