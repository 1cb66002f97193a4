#pragma once

#include "manager/dbstorage/DBStorageCore.h"

#include <string_view>

namespace Dbstorage {

// The predecessor's (Lumeo's) database on the storage engine: its 97 containers in archive order,
// the 18 archive signatures it reads, the 8 bytes it keeps behind the archive header, and the
// conversion that brings the records of older versions up to the current data model.
class TDBStorage : public TDBStorageCore
{
public:
    static constexpr std::size_t ReservedBlockSize = 8;

    TDBStorage();

    void WriteArchive(Datacore::TStreamWriter& stream) const override;
    // The engine's header, then the reserved block, which must be present.
    void ReadArchiveHeader(Datacore::TStreamReader& stream, TArchiveInformation& information) override;
    // One of the 18 signatures, exactly.
    bool IsKnownArchiveSignature(std::string_view signature) const override;
    // Never for "TMP"; otherwise the version's rank is at least the since version's (unknown texts
    // rank 0, below every signature).
    bool IsContainerInVersion(std::string_view sinceVersion, std::string_view version) const override;

    // The rank of an archive signature: 1 for the oldest to 18; 0 for any other text.
    static unsigned SignatureRank(std::string_view signature);

protected:
    void AfterArchiveRead(const TArchiveInformation& information) override;
};

} // namespace Dbstorage
