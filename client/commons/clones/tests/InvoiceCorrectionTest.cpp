// The correction invoice of a saved invoice over a real business server on 127.0.0.1: a margin
// invoice fills a new correction that the editor gets to edit as new, to zero on request; an
// advance's correction is stored with the advance's order; a type id of no correctable class and an
// RR invoice its supplier printed open nothing.
#include "client/commons/clones/InvoiceCorrection.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/client/RecordingEditor.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/GrossRowsFixture.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Gxdataspace;

class InvoiceCorrectionOverKvserver : public ServerTest::GxClientFixture
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Runs the function under test with the fixture's settings and editor against the seeding
    // store, so a test names only the source and whether to nullify.
    std::uint32_t Correct(std::uint32_t typeId, std::uint32_t id, bool nullify)
    {
        return Clientcommons::MakeInvoiceCorrection(
            typeId, id, nullify, {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0});
    }

    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
};

// One stored invoice is corrected twice, first plainly and then to zero, which also shows that the
// first correction left the source usable for the second.
TEST_F(InvoiceCorrectionOverKvserver, AMarginInvoiceFillsANewCorrectionOrOneToZero)
{
    TMarginInvoice invoice;
    invoice.Header<"serial_no">().SetValue("VM/2/2026");
    invoice.Header<"document_type">().SetValue(9u);
    // The second value of the row is the quantity, 2, which the before and after sides are
    // compared with below.
    GxdataspaceTest::AddGrossRow(*invoice.GetRecords(), {12300, 2, 23, 0, "Obraz olejny"});
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(id, 0u);

    for (const bool nullify : {false, true}) {
        SCOPED_TRACE(nullify);
        // Fresh vectors on each turn: one source item has to give exactly one before and one after
        // quantity, with nothing carried over.
        std::vector<double> before;
        std::vector<double> after;
        std::string corrected;
        editor.inspect = [&](Datacore::TBasicDataObject& object) {
            auto& correction = dynamic_cast<TCrtInvoice&>(object);
            // The correction must not take over the source's id; it refers to the invoice through
            // its kind and number.
            EXPECT_EQ(correction.GetId(), 0u);
            EXPECT_EQ(correction.Corrected<"ci_type">().GetValue(), 9u);
            corrected = correction.Corrected<"ci_serial_no">().GetValue();
            for (int i = 0; i < correction.GetRecords()->GetItemCount(); ++i) {
                before.push_back(correction.GetRecords()->GetCrtRecord(i)->GetBefore()->GetQuantity());
                after.push_back(correction.GetRecords()->GetCrtRecord(i)->GetAfter()->GetQuantity());
            }
        };
        // Plays the window's outcome: 77 stands for a saved correction and 0 for a cancelled
        // window. The function returns the correction's id after the editor is done, so the same
        // value must come back.
        editor.savedId = nullify ? 0 : 77;
        EXPECT_EQ(Correct(TMarginInvoice::TypeId, id, nullify), nullify ? 0u : 77u);
        EXPECT_EQ(corrected, "VM/2/2026");
        EXPECT_EQ(before, std::vector<double>{2.0});
        // The plain correction starts with 2 on both sides; nullifying changes only the after
        // side, from 2 to 0.
        EXPECT_EQ(after, std::vector<double>{nullify ? 0.0 : 2.0});
    }
    EXPECT_EQ(editor.modes, (std::vector<Clientcommons::TEditMode>{Clientcommons::TEditMode::EditNew,
                                                                    Clientcommons::TEditMode::EditNew}));
}

// The advance's order goes with its correction and is stored with it, for the correction's FA(3)
// form to confirm it.
TEST_F(InvoiceCorrectionOverKvserver, ACorrectionOfAnAdvanceKeepsItsOrderOnTheServer)
{
    TRegularInvoice advance;
    advance.Header<"serial_no">().SetValue("FZ/1/2026");
    advance.Header<"document_type">().SetValue(1u);
    // Scope and order mode make this invoice an advance with an order; the order's items are a
    // list apart from the invoice's own row.
    advance.InvoiceData<"scope">().SetValue(TBasicInvoice::ScopeAdvance);
    advance.InvoiceData<"order_specification_mode">().SetValue(1u);
    GxdataspaceTest::AddRow(*advance.GetRecords(), {100000, 23, 1, CalcByNet, 0, "Zaliczka"})->SetInserted(true);
    // Here the quantity is the third value: 2 of the first item and 3 of the second.
    for (const GxdataspaceTest::TRowSpec& item :
         {GxdataspaceTest::TRowSpec{200000, 23, 2, CalcByNet, 0, "Regał"}, {5000, 8, 3, CalcByNet, 0, "Poradnik"}})
        GxdataspaceTest::AddRow(*advance.GetOrderSpecificationItems(), item)->SetInserted(true);
    const std::uint32_t id = ConnectionTest::Seed().Save(advance);
    ASSERT_GT(id, 0u);

    std::uint32_t saved = 0;
    // The hook does the window's work: it gives the correction a number and stores it while the
    // function still owns it. The id is kept in a local because the object is gone once the call
    // returns.
    editor.inspect = [&](Datacore::TBasicDataObject& object) {
        auto& correction = dynamic_cast<TCrtInvoice&>(object);
        correction.Header<"serial_no">().SetValue("KOR/1/2026");
        saved = ConnectionTest::Seed().Save(correction);
    };
    Correct(TRegularInvoice::TypeId, id, false);
    ASSERT_GT(saved, 0u);
    TCrtInvoice stored;
    stored.SetId(saved);
    ConnectionTest::Seed().Load(stored);
    const TOrderSpecificationItemsList& order = *stored.GetOrderSpecificationItems();
    // Asserted before the items are reached by index. One item is then recognised by its name and
    // the other by its quantity, 3, so both must have survived in order.
    ASSERT_EQ(order.CountNotDeleted(), 2);
    EXPECT_EQ(order.GetActiveRecord(0)->GetProduct()->Prop<"name">().GetValue(), "Regał");
    EXPECT_EQ(order.GetActiveRecord(1)->GetQuantity(), 3.0);
    EXPECT_EQ(stored.InvoiceData<"scope">().GetValue(), TBasicInvoice::ScopeAdvance);
}

// All three calls pass the id of an invoice that exists, so a missing document cannot be the
// reason. The first two stop at the type id; the third is a correctable class, gets loaded, and
// then refuses to fill the correction.
TEST_F(InvoiceCorrectionOverKvserver, NoCorrectableSourceOpensNothing)
{
    TRRInvoice printedBySupplier;
    printedBySupplier.Header<"document_type">().SetValue(3u);
    printedBySupplier.Header<"serial_no">().SetValue("RR/4/2026");
    printedBySupplier.Header<"printed_by">().SetValue(1u);
    const std::uint32_t rr = ConnectionTest::Seed().Save(printedBySupplier);
    ASSERT_GT(rr, 0u);

    EXPECT_EQ(Correct(TCrtInvoice::TypeId, rr, false), 0u) << "a correction is not corrected again";
    EXPECT_EQ(Correct(TCrtNote::TypeId, rr, false), 0u) << "nor is a correcting note";
    // The refusal arrives as an exception and not as 0, which lets a caller tell it from a
    // cancelled window.
    EXPECT_ANY_THROW(Correct(TRRInvoice::TypeId, rr, false));
    // Checked once for all three calls, since the fixture's editor collects every opening in the
    // test.
    EXPECT_TRUE(editor.modes.empty());
}

} // namespace
