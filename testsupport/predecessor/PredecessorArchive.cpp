/*
 * Builds archives for tests from records held in memory. Add collects the records by type, Bytes
 * lays them out section by section in the order of FSections, and Save writes those bytes plain or
 * zipped. The data-version tag decides which properties WriteRecord puts out, so it must be set
 * before Bytes or Save runs. PropertyTexts turns a record into text whatever the version.
 */
#include "testsupport/predecessor/PredecessorArchive.h"

#include "server/framework/backup/ArchiveZip.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "testsupport/files/TestFiles.h"

#include <algorithm>
#include <stdexcept>

namespace TestSupport {

// FDataVersion is cut from the member, as the parameter has been moved from by then; this relies
// on FSignature being declared before it.
TPredecessorArchive::TPredecessorArchive(std::string signature, Velmocommons::TDateTime created,
                                         std::vector<std::uint32_t> sections)
    : FSignature(std::move(signature)), FCreated(created), FSections(std::move(sections)),
      FDataVersion(FSignature.substr(0, 10))
{
}

Datacore::TBasicDataObject& TPredecessorArchive::Add(std::unique_ptr<Datacore::TBasicDataObject> record)
{
    // Bytes walks FSections alone, so a record of another type would be left out of the archive
    // without notice.
    if (std::find(FSections.begin(), FSections.end(), record->GetTypeId()) == FSections.end()) {
        throw std::logic_error("The archive has no section of type " + std::to_string(record->GetTypeId()));
    }
    // The vector holds pointers, so the returned reference stays valid when later additions make
    // it grow.
    return *FRecords[record->GetTypeId()].emplace_back(std::move(record));
}

Datacore::TBasicDataObject& TPredecessorArchive::Add(std::uint32_t typeId, std::uint32_t id)
{
    std::unique_ptr<Datacore::TBasicDataObject> record = Datacore::CreateDataObject(typeId, true);
    if (!record) {
        throw std::logic_error("No class for type " + std::to_string(typeId));
    }
    record->SetId(id);
    return Add(std::move(record));
}

std::string TPredecessorArchive::Bytes() const
{
    std::string bytes;
    Datacore::TStreamWriter stream(bytes);
    stream.WriteBytes(FSignature);
    stream.WriteDouble(FCreated);
    stream.WriteInt<std::uint64_t>(0);
    for (const std::uint32_t type : FSections) {
        const auto records = FRecords.find(type);
        const std::size_t count = records == FRecords.end() ? 0 : records->second.size();
        std::uint32_t lastId = 0;
        for (std::size_t i = 0; i < count; ++i) {
            lastId = std::max(lastId, records->second[i]->GetId());
        }
        // A last id set by hand wins, even when it is lower than a record's id. Without one, ids
        // 3, 7 and 5 give 7, and an empty section gives 0.
        if (const auto set = FLastIds.find(type); set != FLastIds.end()) {
            lastId = set->second;
        }
        stream.WriteBytes(FDataVersion);
        stream.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(count));
        stream.WriteInt<std::uint32_t>(lastId);
        for (std::size_t i = 0; i < count; ++i) {
            WriteRecord(stream, *records->second[i], FDataVersion);
        }
    }
    return bytes;
}

void TPredecessorArchive::Save(const std::filesystem::path& path, bool zip) const
{
    if (!zip) {
        WriteFile(path, Bytes());
        return;
    }
    const std::filesystem::path plain = path.string() + ".plain";
    WriteFile(plain, Bytes());
    Velmoserver::ZipArchiveFile(plain, path);
    std::filesystem::remove(plain);
}

void WriteRecord(Datacore::TStreamWriter& stream, const Datacore::TBasicDataObject& record, const std::string& tag)
{
    stream.WriteInt<std::uint32_t>(record.GetId());
    for (int p = 0; p < record.GetPropertyCount(); ++p) {
        // A property the version lacks leaves no gap in the stream, so a reader must go by the
        // same tag.
        if (record.GetProperty(p)->ExistsInDataVersion(tag)) {
            record.GetProperty(p)->WriteToStream(stream);
        }
    }
}

std::map<std::uint16_t, std::string> PropertyTexts(const Datacore::TBasicDataObject& record)
{
    std::map<std::uint16_t, std::string> texts;
    for (int p = 0; p < record.GetPropertyCount(); ++p) {
        texts[record.GetProperty(p)->GetColumnId()] = record.GetProperty(p)->AsString();
    }
    return texts;
}

} // namespace TestSupport
