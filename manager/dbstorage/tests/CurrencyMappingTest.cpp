#include "manager/dbstorage/CurrencyMapping.h"
#include "manager/dbstorage/Gxdbstorage.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace CurrencyMappingTest {
namespace {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TCurrency;

constexpr std::uint16_t Base = TBasicDocumentData::ColumnId<"base_currency">();
constexpr std::uint16_t Recalc = TBasicDocumentData::ColumnId<"recalc_currency">();

// This system's table: the zloty, then AUD where the predecessor had EUR, and EUR further on.
const Dbstorage::TCurrencyIdsByIso TargetIds = {{"PLN", 1}, {"AUD", 2}, {"EUR", 11}, {"GBP", 12}};

class CurrencyMapping : public testing::Test
{
protected:
    void SetUp() override
    {
        Gxdataspace::RegisterDataModel();
        // The predecessor's table: ids 1 to 4.
        for (const auto& [iso, name] : {std::pair{"PLN", "złoty"}, {"EUR", "euro"}, {" gbp", "funt szterling"},
                                         {"XYZ", "waluta własna"}}) {
            Insert(TCurrency::TypeId, {{TCurrency::ColumnId<"iso">(), iso}, {TCurrency::ColumnId<"name_pl">(), name}});
        }
    }

    void AddDocument(const std::string& base, const std::string& recalc)
    {
        Insert(TBasicDocumentData::TypeId, {{Base, base}, {Recalc, recalc}});
    }

    // Each document's base and recalculation currency, "base/recalc".
    std::vector<std::string> Links() const
    {
        std::vector<std::string> links;
        const Dbstorage::TGlobalContainer& documents = *FStorage.FindContainer(TBasicDocumentData::TypeId);
        for (std::uint32_t i = 0; i < documents.GetCount(); ++i) {
            links.push_back(documents.GetObject(i)->FindProperty(Base)->AsString() + "/" +
                            documents.GetObject(i)->FindProperty(Recalc)->AsString());
        }
        return links;
    }

    Dbstorage::TDBStorage FStorage;

private:
    void Insert(std::uint32_t typeId, std::initializer_list<std::pair<std::uint16_t, std::string>> values)
    {
        std::unique_ptr<Datacore::TBasicDataObject> record = Datacore::CreateDataObject(typeId, true);
        for (const auto& [column, value] : values) {
            record->FindProperty(column)->SetAsString(value);
        }
        FStorage.FindContainer(typeId)->Insert(std::move(record));
    }
};

TEST_F(CurrencyMapping, LinksFollowTheIsoCode)
{
    AddDocument("2", "0");
    AddDocument("1", "2");
    AddDocument("3", "1");
    AddDocument("0", "0");
    Dbstorage::MapCurrenciesByIso(FStorage, TargetIds);
    EXPECT_EQ(Links(), (std::vector<std::string>{"11/0", "1/11", "12/1", "0/0"}));
}

TEST_F(CurrencyMapping, AnUnmatchedCurrencyIsNamedAndNothingChanges)
{
    struct TCase
    {
        const char* base;
        const char* recalc;
        const char* refusal;
    };
    const TCase cases[] = {
        {"4", "0",
         "Waluta \"XYZ\" (waluta własna) z importowanych danych nie występuje w tabeli walut. Import nie został "
         "wykonany."},
        {"1", "9",
         "Importowany dokument wskazuje walutę o identyfikatorze 9, której nie ma w tabeli walut archiwum. Import "
         "nie został wykonany."},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.refusal);
        FStorage.FindContainer(TBasicDocumentData::TypeId)->Clear();
        AddDocument("2", "2");
        AddDocument(test.base, test.recalc);
        try {
            Dbstorage::MapCurrenciesByIso(FStorage, TargetIds);
            ADD_FAILURE() << "not refused";
        } catch (const Velmocommons::Exception& refusal) {
            EXPECT_EQ(std::string(refusal.what()), test.refusal);
        }
        EXPECT_EQ(Links(), (std::vector<std::string>{"2/2", std::string(test.base) + "/" + test.recalc}));
    }
}

} // namespace
} // namespace CurrencyMappingTest
