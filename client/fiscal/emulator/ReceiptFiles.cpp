/*
 * Stages a receipt's text on disk and then gives it its final name. The constructor writes and
 * syncs a hidden temporary file, and Publish hard-links it under the first free name. FTemporary
 * joins the two steps: while it holds a path the destructor has a file to remove, and a successful
 * Publish clears it.
 */
#include "client/fiscal/emulator/ReceiptFiles.h"

#include "shared/foundation/application/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Clientfiscal {

namespace {

// Enough for any burst of receipts within one second.
constexpr int MaxSameSecondFiles = 1000;

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path)
{
    throw Velmocommons::EFileError(what + " " + path.string() + ": " + std::strerror(errno));
}

} // namespace

TStagedReceiptFile::TStagedReceiptFile(const std::filesystem::path& folder, std::string_view text) : FFolder(folder)
{
    std::error_code error;
    // A failure here is not thrown; it shows in mkstemp below, which cannot create a file in a
    // folder that does not exist.
    std::filesystem::create_directories(folder, error);
    // The temporary file lies in the target folder because a hard link cannot cross file systems.
    std::string pattern = (folder / ".receipt-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        Fail("Cannot create a receipt file in", folder);
    FTemporary = pattern;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            Fail("Cannot write", FTemporary);
        }
        // write may take less than it was given, so the loop goes on from the first unwritten
        // byte.
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        Fail("Cannot write", FTemporary);
}

TStagedReceiptFile::~TStagedReceiptFile()
{
    if (!FTemporary.empty())
        ::unlink(FTemporary.c_str());
}

std::filesystem::path TStagedReceiptFile::Publish(std::string_view stem)
{
    for (int n = 1; n <= MaxSameSecondFiles; ++n) {
        const std::string suffix = n == 1 ? std::string() : " (" + std::to_string(n) + ")";
        const std::filesystem::path target = FFolder / (std::string(stem) + suffix + ".xml");
        // A hard link is made only under a free name: two receipts never share a file.
        if (::link(FTemporary.c_str(), target.c_str()) == 0) {
            ::unlink(FTemporary.c_str());
            FTemporary.clear();
            return target;
        }
        if (errno != EEXIST)
            Fail("Cannot publish", target);
    }
    // Fail builds its message from errno, so the reason is set here: each name tried was taken.
    errno = EEXIST;
    Fail("No free receipt name in", FFolder);
}

} // namespace Clientfiscal
