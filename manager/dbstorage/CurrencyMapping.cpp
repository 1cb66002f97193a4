#include "manager/dbstorage/CurrencyMapping.h"

#include "manager/dbstorage/DBStorageCore.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"

#include <array>
#include <utility>
#include <vector>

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
std::uint32_t TargetId(const TGlobalContainer* currencies, const std::string& archiveId,
                       const TCurrencyIdsByIso& targetIds)
{
    const Datacore::TBasicDataObject* currency =
        currencies == nullptr ? nullptr : currencies->GetObjectById(static_cast<std::uint32_t>(std::stoul(archiveId)));
    if (currency == nullptr) {
        throw Velmocommons::Exception("Importowany dokument wskazuje walutę o identyfikatorze " + archiveId +
                                      ", której nie ma w tabeli walut archiwum. Import nie został wykonany.");
    }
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

} // namespace

void MapCurrenciesByIso(TDBStorageCore& storage, const TCurrencyIdsByIso& targetIds)
{
    TGlobalContainer* documents = storage.FindContainer(TBasicDocumentData::TypeId);
    if (documents == nullptr) {
        return;
    }
    const TGlobalContainer* currencies = storage.FindContainer(TCurrency::TypeId);
    // Every link is resolved before the first one changes.
    std::vector<std::pair<TObjectProperty*, std::uint32_t>> changes;
    for (std::uint32_t i = 0; i < documents->GetCount(); ++i) {
        for (const std::uint16_t column : CurrencyLinks) {
            TObjectProperty* link = documents->GetObject(i)->FindProperty(column);
            if (link == nullptr || link->AsString().empty() || link->AsString() == "0") {
                continue;
            }
            changes.emplace_back(link, TargetId(currencies, link->AsString(), targetIds));
        }
    }
    for (const auto& [link, id] : changes) {
        link->SetAsString(std::to_string(id));
    }
}

} // namespace Dbstorage
