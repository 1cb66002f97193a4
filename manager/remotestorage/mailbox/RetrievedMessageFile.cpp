/*
 * Keeps one message in a uniquely named temporary file, first as an output stream and then as a
 * read-only memory mapping. The constructor makes the file, Text switches from writing to reading,
 * and the destructor unmaps and removes it. Writing has to be finished before Text is called,
 * because Text closes the stream.
 */
#include "manager/remotestorage/mailbox/RetrievedMessageFile.h"

#include "shared/foundation/application/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Remotefilestorage {

namespace {

[[noreturn]] void Fail(const std::string& path, int error)
{
    throw Velmocommons::Exception("The retrieved message could not be kept in " + path + ": " +
                                  std::strerror(error));
}

} // namespace

TRetrievedMessageFile::TRetrievedMessageFile(const std::string& folder)
{
    FPath = folder;
    if (!FPath.empty() && FPath.back() != '/') {
        FPath += '/';
    }
    FPath += "retrieved-XXXXXX";
    // mkstemp makes the file owner-only and never follows a name planted before it.
    const int descriptor = ::mkstemp(FPath.data());
    if (descriptor < 0) {
        Fail(folder, errno);
    }
    ::close(descriptor);
    // An ofstream cannot take over a descriptor, so the file mkstemp made is opened again by name.
    FStream.open(FPath, std::ios::binary | std::ios::trunc);
    if (!FStream) {
        // The destructor does not run when the constructor throws, so the file is removed here;
        // errno is saved first because unlink may change it.
        const int error = errno;
        ::unlink(FPath.c_str());
        Fail(FPath, error);
    }
}

TRetrievedMessageFile::~TRetrievedMessageFile()
{
    if (FMapping != nullptr) {
        ::munmap(FMapping, FSize);
    }
    FStream.close();
    ::unlink(FPath.c_str());
}

// The view points into the mapping and is valid only while this object lives. Once mapped, later
// calls return the same view.
std::string_view TRetrievedMessageFile::Text()
{
    if (FMapping != nullptr) {
        return {static_cast<const char*>(FMapping), FSize};
    }
    FStream.close();
    // Closing flushes the buffer, so a full disk may show up only here. The stream gives no error
    // number of its own, hence EIO.
    if (FStream.fail()) {
        Fail(FPath, EIO);
    }
    const int descriptor = ::open(FPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        const int error = errno;
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        Fail(FPath, error);
    }
    FSize = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero; an empty file gives an empty view.
    if (FSize == 0) {
        ::close(descriptor);
        return {};
    }
    void* mapping = ::mmap(nullptr, FSize, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // Saved before close can overwrite it. The mapping stays valid after its descriptor is closed.
    const int error = errno;
    ::close(descriptor);
    if (mapping == MAP_FAILED) {
        Fail(FPath, error);
    }
    FMapping = mapping;
    return {static_cast<const char*>(FMapping), FSize};
}

} // namespace Remotefilestorage
