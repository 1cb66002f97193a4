#pragma once

// Archives of the predecessor's file database as its versions wrote them: the signature, the
// creation time, 8 reserved bytes, then one section per container the version holds (10-byte
// data-version tag, count, last id, records). Each record carries its id and only the properties
// that exist in the section's data version, in the data core's stream form.
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class TPredecessorArchive
{
public:
    // The section types in archive order, as the storage lists those the signature's version holds;
    // the sections carry the signature's own data version ("GX190ORV10" for "GX190ORV10_BCK").
    TPredecessorArchive(std::string signature, Velmocommons::TDateTime created, std::vector<std::uint32_t> sections);

    // The data-version tag that every section carries, for archives of mixed versions.
    void SetDataVersion(std::string tag) { FDataVersion = std::move(tag); }
    // A section's last id; by default its highest record id.
    void SetLastId(std::uint32_t typeId, std::uint32_t lastId) { FLastIds[typeId] = lastId; }
    // A record of one of the sections, with its id set.
    Datacore::TBasicDataObject& Add(std::unique_ptr<Datacore::TBasicDataObject> record);
    // A new flat record of the type with the id, added.
    Datacore::TBasicDataObject& Add(std::uint32_t typeId, std::uint32_t id);

    std::string Bytes() const;
    // The file, plain or as a zip file of one entry.
    void Save(const std::filesystem::path& path, bool zip) const;

private:
    std::string FSignature;
    Velmocommons::TDateTime FCreated;
    std::vector<std::uint32_t> FSections;
    std::string FDataVersion;
    std::map<std::uint32_t, std::uint32_t> FLastIds;
    std::map<std::uint32_t, std::vector<std::unique_ptr<Datacore::TBasicDataObject>>> FRecords;
};

// A record's stream form in the data version: its id, then the properties that version holds.
void WriteRecord(Datacore::TStreamWriter& stream, const Datacore::TBasicDataObject& record, const std::string& tag);

// The properties of a record as text, by column, for comparisons.
std::map<std::uint16_t, std::string> PropertyTexts(const Datacore::TBasicDataObject& record);

} // namespace TestSupport
