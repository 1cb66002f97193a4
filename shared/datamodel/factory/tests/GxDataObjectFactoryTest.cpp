#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "BusinessTypes.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/dictionaries/InterestRatesList.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/ActualIssuer.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/datamodel/receipts/ReceiptData.h"
#include "shared/datamodel/sales/RegularInvoiceData.h"
#include "shared/datamodel/salesregister/SalesRegister.h"
#include "shared/datamodel/system/SystemSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/datamodel/warehouse/Stock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

using namespace Gxdataspace;
using Datacore::TBasicDataObject;

namespace {

// The class name of an object's dynamic type, without its namespace.
std::string ClassName(const TBasicDataObject& object)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : typeid(object).name();
    std::free(demangled);
    return name.substr(name.rfind(':') + 1);
}

class GxDataObjectFactoryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

// The parts a light object keeps: the documents that always have their header, inventory data or
// data level, the sales register its records list.
int LightParts(unsigned typeId)
{
    switch (typeId) {
    case TInventoryDocument::TypeId: // inventory data
    case TGoodsDispatchedNote::TypeId:
    case TOrder::TypeId: // header
    case TSalesRegister::TypeId: // records list
    case TAccountingNote::TypeId: // data level
        return 1;
    case TGoodsReceivedNote::TypeId: // header and inventory data
    case TInventoryInsertion::TypeId: // product and quantity
    case TInterestNote::TypeId: // header and vindication data
        return 2;
    case TCrtInvoice::TypeId: // a correcting invoice's header, invoice and corrected-invoice levels
        return 3;
    default:
        return 0;
    }
}

TEST_F(GxDataObjectFactoryTest, CreatesEveryBusinessType)
{
    // RegisterDataModel made it the program's: the data core creates business types through it.
    const std::unique_ptr<TBasicDataObject> first =
        Datacore::CreateDataObject(GxdataspaceTest::BusinessTypes[0].typeId, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ClassName(*first), GxdataspaceTest::BusinessTypes[0].className);
    for (const GxdataspaceTest::TBusinessType& type : GxdataspaceTest::BusinessTypes) {
        SCOPED_TRACE(type.typeId);
        for (const bool light : {false, true}) {
            const std::unique_ptr<TBasicDataObject> object =
                DataObjectFactory().CreateObject(type.typeId, light);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(ClassName(*object), type.className);
            EXPECT_EQ(object->GetTypeId(), type.typeId);
            EXPECT_EQ(object->GetOwner(), nullptr);
            EXPECT_EQ(object->GetLinkColumn(), 0);
            // The settings row and the single stock exist once, as row 1.
            const bool single = type.typeId == Datacore::TSystemSettingsBase::TypeId || type.typeId == TStock::TypeId;
            EXPECT_EQ(object->GetId(), single ? 1u : 0u);
            EXPECT_FALSE(object->IsReferential());
            // A light object has its properties but no owned parts, apart from the ones it always has.
            if (light) {
                EXPECT_EQ(object->GetSubObjectCount(), LightParts(type.typeId));
            }
            // An inventory insertion is a row without columns of its own, the own data levels of
            // the VAT invoice and of the receipt hold only their rows and the sales register only
            // its records.
            const bool columnless = type.typeId == TInventoryInsertion::TypeId || type.typeId == TRegularInvoiceData::TypeId ||
                                    type.typeId == TReceiptData::TypeId || type.typeId == TSalesRegister::TypeId;
            EXPECT_EQ(object->GetPropertyCount() > 0, !columnless);
        }
        // The data core reaches the same classes.
        EXPECT_NE(Datacore::CreateDataObject(type.typeId, false), nullptr);
    }
}

// Each list of every business tree, down to its items' own lists, makes new items of the class the
// factory makes for its type id, whether it asks the factory or makes them itself.
TEST_F(GxDataObjectFactoryTest, ListsMakeTheFactorysClassOfTheirItems)
{
    std::set<std::string> checked;
    const auto checkLists = [&](const auto& self, TBasicDataObject& object) -> void {
        for (int i = 0; i < object.GetSubObjectCount(); ++i) {
            TBasicDataObject& sub = *object.GetSubObject(i);
            auto* list = dynamic_cast<Datacore::TBasicObjectList*>(&sub);
            if (list == nullptr) {
                self(self, sub);
                continue;
            }
            if (list->IsMixed() || !checked.insert(ClassName(*list)).second)
                continue;
            SCOPED_TRACE(ClassName(*list));
            const std::unique_ptr<TBasicDataObject> expected =
                Datacore::CreateDataObject(list->GetTypeId(), false);
            ASSERT_NE(expected, nullptr);
            list->AddNew();
            ASSERT_EQ(list->GetItemCount(), 1);
            TBasicDataObject& item = *list->Datacore::TBasicObjectList::GetItem(0);
            EXPECT_EQ(ClassName(item), ClassName(*expected));
            EXPECT_EQ(item.GetSubObjectCount(), expected->GetSubObjectCount());
            EXPECT_EQ(item.GetPropertyCount(), expected->GetPropertyCount());
            EXPECT_EQ(item.GetOwner(), list);
            self(self, item);
        }
    };
    for (const GxdataspaceTest::TBusinessType& type : GxdataspaceTest::BusinessTypes) {
        SCOPED_TRACE(type.typeId);
        const std::unique_ptr<TBasicDataObject> object = Datacore::CreateDataObject(type.typeId, false);
        ASSERT_NE(object, nullptr);
        checkLists(checkLists, *object);
    }
    // The invoice's rows, the product's lists and the customer's are among them.
    for (const std::string list :
         {"TRegularInvoiceRecordsList", "TTranslatedValuesList", "TBankAccountsList"})
        EXPECT_TRUE(checked.contains(list)) << list;
}

TEST_F(GxDataObjectFactoryTest, RefusesEveryOtherTypeId)
{
    std::set<unsigned> known;
    for (const GxdataspaceTest::TBusinessType& type : GxdataspaceTest::BusinessTypes)
        known.insert(type.typeId);
    for (unsigned typeId = 0; typeId <= 130; ++typeId)
        if (!known.contains(typeId)) {
            EXPECT_EQ(DataObjectFactory().CreateObject(typeId, false), nullptr) << typeId;
        }
    for (const unsigned typeId : {1000u, 65535u, 65536u, 4294967295u})
        EXPECT_EQ(DataObjectFactory().CreateObject(typeId, false), nullptr) << typeId;
    // The data core's own types come from its part of the factory.
    const std::unique_ptr<TBasicDataObject> history = Datacore::CreateDataObject(2, false);
    ASSERT_NE(history, nullptr);
    EXPECT_NE(dynamic_cast<Datacore::TSystemObjectHistory*>(history.get()), nullptr);
}

TEST_F(GxDataObjectFactoryTest, LightFlagLeavesOutOwnedParts)
{
    const auto whole = DataObjectFactory().CreateObject(TCustomer::TypeId, false);
    const auto& customer = dynamic_cast<const TCustomer&>(*whole);
    ASSERT_NE(customer.GetActualRecipients(), nullptr);
    ASSERT_NE(customer.GetCustomFields(), nullptr);
    ASSERT_NE(customer.GetThirdParties(), nullptr);
    ASSERT_NE(customer.GetBankAccounts(), nullptr);
    EXPECT_EQ(customer.GetSubObjectCount(), 4);
    EXPECT_EQ(customer.GetActualRecipients()->GetLinkColumn(), 2082);
    EXPECT_EQ(customer.GetCustomFields()->GetParentTypeColumn(), 2506u);
    EXPECT_EQ(customer.GetThirdParties()->GetLinkColumn(), 2607);
    EXPECT_EQ(customer.GetBankAccounts()->GetParentTypeColumn(), 2821u);
    EXPECT_EQ(customer.GetBankAccounts()->GetQuery().GetQueryId(), 130u);

    const auto light = DataObjectFactory().CreateObject(TCustomer::TypeId, true);
    const auto& lightCustomer = dynamic_cast<const TCustomer&>(*light);
    EXPECT_EQ(lightCustomer.GetActualRecipients(), nullptr);
    EXPECT_EQ(lightCustomer.GetCustomFields(), nullptr);
    EXPECT_EQ(lightCustomer.GetThirdParties(), nullptr);
    EXPECT_EQ(lightCustomer.GetBankAccounts(), nullptr);

    const auto product = DataObjectFactory().CreateObject(TProduct::TypeId, true);
    EXPECT_EQ(dynamic_cast<const TProduct&>(*product).GetTranslatedValues(), nullptr);
    const auto issuer = DataObjectFactory().CreateObject(TActualIssuer::TypeId, false);
    ASSERT_NE(dynamic_cast<const TActualIssuer&>(*issuer).GetParty(), nullptr);
    EXPECT_EQ(dynamic_cast<const TActualIssuer&>(*issuer).GetParty()->GetLinkColumn(), 2063);
    const auto priceList = DataObjectFactory().CreateObject(TPriceList::TypeId, false);
    EXPECT_EQ(dynamic_cast<const TPriceList&>(*priceList).GetItems()->GetLinkColumn(), 2317);
}

TEST_F(GxDataObjectFactoryTest, SystemObjectsExtendTheCoreOnes)
{
    const auto user = DataObjectFactory().CreateObject(1, false);
    const auto& systemUser = dynamic_cast<const TSystemUser&>(*user);
    EXPECT_EQ(systemUser.privileges.GetValue(), 2u);
    EXPECT_EQ(systemUser.Prop<"actions">().GetValue(), 2u);
    EXPECT_EQ(systemUser.Prop<"departments">().GetValue(), 63u);
    EXPECT_EQ(systemUser.Prop<"custom_settings_scope">().GetValue(), 7999u);
    EXPECT_FALSE(systemUser.Prop<"provide_objects_history">().GetValue());
    // The core's columns come first, then the business ones.
    EXPECT_EQ(systemUser.GetProperty(0)->GetColumnId(), 2);
    EXPECT_EQ(systemUser.GetProperty(7)->GetColumnId(), 1961);
    ASSERT_NE(systemUser.GetTranslations(), nullptr);
    EXPECT_EQ(systemUser.GetTranslations()->GetLinkColumn(), 1984);
    EXPECT_EQ(systemUser.GetTranslations()->GetParentTypeColumn(), 1985u);

    const auto settings = DataObjectFactory().CreateObject(5, false);
    const auto& systemSettings = dynamic_cast<const TSystemSettings&>(*settings);
    EXPECT_EQ(systemSettings.GetProperty(0)->GetColumnId(), 72);
    EXPECT_EQ(systemSettings.GetProperty(1)->GetColumnId(), 2001);
    ASSERT_NE(systemSettings.GetTranslations(), nullptr);
}

TEST_F(GxDataObjectFactoryTest, PublicLists)
{
    const auto rates = CreatePublicList(90);
    ASSERT_NE(dynamic_cast<TInterestRatesList*>(rates.get()), nullptr);
    EXPECT_EQ(rates->GetTypeId(), 90);
    EXPECT_EQ(rates->GetItemCount(), 0);
    EXPECT_EQ(rates->GetOwner(), nullptr);
    EXPECT_EQ(rates->GetQuery().GetQueryId(), 95u);
    const auto assistants = CreatePublicList(105);
    ASSERT_NE(dynamic_cast<TCustomerAssistantsList*>(assistants.get()), nullptr);
    EXPECT_EQ(assistants->GetQuery().GetQueryId(), 110u);
    for (const std::uint32_t other : {0u, 91u, 31u, 106u})
        EXPECT_EQ(CreatePublicList(other), nullptr) << other;
}

} // namespace
