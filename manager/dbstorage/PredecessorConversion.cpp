#include "manager/dbstorage/PredecessorConversion.h"

#include "manager/dbstorage/DBStorageCore.h"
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

// The container when the step is due for it: its data version is older than the tag.
TGlobalContainer* DueContainer(TDBStorageCore& storage, std::uint32_t typeId, std::string_view tag)
{
    TGlobalContainer* container = storage.FindContainer(typeId);
    if (container == nullptr || Datacore::IsDataVersionAtLeast(tag, container->GetInformation().Tag)) {
        return nullptr;
    }
    return container;
}

// Makes a new record of the type, lets the caller fill it, and inserts it; its id.
std::uint32_t InsertNew(TDBStorageCore& storage, std::uint32_t typeId,
                        const std::function<void(TBasicDataObject&)>& fill)
{
    TGlobalContainer* container = storage.FindContainer(typeId);
    std::unique_ptr<TBasicDataObject> record = Datacore::CreateDataObject(typeId, true);
    if (container == nullptr || !record) {
        return 0;
    }
    fill(*record);
    TBasicDataObject& inserted = *record;
    container->Insert(std::move(record));
    return inserted.GetId();
}

// A link column holding 0 gets a new record of its own type.
struct TLinkStep
{
    std::uint32_t container;
    std::array<std::uint16_t, 3> columns;
    std::string_view tag;
    std::uint32_t newType;
    // Columns of the new record set to false; 0 ends the list.
    std::array<std::uint16_t, 2> falseColumns;
};

constexpr std::uint32_t ProductQuantityType = 30;
constexpr std::uint32_t ItemOptionsType = 119;

constexpr TLinkStep QuantitySteps[] = {
    {74, {1517, 1518, 1519}, StockTag, ProductQuantityType, {}},
    {76, {1566}, StockTag, ProductQuantityType, {}},
};

constexpr TLinkStep ItemOptionsSteps[] = {
    {27, {215}, PartiesTag, ItemOptionsType, {2667, 2668}},  {111, {2465}, PartiesTag, ItemOptionsType, {2667, 2668}},
    {37, {575}, PartiesTag, ItemOptionsType, {2667, 2668}},  {56, {1127}, PartiesTag, ItemOptionsType, {2667, 2668}},
    {40, {585}, PartiesTag, ItemOptionsType, {2667, 2668}},  {93, {2108}, PartiesTag, ItemOptionsType, {2667, 2668}},
};

void RunLinkStep(TDBStorageCore& storage, const TLinkStep& step)
{
    TGlobalContainer* container = DueContainer(storage, step.container, step.tag);
    if (container == nullptr) {
        return;
    }
    for (std::uint32_t i = 0; i < container->GetCount(); ++i) {
        TBasicDataObject& record = *container->GetObject(i);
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
            SetText(record, column, std::to_string(id));
        }
    }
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

constexpr TFlagStep LegacySteps[] = {
    {16, {453}, AccountsTag},
    {22, {1914}, AccountsTag},
};

void RunFlagStep(TDBStorageCore& storage, const TFlagStep& step)
{
    TGlobalContainer* container = DueContainer(storage, step.container, step.tag);
    if (container == nullptr) {
        return;
    }
    for (std::uint32_t i = 0; i < container->GetCount(); ++i) {
        for (const std::uint16_t column : step.columns) {
            if (column != 0) {
                SetText(*container->GetObject(i), column, "1");
            }
        }
    }
}

// A copy of the customer's name, address and NIP, inserted as a customer of its own; its id.
std::uint32_t InsertCustomerCopy(TDBStorageCore& storage, const TBasicDataObject& customer)
{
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
    std::uint32_t parentType = 0;
    std::uint32_t parentId = 0;
    std::uint32_t entity = 0;
};

void InsertThirdParty(TDBStorageCore& storage, const TThirdPartyValues& values)
{
    InsertNew(storage, ThirdPartyType, [&](TBasicDataObject& party) {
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
void ConvertActualRecipients(TDBStorageCore& storage)
{
    TGlobalContainer* recipients = DueContainer(storage, 92, PartiesTag);
    TGlobalContainer* customers = storage.FindContainer(CustomerType);
    if (recipients == nullptr || customers == nullptr) {
        return;
    }
    for (std::uint32_t i = 0; i < recipients->GetCount(); ++i) {
        const TBasicDataObject& recipient = *recipients->GetObject(i);
        const TBasicDataObject* customer = customers->GetObjectById(IdIn(recipient, 2083));
        if (customer == nullptr) {
            continue;
        }
        const std::uint32_t type = IdIn(recipient, 2084);
        TThirdPartyValues values;
        values.role = type == 1 ? "2" : type == 2 ? "6" : "";
        values.use = Text(recipient, 2085);
        values.parentType = CustomerType;
        values.parentId = IdIn(recipient, 2082);
        values.entity = InsertCustomerCopy(storage, *customer);
        InsertThirdParty(storage, values);
    }
}

// Each actual issuer becomes a third party of its document, "Inny wystawca".
void ConvertActualIssuers(TDBStorageCore& storage)
{
    TGlobalContainer* issuers = DueContainer(storage, 91, PartiesTag);
    TGlobalContainer* customers = storage.FindContainer(CustomerType);
    TGlobalContainer* documents = storage.FindContainer(DocumentHeaderType);
    if (issuers == nullptr || customers == nullptr || documents == nullptr) {
        return;
    }
    for (std::uint32_t i = 0; i < issuers->GetCount(); ++i) {
        const TBasicDataObject& issuer = *issuers->GetObject(i);
        const TBasicDataObject* customer = customers->GetObjectById(IdIn(issuer, 2063));
        const TBasicDataObject* document = documents->GetObjectById(IdIn(issuer, 2062));
        if (customer == nullptr || document == nullptr) {
            continue;
        }
        TThirdPartyValues values;
        values.role = "12";
        values.roleDescription = "Inny wystawca";
        values.use = Text(*document, 1814);
        values.parentType = DocumentHeaderType;
        values.parentId = IdIn(issuer, 2062);
        values.entity = InsertCustomerCopy(storage, *customer);
        InsertThirdParty(storage, values);
    }
}

} // namespace

void ConvertToCurrentModel(TDBStorageCore& storage)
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
    for (const TFlagStep& step : LegacySteps) {
        RunFlagStep(storage, step);
    }
}

} // namespace Dbstorage
