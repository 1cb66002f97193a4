// The client's answers to documents made from others, and the exchange rate's request.
#include "client/commons/datainteraction/DataInteraction.h"
#include "client/commons/datainteraction/ExchangeRateRequest.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Gxdataspace;
using namespace Clientcommons;

// Gives each test its own settings with a different default remark for every kind from 1 to 25,
// and documents whose remarks already hold a text. The different texts show whether a remark was
// replaced at all and whether it was chosen by the target's kind or the source's.
class DataInteractionTest : public testing::Test
{
protected:
    // googletest calls this for each suite built on the fixture, so the registration runs more
    // than once in a process and has to bear repeating.
    static void SetUpTestSuite() { RegisterDataModel(); }

    void SetUp() override
    {
        for (TDocumentType kind = 1; kind <= 25; ++kind) {
            settings->DefaultRemarks().AddItem(kind, "Domyślna uwaga " + std::to_string(kind));
        }
    }

    // A document of the kind's class with the kind set and remarks copied from a source.
    static std::unique_ptr<TBasicDocument> Document(TDocumentType kind)
    {
        std::unique_ptr<Datacore::TBasicDataObject> object =
            DataObjectFactory().CreateObject(DocumentTypeToObjectType(kind), false);
        auto document = std::unique_ptr<TBasicDocument>(dynamic_cast<TBasicDocument*>(object.release()));
        if (document) {
            document->Header<"document_type">().SetValue(kind);
            document->Header<"remarks">().SetValue("z dokumentu źródłowego");
        }
        // Null when the object made is not a document, so the parameterised tests assert the
        // pointers first.
        return document;
    }

    std::unique_ptr<Companysettings::TMySettings> settings = std::make_unique<Companysettings::TMySettings>();
};

class DefaultRemarksTest : public DataInteractionTest, public testing::WithParamInterface<TDocumentType>
{
};

// The source is of kind 23 in every case. A target of kind 1 must therefore end with the remark
// numbered 1; number 23 there would mean that the source's kind was used.
TEST_P(DefaultRemarksTest, KindsWithDefaultRemarksTakeTheirOwnKindsRemark)
{
    const TDocumentType kind = GetParam();
    std::unique_ptr<TBasicDocument> source = Document(23);
    std::unique_ptr<TBasicDocument> target = Document(kind);
    ASSERT_TRUE(source && target) << kind;
    // The expected text is built from the kind, so the header must really hold it before the hook
    // runs.
    ASSERT_EQ(target->Header<"document_type">().GetValue(), kind);
    DocumentDerived(*source, *target, *settings);
    // The data model's own predicate decides the expectation, so the list of kinds below needs no
    // second list of those with default remarks.
    const bool hasDefaults = DocumentTypeHasDefaultRemarks(kind);
    EXPECT_EQ(target->Header<"remarks">().GetValue(),
              hasDefaults ? "Domyślna uwaga " + std::to_string(kind) : "z dokumentu źródłowego")
        << kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultRemarksTest,
                         testing::Values(1u, 2u, 3u, 4u, 5u, 7u, 9u, 10u, 14u, 16u, 17u, 18u, 20u, 21u, 22u, 23u, 24u));

// The invoice starts with a copied text and the company has no remarks left, so the empty result
// shows that a missing default overwrites the text instead of leaving it.
TEST_F(DataInteractionTest, AKindWithoutAConfiguredRemarkGetsNone)
{
    settings->DefaultRemarks().ClearItems();
    std::unique_ptr<TBasicDocument> source = Document(23);
    std::unique_ptr<TBasicDocument> invoice = Document(1);
    DocumentPrepared(*source, *invoice, *settings);
    EXPECT_EQ(invoice->Header<"remarks">().GetValue(), "");
}

// One row of the table: the source's kind, whether the derived or the prepared function runs, and
// the switch expected on the note afterwards.
struct TPurchasePriceCase
{
    TDocumentType source;
    bool derived;
    bool included;
};

class PurchasePricesTest : public DataInteractionTest, public testing::WithParamInterface<TPurchasePriceCase>
{
};

TEST_P(PurchasePricesTest, AReceivedNoteTakesTheSwitchUnlessItComesFromASupplyOrAVatRRInvoice)
{
    const TPurchasePriceCase purchase = GetParam();
    // The setting is on while the note starts with the switch off, so a true at the end can only
    // come from the function called.
    settings->GRNIncludePurchasePrices = true;
    std::unique_ptr<TBasicDocument> source = Document(purchase.source);
    ASSERT_TRUE(source);
    // Built directly instead of through Document, so its note data is reachable without a cast.
    TGoodsReceivedNote note;
    note.GetNoteData()->Prop<"include_purchase_prices">().SetValue(false);
    if (purchase.derived) {
        DocumentDerived(*source, note, *settings);
    } else {
        DocumentPrepared(*source, note, *settings);
    }
    EXPECT_EQ(note.GetNoteData()->Prop<"include_purchase_prices">().GetValue(), purchase.included);
}

// Kinds 24 and 3 are the excluded sources, 1 and 23 let the switch through. The last row repeats
// source 1 by way of DocumentPrepared, which leaves the switch off.
INSTANTIATE_TEST_SUITE_P(Sources, PurchasePricesTest,
                         testing::Values(TPurchasePriceCase{24, true, false}, TPurchasePriceCase{3, true, false},
                                         TPurchasePriceCase{1, true, true}, TPurchasePriceCase{23, true, true},
                                         TPurchasePriceCase{1, false, false}));

// The calls go through the data model's notify functions, so the installation itself is under
// test.
TEST_F(DataInteractionTest, TheInstalledHooksAnswerTheDataModel)
{
    InstallDataInteractionHooks(*settings);
    std::unique_ptr<TBasicDocument> order = Document(23);
    std::unique_ptr<TBasicDocument> note = Document(18);
    NotifyDerivedDocument(*order, *note);
    EXPECT_EQ(note->Header<"remarks">().GetValue(), "Domyślna uwaga 18");
    std::unique_ptr<TBasicDocument> invoice = Document(1);
    // The invoice comes first here and is the one that receives the remark, whereas in the derived
    // call the receiving document comes second.
    NotifyPreparedDocument(*invoice, *order);
    EXPECT_EQ(invoice->Header<"remarks">().GetValue(), "Domyślna uwaga 1");
    // The installed hooks refer to this fixture's settings, which are destroyed after the test.
    // Empty hooks take their place so that no later test reaches the destroyed object.
    SetDerivedDocumentHook({});
    SetPreparedDocumentHook({});
}

TEST(ExchangeRateRequestTest, AsksForTheNbpRateOfTheDay)
{
    // The added three quarters of a day must not show in the date field.
    const Datacore::TRequest request = ExchangeRateRequest(*Velmocommons::TryEncodeDate(2024, 3, 5) + 0.75, "EUR", "A");
    using TRequestFields = std::vector<Datacore::TRequest::TField>;
    EXPECT_EQ(request.Fields(), (TRequestFields{{"action", "51"},
                                         {"exaction", "66"},
                                         {"nbpfld_exchangeratedate", "2024-03-05"},
                                         {"nbpfld_currencyiso", "EUR"},
                                         {"nbpfld_tabletype", "A"}}));
    // The empty table drops one field: four instead of five.
    EXPECT_EQ(ExchangeRateRequest(*Velmocommons::TryEncodeDate(2024, 3, 5), "XAU", "").Fields().size(), 4u);
}

} // namespace
