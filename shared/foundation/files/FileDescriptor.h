#pragma once

#include <string_view>
#include <utility>

namespace Velmocommons {

// Closes the file descriptor it holds; -1 holds none.
class TFileDescriptor
{
public:
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    TFileDescriptor(TFileDescriptor&& other) noexcept : FFd(std::exchange(other.FFd, -1)) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(TFileDescriptor&&) = delete;
    ~TFileDescriptor();

    int Get() const { return FFd; }
    // The close result matters after writing: it can report a failed write.
    int Close();

private:
    int FFd;
};

// Every byte written, through interruptions; false on an error (errno says which).
bool WriteAll(int fd, std::string_view bytes);

} // namespace Velmocommons
