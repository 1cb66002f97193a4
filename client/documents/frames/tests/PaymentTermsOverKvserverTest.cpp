// The payment terms frame over a real kvserver on 127.0.0.1: a VAT invoice whose terms are mobile
// (12) is saved, opened into the frame, taken back from it with a new counter and saved again; the
// server keeps 12 and the new counter, and a bank transfer makes the same trip.
#include "client/documents/frames/PaymentTermsFrame.h"

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

struct TStoredTerms
{
    std::uint32_t mode;
    std::uint32_t timing;
    int counter;
    const char* shown;
};

TEST(PaymentTermsOverKvserver, TermsKeepTheirModeThroughOpeningAndSaving)
{
    GuiTest::UseClientLanguages(0);
    ClientTest::TLoggedInKvServer server;
    ASSERT_TRUE(server.Ready()) << server.Output();
    TPaymentTermsFrame frame;
    for (const TStoredTerms& c : {TStoredTerms{12, 0, 1, "mobilna"}, TStoredTerms{1, 2, 3, "przelew"}}) {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV " + std::to_string(c.mode) + "/12/2026");
        Gxdataspace::TPaymentTerms& terms = *invoice.GetPaymentTerms();
        terms.Prop<"mode">().SetValue(c.mode);
        terms.Prop<"timing">().SetValue(c.timing);
        terms.Prop<"counter">().SetValue(c.counter);
        ConnectionTest::Seed().Save(invoice);
        ASSERT_GT(invoice.GetId(), 0u);

        Gxdataspace::TRegularInvoice opened;
        opened.SetId(invoice.GetId());
        ConnectionTest::Seed().Load(opened);
        // The previous document's choice must not be written into this one.
        frame.SetPaymentMode(3);
        frame.SetTerms(opened.GetPaymentTerms());
        frame.TermsToControls();
        EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentMode").currentText(), QString::fromUtf8(c.shown));
        // A changed counter shows that the update carries what the frame wrote.
        GuiTest::Child<QSpinBox>(frame, "EPaymentTimingCounter").setValue(c.counter + 1);
        frame.ControlsToTerms();
        EXPECT_EQ(opened.GetPaymentTerms()->Prop<"mode">().GetValue(), c.mode);
        ConnectionTest::Seed().Update(opened);

        Gxdataspace::TRegularInvoice reloaded;
        reloaded.SetId(invoice.GetId());
        ConnectionTest::Seed().Load(reloaded);
        const Gxdataspace::TPaymentTerms& stored = *reloaded.GetPaymentTerms();
        EXPECT_EQ(stored.Prop<"mode">().GetValue(), c.mode);
        EXPECT_EQ(stored.Prop<"timing">().GetValue(), c.timing);
        EXPECT_EQ(stored.Prop<"counter">().GetValue(), c.counter + 1);
        frame.SetTerms(nullptr);
    }
}

} // namespace
