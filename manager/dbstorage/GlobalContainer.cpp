/*
 * Holds the records of one type in memory and moves them to and from a binary stream, a file or
 * CSV text. FObjects owns the records, while the id index and the column indices hold plain
 * pointers to them, so adding and removing must keep them all in step. ReadFromStream asks the
 * owner about the version, ReadHeader checks the header and empties the container, then
 * ReadObjects makes each record and passes it to AppendRead or the sink. FLastId limits the ids
 * read and gives Insert its next one. AddIndex does not enter records already held, so indices
 * must be added before records arrive.
 */
#include "manager/dbstorage/GlobalContainer.h"

#include "manager/dbstorage/ArchiveFile.h"
#include "manager/dbstorage/DBStorageCore.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/text/StrConv.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace Dbstorage {

namespace {

// The key of an indexed column: its unsigned 32-bit value; none for a value of another kind.
std::optional<std::uint32_t> IndexKeyOf(const Datacore::TObjectProperty& property)
{
    const Datacore::TPropertyValue value = property.GetPropertyValue();
    const auto* number = std::get_if<std::int64_t>(&value);
    // Values out of range give no key rather than a wrapped one: -1 and 4294967296 are skipped,
    // while 4294967295 still passes here.
    if (number == nullptr || *number < 0 || *number > std::int64_t{UINT32_MAX}) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*number);
}

// Splits at line feeds and drops one carriage return before each. Blank lines stay, but a final
// line feed adds no line: the text a, CR LF, CR LF, b, LF gives three lines, which are a, an empty
// one and b.
std::vector<std::string> LinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::unique_ptr<Datacore::TBasicDataObject> CreateRecord(std::uint32_t typeId)
{
    std::unique_ptr<Datacore::TBasicDataObject> record = Datacore::CreateDataObject(typeId, true);
    if (!record) {
        // The abstract levels of the documents have no class: such a record cannot be walked.
        TGlobalContainer::RaiseCorrupted();
    }
    return record;
}

} // namespace

TGlobalContainer::TGlobalContainer(std::uint32_t typeId, TDBStorageCore* owner, std::string sinceVersion)
    : FOwner(owner), FTypeId(typeId), FSinceVersion(std::move(sinceVersion))
{
}

TGlobalContainer::~TGlobalContainer() = default;

void TGlobalContainer::SetDirectory(bool hasDirectory, std::uint32_t directoryTypeId)
{
    FHasDirectory = hasDirectory;
    FDirectoryTypeId = directoryTypeId;
}

void TGlobalContainer::RaiseCorrupted()
{
    throw Velmoserver::ECorruptedStorage();
}

// The last id is stored beside the count because the two part once records are deleted: ids 1 to 5
// with 2 removed give count 4 and last id 5.
void TGlobalContainer::WriteHeader(Datacore::TStreamWriter& stream) const
{
    stream.WriteBytes(FOwner->DataVersionTag());
    stream.WriteInt<std::uint32_t>(GetCount());
    stream.WriteInt<std::uint32_t>(FLastId);
}

void TGlobalContainer::WriteObjects(Datacore::TStreamWriter& stream) const
{
    // Only the properties of the tag written in the header, or a reader of that tag loses its step.
    const std::string& tag = FOwner->DataVersionTag();
    for (const auto& record : FObjects) {
        stream.WriteInt<std::uint32_t>(record->GetId());
        for (int i = 0; i < record->GetPropertyCount(); ++i) {
            if (record->GetProperty(i)->ExistsInDataVersion(tag)) {
                record->GetProperty(i)->WriteToStream(stream);
            }
        }
    }
}

void TGlobalContainer::WriteToStream(Datacore::TStreamWriter& stream) const
{
    WriteHeader(stream);
    WriteObjects(stream);
}

void TGlobalContainer::ReadFromStream(Datacore::TStreamReader& stream, std::string_view version,
                                      TRecordBudget* budget, const TRecordSink* sink)
{
    if (FOwner->IsContainerInVersion(FSinceVersion, version) && ReadHeader(stream, FInformation, budget)) {
        ReadObjects(stream, FInformation, sink);
    }
}

bool TGlobalContainer::ReadHeader(Datacore::TStreamReader& stream, TContainerInformation& information,
                                  TRecordBudget* budget)
{
    if (stream.Position() == 0 && stream.Remaining() == 0) {
        return false;
    }
    if (stream.Remaining() < HeaderSize) {
        RaiseCorrupted();
    }
    const std::string tag(stream.ReadBytes(TagSize));
    if (!Datacore::IsKnownDataVersion(tag)) {
        RaiseCorrupted();
    }
    // The old records go only after the size and tag checks, so those refusals keep them; a
    // refusal further down leaves the container emptied.
    Clear();
    // With 41 bytes left after the header, 41 / 4 = 10, so a count of 11 is refused.
    const auto count = stream.ReadInt<std::uint32_t>();
    FLastId = stream.ReadInt<std::uint32_t>();
    // Every record holds at least its 4-byte id, so a count beyond the bytes left is a lie.
    if (FLastId > MaxIndexKey || count > stream.Remaining() / 4) {
        RaiseCorrupted();
    }
    if (budget != nullptr) {
        if (count > budget->Left) {
            throw ArchiveLimitError("ERROR_ARCHIVE_TOO_MANY_RECORDS", budget->Limit);
        }
        // One budget can serve several containers: with a Limit of 1000, a first count of 600
        // leaves 400, and a next count of 500 is then refused.
        budget->Left -= count;
    }
    information = {tag, count, FLastId};
    // The id index grows with the records read, never from the header's word alone.
    return true;
}

void TGlobalContainer::ReadObjects(Datacore::TStreamReader& stream, const TContainerInformation& information,
                                   const TRecordSink* sink)
{
    for (std::uint32_t i = 0; i < information.Count; ++i) {
        std::unique_ptr<Datacore::TBasicDataObject> record = CreateRecord(FTypeId);
        try {
            // The tag from the header, not the owner's own, decides which properties the bytes
            // hold; with no record length, one wrong step would misread all that follows.
            record->LoadFromStream(stream, information.Tag);
        } catch (const Datacore::EStreamError&) {
            RaiseCorrupted();
        }
        // Ids start at 1, and an id above FLastId could be handed out a second time by a later
        // Insert.
        if (record->GetId() == 0 || record->GetId() > FLastId) {
            RaiseCorrupted();
        }
        if (sink == nullptr) {
            AppendRead(std::move(record));
        } else {
            // With a sink the indices are not filled and so cannot refuse a key themselves; the
            // limit is checked here instead.
            CheckIndexKeys(*record);
            (*sink)(std::move(record));
        }
    }
}

void TGlobalContainer::CheckIndexKeys(const Datacore::TBasicDataObject& record) const
{
    for (const auto& index : FIndices) {
        for (int i = 0; i < record.GetPropertyCount(); ++i) {
            const Datacore::TObjectProperty& property = *record.GetProperty(i);
            if (property.GetColumnId() != index->GetKeyColumn()) {
                continue;
            }
            if (const std::optional<std::uint32_t> key = IndexKeyOf(property); key && *key > MaxIndexKey) {
                RaiseCorrupted();
            }
        }
    }
}

void TGlobalContainer::AppendRead(std::unique_ptr<Datacore::TBasicDataObject> record)
{
    // The record is stored first, as the indices keep its address. FObjects may grow later, but
    // that moves the owning pointers and not the records.
    Datacore::TBasicDataObject& added = *FObjects.emplace_back(std::move(record));
    try {
        FIdIndex.Set(added.GetId(), &added);
        IndexObject(added);
    } catch (const std::exception&) {
        RaiseCorrupted();
    }
}

void TGlobalContainer::SaveToFile(const std::filesystem::path& folder) const
{
    // The whole content is built in memory before the file is opened with trunc, so an exception
    // while writing the records leaves the old file untouched.
    std::string bytes;
    Datacore::TStreamWriter stream(bytes);
    WriteToStream(stream);
    std::ofstream file(folder / FFileName, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        throw Velmocommons::EFileError("Nie można zapisać pliku " + (folder / FFileName).string() + ".");
    }
}

void TGlobalContainer::LoadFromFile(const std::filesystem::path& folder)
{
    std::ifstream file(folder / FFileName, std::ios::binary);
    if (!file) {
        return;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Datacore::TStreamReader stream(bytes);
    ReadFromStream(stream, "");
}

void TGlobalContainer::LoadFromResource(std::string_view bytes, bool assignNewIds)
{
    if (bytes.size() < 3) {
        return;
    }
    Clear();
    FLastId = 0;
    const std::vector<std::string> lines = LinesOf(bytes.substr(3));
    std::vector<std::string> values;
    // The loop has no step of its own: CSVDecodeValues moves line past what it decoded.
    for (std::size_t line = 0; line < lines.size();) {
        Velmocommons::CSVDecodeValues(lines, line, values, ',');
        if (values.empty()) {
            continue;
        }
        std::unique_ptr<Datacore::TBasicDataObject> record = CreateRecord(FTypeId);
        // For the values 7, Abc, 5 the record gets id 7, and its properties 0 and 1 become Abc and
        // 5; with new ids, properties 0 to 2 become 7, Abc and 5.
        const std::size_t first = assignNewIds ? 0 : 1;
        if (!assignNewIds) {
            record->SetId(static_cast<std::uint32_t>(std::stoul(values[0])));
        }
        for (std::size_t i = first; i < values.size() && static_cast<int>(i - first) < record->GetPropertyCount();
             ++i) {
            record->GetProperty(static_cast<int>(i - first))->SetAsUtf8(values[i]);
        }
        if (assignNewIds) {
            Insert(std::move(record));
        } else {
            // Ids may come in any order: 5 and then 3 leaves FLastId at 5, so the next Insert
            // gives 6.
            FLastId = std::max(FLastId, record->GetId());
            AppendRead(std::move(record));
        }
    }
}

void TGlobalContainer::Insert(std::unique_ptr<Datacore::TBasicDataObject> record)
{
    if (!record || record->GetTypeId() != FTypeId) {
        return;
    }
    const std::uint32_t id = GetNextId();
    FIdIndex.Set(id, record.get());
    FLastId = id;
    record->SetId(id);
    IndexObject(*record);
    FObjects.push_back(std::move(record));
}

// FLastId is left alone, so the id of a deleted record is not given to the next one inserted.
void TGlobalContainer::RemoveRecordAt(std::size_t position)
{
    Datacore::TBasicDataObject& record = *FObjects[position];
    // Data read may repeat an id; the entry goes only if it points to this record, not to another
    // with the same id.
    if (FIdIndex.Get(record.GetId()) == &record) {
        FIdIndex.Remove(record.GetId());
    }
    // Must precede the erase, which destroys the record whose values name the entries to remove.
    UnindexObject(record);
    FObjects.erase(FObjects.begin() + static_cast<std::ptrdiff_t>(position));
}

void TGlobalContainer::DeleteAt(std::uint32_t position)
{
    if (position < FObjects.size()) {
        RemoveRecordAt(position);
    }
}

void TGlobalContainer::Delete(Datacore::TBasicDataObject* record)
{
    for (std::size_t position = 0; position < FObjects.size(); ++position) {
        if (FObjects[position].get() == record) {
            RemoveRecordAt(position);
            return;
        }
    }
}

// Keeps the indexed columns and FLastId; ReadHeader and LoadFromResource set that counter
// themselves.
void TGlobalContainer::Clear()
{
    FObjects.clear();
    FIdIndex.Clear();
    for (const auto& index : FIndices) {
        index->Clear();
    }
}

void TGlobalContainer::AddIndex(std::int32_t columnId)
{
    if (FindIndex(columnId) == nullptr) {
        FIndices.push_back(std::make_unique<TDataObjectsMultiIndex>(columnId));
    }
}

TDataObjectsMultiIndex* TGlobalContainer::FindIndex(std::int32_t columnId) const
{
    for (const auto& index : FIndices) {
        if (index->GetKeyColumn() == columnId) {
            return index.get();
        }
    }
    return nullptr;
}

void TGlobalContainer::IndexObject(Datacore::TBasicDataObject& record)
{
    for (const auto& index : FIndices) {
        for (int i = 0; i < record.GetPropertyCount(); ++i) {
            const Datacore::TObjectProperty& property = *record.GetProperty(i);
            if (property.GetColumnId() == index->GetKeyColumn()) {
                if (const std::optional<std::uint32_t> key = IndexKeyOf(property)) {
                    index->Add(*key, &record);
                }
            }
        }
    }
}

// Removes by the value now in the record: if it was indexed under 5 and has since become 8, the
// entry under 5 stays and would point to a freed record after a deletion.
void TGlobalContainer::UnindexObject(Datacore::TBasicDataObject& record)
{
    for (const auto& index : FIndices) {
        for (int i = 0; i < record.GetPropertyCount(); ++i) {
            const Datacore::TObjectProperty& property = *record.GetProperty(i);
            if (property.GetColumnId() == index->GetKeyColumn()) {
                if (const std::optional<std::uint32_t> key = IndexKeyOf(property)) {
                    index->Remove(*key, &record);
                }
            }
        }
    }
}

} // namespace Dbstorage
