#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

// A retrieved message kept in a file of its own, owner-only, rather than in memory: an archive's
// message runs to gigabytes. Written through Stream, then read through Text, a read-only mapping;
// the file is removed with the object. Raises Velmocommons::Exception when the file cannot be made
// or mapped.
namespace Remotefilestorage {

class TRetrievedMessageFile
{
public:
    // The file in folder, which exists.
    explicit TRetrievedMessageFile(const std::string& folder);
    ~TRetrievedMessageFile();
    TRetrievedMessageFile(const TRetrievedMessageFile&) = delete;
    TRetrievedMessageFile& operator=(const TRetrievedMessageFile&) = delete;

    std::ofstream& Stream() { return FStream; }
    // Closes the stream and maps what it wrote.
    std::string_view Text();

private:
    std::string FPath;
    std::ofstream FStream;
    void* FMapping = nullptr;
    std::size_t FSize = 0;
};

} // namespace Remotefilestorage
