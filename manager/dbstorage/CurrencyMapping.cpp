/*
 * Rewrites the currency links of the documents from the archive's ids to the target's. ForEachLink
 * finds the links, and TargetId takes each one from archive id to currency record to ISO code to
 * target id. The mapping walks the links twice, first to prove that each can be resolved and then
 * to change them. Both steps go through TRecordStore, so the same code serves containers in memory
 * and other stores.
 */
#include "manager/dbstorage/CurrencyMapping.h"

#include "manager/dbstorage/ContainerRecordStore.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"

#include <array>
#include <functional>

namespace Dbstorage {

namespace {

using Datacore::TObjectProperty;
using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TCurrency;

constexpr std::array<std::uint16_t, 2> CurrencyLinks = {TBasicDocumentData::ColumnId<"base_currency">(),
                                                        TBasicDocumentData::ColumnId<"recalc_currency">()};

std::string CurrencyText(const Datacore::TBasicDataObject& record, std::uint16_t column)
{
    const TObjectProperty* property = record.FindProperty(column);
    return property == nullptr ? std::string() : property->AsString();
}

// The target id of the archive's currency, or the refusal naming it.
std::uint32_t TargetId(TRecordStore& storage, const std::string& archiveId, const TCurrencyIdsByIso& targetIds)
{
    // This look-up runs inside ForEachRecord's visit, so a store must allow FindRecord while it is
    // walking its records.
    const Datacore::TBasicDataObject* currency =
        storage.FindRecord(TCurrency::TypeId, static_cast<std::uint32_t>(std::stoul(archiveId)));
    if (currency == nullptr) {
        throw Velmocommons::Exception("Importowany dokument wskazuje walutę o identyfikatorze " + archiveId +
                                      ", której nie ma w tabeli walut archiwum. Import nie został wykonany.");
    }
    // The code is brought to the form of the map's keys: " eur " is looked up as "EUR".
    const std::string iso =
        Velmocommons::AnsiUpperText(Velmocommons::AnsiTrimText(CurrencyText(*currency, TCurrency::ColumnId<"iso">())));
    const auto target = targetIds.find(iso);
    if (target == targetIds.end()) {
        throw Velmocommons::Exception("Waluta \"" + iso + "\" (" + CurrencyText(*currency, TCurrency::ColumnId<"name_pl">()) +
                                      ") z importowanych danych nie występuje w tabeli walut. Import nie został "
                                      "wykonany.");
    }
    return target->second;
}

// Each currency link of the documents, with what it holds; links of 0 (no currency) are left out.
void ForEachLink(TRecordStore& storage, const std::function<void(TObjectProperty&)>& visit)
{
    storage.ForEachRecord(TBasicDocumentData::TypeId, [&](Datacore::TBasicDataObject& document) {
        for (const std::uint16_t column : CurrencyLinks) {
            TObjectProperty* link = document.FindProperty(column);
            // A missing column and an empty text are passed over in the same way as "0".
            if (link != nullptr && !link->AsString().empty() && link->AsString() != "0") {
                visit(*link);
            }
        }
    });
}

} // namespace

void MapCurrenciesByIso(TRecordStore& storage, const TCurrencyIdsByIso& targetIds)
{
    // Every link is resolved before the first one changes.
    ForEachLink(storage, [&](TObjectProperty& link) { TargetId(storage, link.AsString(), targetIds); });
    // Each link may be mapped only once, because a new id looks just like an archive id. If the
    // archive's 2 is EUR and the target's EUR is 5, the link becomes 5; mapped again, it would be
    // taken for the archive's currency 5.
    ForEachLink(storage, [&](TObjectProperty& link) {
        link.SetAsString(std::to_string(TargetId(storage, link.AsString(), targetIds)));
    });
}

void MapCurrenciesByIso(TDBStorageCore& storage, const TCurrencyIdsByIso& targetIds)
{
    // The adapter is needed only during the call, since the changes land in the storage's own
    // records.
    TContainerRecordStore records(storage);
    MapCurrenciesByIso(records, targetIds);
}

} // namespace Dbstorage
