// Cyclic invoices without a window: a new cycle's template for each kind (kind 0 refused), and one
// generation over a real business server on 127.0.0.1: one insert of a VAT MP invoice per picked
// purchaser, numbered by the server in the list's order C, A, B, with the company's place of issue
// and each with its own KP numbered apart.
#include "client/commons/documentfactories/CycleDocuments.h"
#include "client/commons/store/ObjectStore.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/client/RecordingEditor.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/connection/SeedStore.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Gxdataspace;
using Velmocommons::Currency;

// Works without a server, since the store sits on a recording connection. The context is built
// from settings, editor and store, so they are declared before it. It refers to the same settings
// object, which lets a test change settings after the fixture is constructed and still see the
// effect.
class CycleDocumentsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    ClientTest::TRecordingServerConnection connection;
    Clientcommons::TObjectStore store{connection};
    Clientcommons::TFactoryContext context{settings, editor, store, {}, nullptr, 0};
    TInvoiceCycle cycle;
};

TEST_F(CycleDocumentsTest, EachKindsTemplateGetsTheCompanysTermsAndOneEmptyRow)
{
    settings.PaymentMode = 1;
    settings.PaymentTiming = 2;
    settings.PaymentTimingCount = 14;
    settings.DelayedOwnership = true;
    settings.ContinuousSale = true;
    const struct
    {
        // One row of the table for each kind with a template: 1 a regular invoice, 7 a receipt, 9
        // a margin invoice. The rows function casts to the class expected for the kind, and a cast
        // of a reference throws on a mismatch, so a template of the wrong class fails the test.
        TDocumentType kind;
        std::function<int(const TInvoiceCycle&)> rows;
        bool continuous;
    } cases[] = {
        {1, [](const TInvoiceCycle& c) { return dynamic_cast<TRegularInvoice&>(*c.GetTemplate()).GetRecords()->GetItemCount(); }, true},
        {7, [](const TInvoiceCycle& c) { return dynamic_cast<TReceipt&>(*c.GetTemplate()).GetRecords()->GetItemCount(); }, false},
        {9, [](const TInvoiceCycle& c) { return dynamic_cast<TMarginInvoice&>(*c.GetTemplate()).GetRecords()->GetItemCount(); }, false},
    };
    for (const auto& c : cases) {
        // A fresh cycle for each kind, so no value can be left over from the kind before.
        TInvoiceCycle made;
        ASSERT_TRUE(Clientcommons::InitCycleInvoice(made, c.kind, context)) << c.kind;
        EXPECT_EQ(made.Prop<"document_type">().GetValue(), c.kind);
        // The terms and sale data are reached through the base class the three templates share.
        auto& invoice = dynamic_cast<TSaleDocument&>(*made.GetTemplate());
        EXPECT_EQ(c.rows(made), 1) << c.kind;
        EXPECT_EQ(invoice.GetPaymentTerms()->Prop<"mode">().GetValue(), 1u);
        EXPECT_EQ(invoice.GetPaymentTerms()->Prop<"timing">().GetValue(), 2u);
        EXPECT_EQ(invoice.GetPaymentTerms()->Prop<"counter">().GetValue(), 14);
        EXPECT_TRUE(invoice.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().GetValue());
        // The continuous sale flag is checked for kind 1 alone, and the table makes no claim about
        // it for kinds 7 and 9.
        if (c.continuous) {
            EXPECT_TRUE(invoice.GetSaleDocumentData()->Prop<"continuous_sale">().GetValue());
        }
    }
    // A refused kind returns false and leaves the cycle without a template, so a caller has to
    // look at the result before using GetTemplate.
    EXPECT_FALSE(Clientcommons::InitCycleInvoice(cycle, 0, context)) << "no template for kind 0";
    EXPECT_EQ(cycle.GetTemplate(), nullptr);
}

// Holds a cycle ready for generation: a template with one priced row and three purchasers. The
// context takes the store of the base fixture's seed, so the template is prepared against the same
// server the documents are later inserted into.
class CycleGenerationOverServer : public ServerTest::GxClientFixture
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    void SetUp() override
    {
        // Must come first, as the statements below need the running server.
        GxClientFixture::SetUp();
        // The server numbers what arrives without a number only under automatic numbering.
        Sql("UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\n'");
        // The same mode as in the server's settings above, so that client and server agree on who
        // gives the numbers.
        settings.SeqNoMode = 2;
        settings.PlaceOfIssue = "Kraków";
        // Makes the generation add a KP to each invoice, which the tests look for both before and
        // after the insert.
        settings.PaymentReceiptAutoCreate = true;
        settings.PaymentReceiptAutoCreateOption = 2;
        ASSERT_TRUE(Clientcommons::InitCycleInvoice(cycle, 1, context));
        // The template was made for kind 1 and the cycle is then switched to 2. The stored
        // invoices are expected to have kind 2, so the generated documents must follow the cycle
        // and not the kind the template began with.
        cycle.Prop<"document_type">().SetValue(2u);
        auto& invoice = dynamic_cast<TRegularInvoice&>(*cycle.GetTemplate());
        // Row 0 is the empty row InitCycleInvoice left in the template. It is filled in place, so
        // the invoices have a single row.
        Datacore::TBasicDataObject& row = *invoice.GetRecords()->GetItem(0);
        auto& record = dynamic_cast<TRegInvoiceRecordBase&>(row);
        record.GetProduct()->Prop<"name">().SetValue("Abonament serwisowy");
        record.SetQuantity(1);
        TProduct& product = *record.GetProduct();
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(1u);
        product.Prop<"net_price">().SetValue(Currency::FromScaled(10000 * 100));
        // The net price is 1,000,000 scaled units and the gross price has not been given. It is
        // worked out here from the rate, the calculation mode and the net price, so those three
        // have to be set before.
        product.RecalculateDependentPrice();
        // Stops the set-up if the price has not reached the invoice's total.
        ASSERT_GT(invoice.GetGrossTotal(), Currency());
        // The names are not in alphabetical order. Sorted they would be Apteka, Browar, Cegielnia,
        // so the order check can tell the list's order from a sorted one.
        for (const char* name : {"Cegielnia Cis", "Apteka Ala", "Browar Bąk"}) {
            TCustomerToCycleAssignment& assignment = *cycle.GetAssignments()->AddNew();
            assignment.GetCustomer()->Prop<"name">().SetValue(name);
            assignment.GetCustomer()->Prop<"address">().SetValue("ul. Łąkowa 5, 02-495 Warszawa");
        }
    }

    // The VAT MP invoices on the server in the order they were stored.
    std::vector<std::unique_ptr<TRegularInvoice>> StoredInvoices()
    {
        std::vector<std::unique_ptr<TRegularInvoice>> stored;
        // The query gives the ids alone, in ascending order, and leaves out documents of other
        // kinds. Each invoice is then loaded whole through the seed store, which finds it by the
        // id set beforehand.
        for (const std::string& id :
             Rows("SELECT r.id FROM tb_regularinvoices r JOIN tb_basicdocumentdata d ON d.id = r.basic_document_data "
                  "WHERE d.document_type = 2 ORDER BY r.id")) {
            auto invoice = std::make_unique<TRegularInvoice>();
            invoice->SetId(static_cast<std::uint32_t>(std::stoul(id)));
            ConnectionTest::Seed().Load(*invoice);
            stored.push_back(std::move(invoice));
        }
        return stored;
    }

    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    Clientcommons::TFactoryContext context{settings, editor, seed.Store(), {}, nullptr, 0};
    TInvoiceCycle cycle;
};

TEST_F(CycleGenerationOverServer, OneInsertNumbersTheDocumentsAndTheirKpsInTheListsOrder)
{
    // A null list of picks means that every purchaser gets a document, here three.
    const std::unique_ptr<Datacore::TBasicObjectList> documents =
        Clientcommons::BuildCycleDocuments(cycle, nullptr, settings);
    ASSERT_EQ(documents->GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& document = dynamic_cast<const TBasicInvoice&>(*documents->GetItem(i));
        EXPECT_TRUE(document.IsInserted());
        EXPECT_EQ(document.Header<"serial_no">().GetValue(), "") << "the server numbers it";
        // The KP is already attached before anything is sent, so invoice and KP go to the server
        // in the same insert.
        ASSERT_NE(document.GetFirstKp(), nullptr);
    }
    Clientcommons::TObjectStore(connection).InsertList(*documents);
    // The insert clears the mark on the caller's own objects, so the list no longer counts as new
    // afterwards.
    EXPECT_FALSE(documents->GetItem(0)->IsInserted());

    // Read back from the server, because the numbers expected below are given there.
    const std::vector<std::unique_ptr<TRegularInvoice>> stored = StoredInvoices();
    ASSERT_EQ(stored.size(), 3u);
    std::vector<std::string> names, numbers;
    // A set drops duplicates, so three entries at the end mean three different numbers.
    std::set<std::string> kpNumbers;
    for (const auto& invoice : stored) {
        names.push_back(invoice->GetPurchaser()->Prop<"name">().GetValue());
        numbers.push_back(invoice->Header<"serial_no">().GetValue());
        EXPECT_EQ(invoice->Header<"place_of_issue">().GetValue(), "Kraków");
        EXPECT_EQ(invoice->Header<"document_type">().GetValue(), 2u);
        ASSERT_EQ(invoice->GetPaymentReceipts()->CountNotDeleted(), 1);
        const auto& kp = dynamic_cast<const TBasicDocument&>(*invoice->GetFirstKp());
        EXPECT_FALSE(kp.Header<"serial_no">().GetValue().empty());
        kpNumbers.insert(kp.Header<"serial_no">().GetValue());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Cegielnia Cis", "Apteka Ala", "Browar Bąk"}));
    EXPECT_EQ(kpNumbers.size(), 3u) << "each KP has a number of its own";
    ASSERT_FALSE(numbers[0].empty());
    // The numbers are compared as text, character by character, and not by numeric value. Together
    // with the names above this ties the lowest number to the first purchaser in the list.
    EXPECT_LT(numbers[0], numbers[1]);
    EXPECT_LT(numbers[1], numbers[2]);
}

TEST_F(CycleGenerationOverServer, OnlyThePickedPurchasersGetDocuments)
{
    // The picks go by position in the assignments: the first purchaser is left out, the second and
    // third are taken, which makes two documents.
    const std::vector<bool> picked{false, true, true};
    EXPECT_EQ(Clientcommons::BuildCycleDocuments(cycle, &picked, settings)->GetItemCount(), 2);
    // The second purchaser is still picked but now deleted, so the count falls from 2 to 1 with
    // the same picks. Deletion wins over a pick.
    cycle.GetAssignments()->GetItem(1)->SetDeleted(true);
    EXPECT_EQ(Clientcommons::BuildCycleDocuments(cycle, &picked, settings)->GetItemCount(), 1);
    // A list of picks that are all false gives an empty list of documents, unlike a null pointer,
    // which takes all purchasers.
    const std::vector<bool> none(3, false);
    EXPECT_EQ(Clientcommons::BuildCycleDocuments(cycle, &none, settings)->GetItemCount(), 0);
}

} // namespace
