#pragma once

#include "manager/remotestorage/core/RemoteItems.h"
#include "shared/foundation/application/Exceptions.h"

#include <iosfwd>
#include <string>
#include <vector>

// A mailbox has no directories: every message is one entry of its root. The local mailbox file
// keeps the known messages and the headers already read from one connection to the next, so that
// a later connection reads the headers of new messages only. All its integers are little-endian;
// a text is a signed 32-bit count of UTF-16 code units followed by them in UTF-16LE.
namespace Remotefilestorage {

// A local mailbox file that is too short or whose text runs past its end.
class EMailboxFileError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// One message: Name is its subject (an archive's object name), Modified its date header and
// StoredSize its size on the server.
class TEmailFile : public TRemoteFile
{
public:
    using TRemoteFile::TRemoteFile;

    // Name, Description, Modified, StoredSize, Uidl, HeadersPending, From and Recipients in turn.
    virtual void SaveToStream(std::ostream& stream) const;
    // Reads the record SaveToStream writes, then recognises the name; formatVersion is not used.
    virtual void LoadFromStream(std::istream& stream, int formatVersion);

    // The message's whole line of the UIDL listing: its number, a space, its unique id.
    std::string Uidl;
    bool HeadersPending = true;
    // Stored by this program and not scanned since; never written to the mailbox file.
    bool StoredNow = false;
    std::string From;
    std::vector<std::string> Recipients;
};

class TEmailDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;

    virtual int CountPendingHeaders() const;
    // Writes the version, the number of entries and each entry, through a temporary file.
    virtual void SaveToFile(const std::string& path) const;
    // An empty file is an empty mailbox. After a failure the directory holds the entries read so
    // far and the one that failed.
    virtual void LoadFromFile(const std::string& path);
    // Drops the entries whose line the listing lacks and appends one with pending headers for each
    // new line, compared whole and regardless of case: a message whose number changed is new.
    virtual void SyncWithUidl(const std::vector<std::string>& uidl);

    TEmailFile* GetFile(unsigned index) const { return static_cast<TEmailFile*>(GetItem(index)); }

    std::int32_t FormatVersion = 1;
};

// The message number of the line among the UIDL listing's lines (1 for the first), compared whole
// and regardless of case; 0 when it is not there.
int MessageNumberOf(const std::vector<std::string>& uidl, const std::string& line);

} // namespace Remotefilestorage
