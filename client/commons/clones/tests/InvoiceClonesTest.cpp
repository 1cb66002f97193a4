// Clones and duplicates of saved invoices over a real business server on 127.0.0.1: what each
// copy keeps and renews, and what it leaves behind.
#include "client/commons/clones/InvoiceClones.h"

#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/client/RecordingEditor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Gxdataspace;

class InvoiceClonesOverKvserver : public ServerTest::GxClientFixture
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    std::uint32_t SaveSource()
    {
        TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/4/2026");
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(45000.0);
        invoice.GetBasicInvoiceData()->Prop<"ksef_no">().SetValue("1234567890-20260101-ABCDEF-12");
        invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
        return invoice.SaveToServer();
    }

    Clientsettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
};

TEST_F(InvoiceClonesOverKvserver, DuplicateKeepsTheNumberAndCloneRenewsIt)
{
    const std::uint32_t id = SaveSource();
    ASSERT_GT(id, 0u);
    struct TCase
    {
        bool duplicate;
        std::string number;
        bool marked;
        bool storesPayments;
    };
    for (const TCase& c : {TCase{true, "FV/4/2026", true, false}, TCase{false, "", false, true}}) {
        std::string number = "(not edited)";
        bool marked = !c.marked;
        bool stores = !c.storesPayments;
        double issued = 0;
        std::string ksef = "(not edited)";
        editor.inspect = [&](Datacore::TBasicDataObject& object) {
            auto& copy = dynamic_cast<TRegularInvoice&>(object);
            EXPECT_EQ(copy.GetId(), 0u);
            number = copy.Header<"serial_no">().GetValue();
            marked = copy.Header<"duplicate">().GetValue();
            stores = copy.GetBasicInvoiceData()->Prop<"store_payment_information">().GetValue();
            issued = copy.Header<"date_of_issue">().GetValue();
            ksef = copy.GetBasicInvoiceData()->Prop<"ksef_no">().GetValue();
        };
        TDocumentType kind = 0;
        EXPECT_EQ(Clientcommons::CloneInvoice(TRegularInvoice::TypeId, id, kind, c.duplicate,
                                              {settings, editor, {}, nullptr, 0}),
                  0u);
        EXPECT_EQ(kind, 1u);
        EXPECT_EQ(number, c.number) << c.duplicate;
        EXPECT_EQ(marked, c.marked) << c.duplicate;
        EXPECT_EQ(stores, c.storesPayments) << c.duplicate;
        if (c.duplicate) {
            EXPECT_EQ(issued, 45000.0);
            EXPECT_FALSE(ksef.empty());
        } else {
            EXPECT_EQ(std::floor(issued), std::floor(Velmocommons::Now()));
            EXPECT_TRUE(ksef.empty());
        }
    }
    ASSERT_EQ(editor.modes.size(), 2u);
    EXPECT_EQ(editor.modes[1], Clientcommons::TEditMode::EditNew);
}

TEST_F(InvoiceClonesOverKvserver, CopiesLeaveThePaymentDocumentsBehind)
{
    TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV/5/2026");
    invoice.Header<"document_type">().SetValue(1u);
    auto* receipt = dynamic_cast<TPaymentReceipt*>(invoice.GetPaymentReceipts()->AddNew());
    ASSERT_NE(receipt, nullptr);
    receipt->Header<"document_type">().SetValue(11u);
    receipt->Header<"serial_no">().SetValue("KP/1/2026");
    receipt->SetInserted(true);
    const std::uint32_t id = invoice.SaveToServer();
    int receipts = -1;
    editor.inspect = [&receipts](Datacore::TBasicDataObject& object) {
        receipts = dynamic_cast<TRegularInvoice&>(object).GetPaymentReceipts()->GetItemCount();
    };
    TDocumentType kind = 0;
    Clientcommons::CloneInvoice(TRegularInvoice::TypeId, id, kind, false, {settings, editor, {}, nullptr, 0});
    EXPECT_EQ(receipts, 0);
    EXPECT_EQ(Clientcommons::CloneInvoice(TRegularInvoice::TypeId + 1000, id, kind, false,
                                          {settings, editor, {}, nullptr, 0}),
              0u);
}

} // namespace
