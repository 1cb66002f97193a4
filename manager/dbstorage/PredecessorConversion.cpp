/*
 * Brings old records up to date by walking a TRecordStore with table rows and two hand-written
 * conversions. Each step first asks IsDue about the type it walks, then changes the records inside
 * the visit. New records go through InsertNew, and the id it returns is written into whatever
 * links to them. The order matters at the end, where the last flags also reach the customers that
 * the recipient and issuer steps add.
 */
#include "manager/dbstorage/PredecessorConversion.h"

#include "manager/dbstorage/ContainerRecordStore.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Dbstorage {

namespace {

using Datacore::TBasicDataObject;

// A step runs while the type's version is below its tag: records at GX400ORV25 skip the first two
// and still take the GX410ORV26 steps.
constexpr std::string_view StockTag = "GX340ORV19";
constexpr std::string_view PartiesTag = "GX400ORV25";
constexpr std::string_view AccountsTag = "GX410ORV26";

constexpr std::uint32_t CustomerType = 16;
constexpr std::uint32_t DocumentHeaderType = 20;
constexpr std::uint32_t ThirdPartyType = 116;

// The customer columns a party's copy carries.
constexpr std::array<std::uint16_t, 3> CustomerCopyColumns = {422, 423, 424};

std::string Text(const TBasicDataObject& object, std::uint16_t column)
{
    const Datacore::TObjectProperty* property = object.FindProperty(column);
    return property == nullptr ? std::string() : property->AsString();
}

// A missing column, empty text and text that std::stoul rejects all read as 0, the value
// RunLinkStep takes for a link still to be made.
std::uint32_t IdIn(const TBasicDataObject& object, std::uint16_t column)
{
    const std::string text = Text(object, column);
    try {
        return text.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(text));
    } catch (const std::exception&) {
        return 0;
    }
}

void SetText(TBasicDataObject& object, std::uint16_t column, const std::string& text)
{
    if (Datacore::TObjectProperty* property = object.FindProperty(column)) {
        property->SetAsString(text);
    }
}

// Whether the step is due for the type's records: their data version is older than the tag.
bool IsDue(const TRecordStore& storage, std::uint32_t typeId, std::string_view tag)
{
    return storage.HasType(typeId) && !Datacore::IsDataVersionAtLeast(tag, storage.DataVersion(typeId));
}

// Makes a new record of the type, lets the caller fill it, and inserts it; its id.
std::uint32_t InsertNew(TRecordStore& storage, std::uint32_t typeId,
                        const std::function<void(TBasicDataObject&)>& fill)
{
    std::unique_ptr<TBasicDataObject> record = Datacore::CreateDataObject(typeId, true);
    // 0 reports that nothing was inserted, and fill is then not called.
    if (!storage.HasType(typeId) || !record) {
        return 0;
    }
    // Filled before the insert, which takes the record over; a store that writes it out at once
    // would miss later changes.
    fill(*record);
    return storage.InsertRecord(std::move(record));
}

// A link column holding 0 gets a new record of its own type.
struct TLinkStep
{
    std::uint32_t container;
    // Places a row leaves out are 0 and are skipped by RunLinkStep.
    std::array<std::uint16_t, 3> columns;
    std::string_view tag;
    std::uint32_t newType;
    // Columns of the new record set to false; 0 ends the list.
    std::array<std::uint16_t, 2> falseColumns;
};

constexpr std::uint32_t ProductQuantityType = 30;
constexpr std::uint32_t ItemOptionsType = 119;

// Each empty link gets a record of its own: with 1517 and 1519 at 0 and 1518 at 5, a record of 74
// gains two new ones and keeps the 5.
constexpr TLinkStep QuantitySteps[] = {
    {74, {1517, 1518, 1519}, StockTag, ProductQuantityType, {}},
    {76, {1566}, StockTag, ProductQuantityType, {}},
};

constexpr TLinkStep ItemOptionsSteps[] = {
    {27, {215}, PartiesTag, ItemOptionsType, {2667, 2668}},  {111, {2465}, PartiesTag, ItemOptionsType, {2667, 2668}},
    {37, {575}, PartiesTag, ItemOptionsType, {2667, 2668}},  {56, {1127}, PartiesTag, ItemOptionsType, {2667, 2668}},
    {40, {585}, PartiesTag, ItemOptionsType, {2667, 2668}},  {93, {2108}, PartiesTag, ItemOptionsType, {2667, 2668}},
};

// In both tables the new type differs from the walked one, so the inserts do not lengthen the walk
// they happen in.
void RunLinkStep(TRecordStore& storage, const TLinkStep& step)
{
    if (!IsDue(storage, step.container, step.tag)) {
        return;
    }
    storage.ForEachRecord(step.container, [&](TBasicDataObject& record) {
        for (const std::uint16_t column : step.columns) {
            if (column == 0 || record.FindProperty(column) == nullptr || IdIn(record, column) != 0) {
                continue;
            }
            const std::uint32_t id = InsertNew(storage, step.newType, [&](TBasicDataObject& made) {
                for (const std::uint16_t flag : step.falseColumns) {
                    if (flag != 0) {
                        SetText(made, flag, "0");
                    }
                }
            });
            // The id exists only after the insert; if that gave 0, the link still reads as 0.
            SetText(record, column, std::to_string(id));
        }
    });
}

// Columns set to true in every record, in order.
struct TFlagStep
{
    std::uint32_t container;
    std::array<std::uint16_t, 2> columns;
    std::string_view tag;
};

constexpr TFlagStep LayoutSteps[] = {
    {57, {1150}, PartiesTag},
    {22, {1890, 1889}, PartiesTag},
};

// Type 22 is in both flag tables under different tags: at GX400ORV25 it gets 1914 alone, before
// that 1890, 1889 and 1914.
constexpr TFlagStep LegacySteps[] = {
    {16, {453}, AccountsTag},
    {22, {1914}, AccountsTag},
};

// Overwrites whatever the column held, unlike the link step, which spares a value that is set.
void RunFlagStep(TRecordStore& storage, const TFlagStep& step)
{
    if (!IsDue(storage, step.container, step.tag)) {
        return;
    }
    storage.ForEachRecord(step.container, [&](TBasicDataObject& record) {
        for (const std::uint16_t column : step.columns) {
            if (column != 0) {
                SetText(record, column, "1");
            }
        }
    });
}

// A copy of the customer's name, address and NIP, inserted as a customer of its own; its id.
std::uint32_t InsertCustomerCopy(TRecordStore& storage, const TBasicDataObject& customer)
{
    // The other columns stay as the factory made them. No look-up happens in here, so a customer
    // that came from FindRecord remains valid while it is copied.
    return InsertNew(storage, CustomerType, [&](TBasicDataObject& copy) {
        for (const std::uint16_t column : CustomerCopyColumns) {
            SetText(copy, column, Text(customer, column));
        }
    });
}

struct TThirdPartyValues
{
    std::string role;
    std::string roleDescription;
    std::string use;
    // Type and id together name the record the party belongs to; entity is the id of the customer
    // copy.
    std::uint32_t parentType = 0;
    std::uint32_t parentId = 0;
    std::uint32_t entity = 0;
};

void InsertThirdParty(TRecordStore& storage, const TThirdPartyValues& values)
{
    InsertNew(storage, ThirdPartyType, [&](TBasicDataObject& party) {
        // An empty role or description leaves its column as the new record had it.
        if (!values.role.empty()) {
            SetText(party, 2602, values.role);
        }
        if (!values.roleDescription.empty()) {
            SetText(party, 2604, values.roleDescription);
        }
        SetText(party, 2603, values.use);
        SetText(party, 2609, values.use);
        SetText(party, 2608, std::to_string(values.parentType));
        SetText(party, 2607, std::to_string(values.parentId));
        SetText(party, 2606, std::to_string(values.entity));
    });
}

// Each actual recipient becomes a third party of its customer, with a copy of the recipient.
void ConvertActualRecipients(TRecordStore& storage)
{
    if (!IsDue(storage, 92, PartiesTag) || !storage.HasType(CustomerType)) {
        return;
    }
    storage.ForEachRecord(92, [&](const TBasicDataObject& recipient) {
        // 2083 names the customer to copy, 2082 the one the party is attached to: with 2083 at 9
        // and 2082 at 5, a copy of 9 becomes a party of 5.
        const TBasicDataObject* customer = storage.FindRecord(CustomerType, IdIn(recipient, 2083));
        if (customer == nullptr) {
            return;
        }
        const std::uint32_t type = IdIn(recipient, 2084);
        TThirdPartyValues values;
        // A type other than 1 or 2 leaves the role empty, and InsertThirdParty then does not write
        // 2602.
        values.role = type == 1 ? "2" : type == 2 ? "6" : "";
        values.use = Text(recipient, 2085);
        values.parentType = CustomerType;
        values.parentId = IdIn(recipient, 2082);
        values.entity = InsertCustomerCopy(storage, *customer);
        InsertThirdParty(storage, values);
    });
}

// Each actual issuer becomes a third party of its document, "Inny wystawca".
void ConvertActualIssuers(TRecordStore& storage)
{
    if (!IsDue(storage, 91, PartiesTag) || !storage.HasType(CustomerType) || !storage.HasType(DocumentHeaderType)) {
        return;
    }
    storage.ForEachRecord(91, [&](const TBasicDataObject& issuer) {
        const TBasicDataObject* customer = storage.FindRecord(CustomerType, IdIn(issuer, 2063));
        // Both pointers can be held together because a look-up ends only the earlier result of its
        // own type.
        const TBasicDataObject* document = storage.FindRecord(DocumentHeaderType, IdIn(issuer, 2062));
        if (customer == nullptr || document == nullptr) {
            return;
        }
        TThirdPartyValues values;
        values.role = "12";
        values.roleDescription = "Inny wystawca";
        values.use = Text(*document, 1814);
        values.parentType = DocumentHeaderType;
        values.parentId = IdIn(issuer, 2062);
        values.entity = InsertCustomerCopy(storage, *customer);
        InsertThirdParty(storage, values);
    });
}

} // namespace

void ConvertToCurrentModel(TDBStorageCore& storage)
{
    TContainerRecordStore records(storage);
    ConvertToCurrentModel(records);
}

void ConvertToCurrentModel(TRecordStore& storage)
{
    for (const TLinkStep& step : QuantitySteps) {
        RunLinkStep(storage, step);
    }
    for (const TFlagStep& step : LayoutSteps) {
        RunFlagStep(storage, step);
    }
    for (const TLinkStep& step : ItemOptionsSteps) {
        RunLinkStep(storage, step);
    }
    ConvertActualRecipients(storage);
    ConvertActualIssuers(storage);
    // Last, so that the customer copies made above get 453 too when type 16 is due; inserts do not
    // change the version the archive gave the type.
    for (const TFlagStep& step : LegacySteps) {
        RunFlagStep(storage, step);
    }
}

} // namespace Dbstorage
