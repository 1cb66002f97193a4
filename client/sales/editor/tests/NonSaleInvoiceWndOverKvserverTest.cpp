// The invoice editor base over a document that sells nothing: a small window on a correcting
// invoice, against a real kvserver on 127.0.0.1. Its caption names the kind and the corrected
// kind; Save stores it through the base although an attached cash voucher carries the same number
// (that refusal belongs to sale documents), and the stored correction reads back with its number.
// Saved again with Save, a stored invoice keeps its edit lock, unlike the other documents, and
// the save before an output asks about a gap in its data rather than refusing it.
#include "client/commons/numbering/DocumentKindNames.h"
#include "client/sales/editor/InvoiceBaseWnd.h"
#include "client/sales/rules/InvoiceChecks.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Gxdataspace::TCrtInvoice;

// What a kind's window adds to the base, at its smallest: its object type, no controls, the checks a
// test sets.
class TCorrectionEditor : public Clientsales::TInvoiceBaseWnd
{
public:
    TCorrectionEditor(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings)
        : TInvoiceBaseWnd("CrtInvoiceWnd", Protocol::TDocumentKind::CorrectingInvoice, connection, settings)
    {
        FObjectType = TCrtInvoice::TypeId;
    }

    // A print's first step, the save, inside what every output runs around it; true when saved.
    bool SavedForOutput()
    {
        bool saved = false;
        RunOutputStep([&] { saved = SaveObject(false); });
        return saved;
    }

    std::vector<Clientcommons::TDocumentCheck> checks;

protected:
    void ShowDocument(bool) override {}
    bool TakeDocument(bool) override { return true; }
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override { return checks; }
};

class NonSaleInvoiceWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    Companysettings::TMySettings settings;
};

TEST_F(NonSaleInvoiceWndOverKvserver, ACorrectionIsCaptionedAndSavedThroughTheBase)
{
    TCrtInvoice correction;
    correction.Header<"serial_no">().SetValue("KOR/3/2024");
    correction.Corrected<"ci_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
    correction.Corrected<"ci_serial_no">().SetValue("FV/3/2024");
    auto* voucher = dynamic_cast<Gxdataspace::TPaymentReceipt*>(correction.AddKp());
    ASSERT_NE(voucher, nullptr);
    voucher->Header<"serial_no">().SetValue("KOR/3/2024");

    TCorrectionEditor window(server.connection, settings);
    int refreshes = 0;
    window.RefreshLists = [&] { ++refreshes; };
    window.FExternalObject = &correction;
    window.SetEditMode(2);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    const QString kindName = QString::fromStdString(Clientcommons::DocumentKindName(TCrtInvoice::Kind));
    EXPECT_FALSE(kindName.isEmpty());
    EXPECT_TRUE(window.windowTitle().startsWith(kindName)) << window.windowTitle().toStdString();
    EXPECT_GT(window.windowTitle().size(), kindName.size()) << "the corrected kind follows";

    QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BSave"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.FExternalObject = nullptr;
    const std::uint32_t id = correction.GetId();
    ASSERT_GT(id, 0u);
    EXPECT_EQ(refreshes, 1);

    TCrtInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), "KOR/3/2024");
    EXPECT_EQ(loaded.Corrected<"ci_serial_no">().GetValue(), "FV/3/2024");
}

TEST_F(NonSaleInvoiceWndOverKvserver, SavingAStoredInvoiceWithSaveKeepsItsEditLock)
{
    TCrtInvoice correction;
    correction.Header<"serial_no">().SetValue("KOR/4/2024");
    correction.Corrected<"ci_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
    correction.Corrected<"ci_serial_no">().SetValue("FV/4/2024");
    const std::uint32_t id = ConnectionTest::Seed().Save(correction);
    ASSERT_GT(id, 0u);

    TCorrectionEditor window(server.recorder, settings);
    window.FObjectId = id;
    window.SetEditMode(1);
    ASSERT_NE(window.Object(), nullptr);
    ASSERT_FALSE(window.Object()->IsReadOnly()) << "opened for editing, under its lock";
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    const std::size_t before = server.recorder.requests.size();
    QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BSave"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    const std::vector<Datacore::TRequest> updates = server.recorder.RequestsOf(Protocol::ActionUpdateObject, before);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FALSE(ClientTest::TLoggedInKvServer::HasField(updates[0], "dismiss"))
        << "the invoice's save that closes the window keeps its edit lock";
}

TEST_F(NonSaleInvoiceWndOverKvserver, TheSaveBeforeAnOutputAsksAboutAGap)
{
    TCrtInvoice correction;
    correction.Header<"serial_no">().SetValue("KOR/5/2024");
    correction.Corrected<"ci_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
    TCorrectionEditor window(server.connection, settings);
    window.checks = {Clientsales::InvoiceCheck::PurchaserBlanks};
    window.FExternalObject = &correction;
    window.SetEditMode(2);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    QString question;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question)});
    EXPECT_TRUE(window.SavedForOutput()) << "Yes saves the invoice";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question.toStdString(), "Nie podano wszystkich wymaganych danych nabywcy. Mimo to kontynuować?");
    EXPECT_GT(correction.GetId(), 0u);
    window.reject();
    window.FExternalObject = nullptr;
}

} // namespace
