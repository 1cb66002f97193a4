// The issuer frame offscreen over real documents: the lines of a VAT invoice, a VAT RR invoice and
// a goods dispatched note (a table), three bank accounts shown as the first with a mark, and the
// two buttons through a seller dialog that records what it was asked: the caption by kind, a
// cancelled edit leaving text and flag alone, and the commit only after a change.
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/frames/IssuerSellerDialog.h"
#include "client/documents/options/IssuerText.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/DocumentKindTable.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Clientdocuments;

// Sets a value for each line the frame could show, so that a line absent from the text is absent
// because of the document kind and not because its field was empty. With legacy_account set, the
// bank line is taken from the single account property, not from the list of bank accounts.
void FillIssuer(Gxdataspace::TCustomer& issuer)
{
    issuer.Prop<"name">().SetValue("Gospodarstwo Rolne Łąka");
    issuer.Prop<"address">().SetValue("Żabia 1, 00-001 Łódź");
    issuer.Prop<"nip">().SetValue("1234563218");
    issuer.Prop<"pesel">().SetValue("44051401458");
    issuer.Prop<"account">().SetValue("11 1111 1111");
    issuer.Prop<"legacy_account">().SetValue(true);
    issuer.Prop<"id_no">().SetValue("ABC123456");
    issuer.Prop<"id_issuer">().SetValue("Prezydent m. Łodzi");
    issuer.Prop<"id_date">().SetValue(45366);
}

// One row of expectations. The factory gives each pass its own fresh document. The pesel flag
// stands for three lines that come and go together: the PESEL, the identity document and its
// issuer.
struct TKindCase
{
    const char* name;
    std::function<std::unique_ptr<Gxdataspace::TBasicDocument>()> make;
    bool pesel;
    bool account;
};

// The data model is registered once for the suite, while the language is chosen again before each
// test, since the expected texts are the Polish ones.
class IssuerFrameTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(IssuerFrameTest, TheLinesFollowTheDocumentKind)
{
    const TKindCase cases[] = {
        {"Vat", [] { return std::make_unique<Gxdataspace::TRegularInvoice>(); }, false, true},
        {"RR", [] { return std::make_unique<Gxdataspace::TRRInvoice>(); }, true, true},
        {"Gdn", [] { return std::make_unique<Gxdataspace::TGoodsDispatchedNote>(); }, false, false},
    };
    for (const TKindCase& c : cases) {
        // Declared before the frame, which is given only a raw pointer: locals are destroyed in
        // reverse order, so the document outlives the frame.
        std::unique_ptr<Gxdataspace::TBasicDocument> document = c.make();
        FillIssuer(*document->GetIssuer());
        TIssuerFrame frame;
        frame.resize(420, 160);
        frame.SetDocument(document.get());
        frame.ReloadIssuer();
        frame.show();
        const QString text = frame.ShownText();
        // Name, address and NIP are common to the three kinds, so only the beginning is compared;
        // what follows differs by kind.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Gospodarstwo Rolne Łąka\nŻabia 1, 00-001 Łódź\nNIP: 1234563218"))) << c.name;
        // Comparing contains() with the flag tests absence as well as presence. For Gdn both flags
        // are false, so none of the four optional lines may appear; for Vat only the bank line
        // may.
        EXPECT_EQ(text.contains(QStringLiteral("PESEL: 44051401458")), c.pesel) << c.name;
        EXPECT_EQ(text.contains(QStringLiteral("dok. tożs.: ABC123456")), c.pesel) << c.name;
        EXPECT_EQ(text.contains(QStringLiteral("wystawił: Prezydent m. Łodzi")), c.pesel) << c.name;
        EXPECT_EQ(text.contains(QStringLiteral("r-k bank.: 11 1111 1111")), c.account) << c.name;
        // The last line differs by kind, so this catches a separator left behind when the lines
        // after it are dropped.
        EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
        EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("IssuerFrame_") + QString::fromLatin1(c.name)));
    }
}

// Calls IssuerText directly, without a frame. Its lines are parted by CR LF, while the text read
// back from the frame in the test above has plain line feeds.
TEST_F(IssuerFrameTest, ThreeAccountsShowTheFirstWithAMark)
{
    Gxdataspace::TRegularInvoice invoice;
    Gxdataspace::TCustomer& issuer = *invoice.GetIssuer();
    issuer.Prop<"name">().SetValue("Sprzedawca");
    for (const char* number : {"PL61 1090 1014 0000 0712 1981 2874", "22 2222", "33 3333"})
        issuer.GetBankAccounts()->AddNew()->Prop<"number">().SetValue(number);
    EXPECT_EQ(IssuerText(issuer, 1), "Sprzedawca\r\nr-k bank.: PL61 1090 1014 0000 0712 1981 2874 (...)");
    // The three accounts stay in the list, but the flag turns the source to the account property,
    // which was not set here. The whole bank line goes, together with its line break.
    issuer.Prop<"legacy_account">().SetValue(true);
    EXPECT_EQ(IssuerText(issuer, 1), "Sprzedawca") << "a legacy issuer without its single account";
}

// The seller window replaces the stored accounts by marking them deleted until the save.
TEST_F(IssuerFrameTest, AccountsMarkedDeletedAreNotShown)
{
    Gxdataspace::TRegularInvoice invoice;
    Gxdataspace::TCustomer& issuer = *invoice.GetIssuer();
    issuer.Prop<"name">().SetValue("Sprzedawca");
    for (const char* number : {"11 1111", "22 2222", "33 3333"})
        issuer.GetBankAccounts()->AddNew()->Prop<"number">().SetValue(number);
    // Marking does not remove the item, so the indexes below still mean the original positions.
    // With 11 1111 skipped, 22 2222 becomes the first one shown, and 33 3333 is still there to
    // earn the mark.
    issuer.GetBankAccounts()->GetItem(0)->SetDeleted(true);
    EXPECT_EQ(IssuerText(issuer, 1), "Sprzedawca\r\nr-k bank.: 22 2222 (...)");
    // Only 22 2222 is left unmarked. The "(...)" must go too, so the mark counts the accounts
    // still valid and not the three items in the list.
    issuer.GetBankAccounts()->GetItem(2)->SetDeleted(true);
    EXPECT_EQ(IssuerText(issuer, 1), "Sprzedawca\r\nr-k bank.: 22 2222");
    issuer.GetBankAccounts()->GetItem(1)->SetDeleted(true);
    EXPECT_EQ(IssuerText(issuer, 1), "Sprzedawca");
}

// Every kind's caption keys come from the kinds' table, each with its text in the shell; a VAT RR
// invoice printed by its supplier has its own, a kind without an issuer frame and no kind none.
TEST_F(IssuerFrameTest, CaptionsByKind)
{
    // Walks the whole table, so a kind added there is tested without a change here. The keys are
    // compared by content, not by pointer.
    for (const Protocol::TDocumentKindRow& kind : Protocol::DocumentKindRows) {
        const Clientcommons::TIssuerCaption& caption = Clientcommons::ClientKindRow(kind.Kind).IssuerCaption;
        const std::uint32_t code = Protocol::Code(kind.Kind);
        EXPECT_STREQ(IssuerCaptionKey(code, 0), caption.Key) << kind.Name;
        EXPECT_STREQ(IssuerCaptionKey(code, 1), caption.KeyPrintedBySupplier) << kind.Name;
        // The key comparison above holds for each kind, but only a stated caption has texts to
        // look up; for the other rows the search below is skipped.
        if (caption.Cell != Clientcommons::TKindCell::Stated)
            continue;
        for (const char* key : {caption.Key, caption.KeyPrintedBySupplier})
            EXPECT_TRUE(Velmocommons::GTL_FindText("ISSUERFRAME", key).has_value()) << kind.Name << ": " << key;
    }
    // The loop would also pass if both VAT RR keys in the table were the same, so their difference
    // is tested separately.
    EXPECT_STRNE(IssuerCaptionKey(Protocol::Code(Protocol::TDocumentKind::VatRr), 1),
                 IssuerCaptionKey(Protocol::Code(Protocol::TDocumentKind::VatRr), 0));
    // Code 0 gives an empty string and not a null pointer; EXPECT_STREQ would fail on null.
    EXPECT_STREQ(IssuerCaptionKey(0, 0), "") << "any kind";
}

// Stands in for the seller window and counts the calls. Only FillFromSettings alters the issuer;
// Load and Commit just count, so a new text in the frame can come only from the default button.
class TRecordingSellerDialog : public TIssuerSellerDialog
{
public:
    void FillFromSettings(Gxdataspace::TBasicDocument& document) override
    {
        document.GetIssuer()->Prop<"name">().SetValue("Firma z ustawień");
        ++fills;
    }
    void Load(Gxdataspace::TCustomer&, Gxdataspace::TBasicDocument&) override { ++loads; }
    // The caption is kept for the test to read, and answer plays the user's choice: false, the
    // initial value, is a cancelled dialog, true an accepted one.
    bool Execute(const std::string& shownCaption) override
    {
        caption = shownCaption;
        return answer;
    }
    void Commit(Gxdataspace::TCustomer&, Gxdataspace::TBasicDocument&) override { ++commits; }

    bool answer = false;
    std::string caption;
    int fills = 0;
    int loads = 0;
    int commits = 0;
};

// Follows the changed flag through a cancelled edit, a fill from the settings, a commit, a reload
// and an accepted edit. The steps build on each other, and the counters add up over the whole
// test.
TEST_F(IssuerFrameTest, TheButtonsGoThroughTheSellerDialog)
{
    Gxdataspace::TRRInvoice invoice;
    // With printed_by at 1 a VAT RR invoice takes its other caption, which is why the dialog is
    // expected to be opened as "Dostawca".
    invoice.Header<"printed_by">().SetValue(1);
    invoice.GetIssuer()->Prop<"name">().SetValue("Rolnik");
    // The frame gets the addresses of the invoice and of the dialog, so both are declared before
    // it and outlive it.
    TRecordingSellerDialog dialog;
    TIssuerFrame frame;
    frame.SetDocument(&invoice);
    frame.SetSellerDialog(&dialog);
    frame.ReloadIssuer();
    frame.show();

    QTest::mouseClick(&GuiTest::Child<QPushButton>(frame, "BEdit"), Qt::LeftButton);
    EXPECT_EQ(dialog.caption, "Dostawca");
    EXPECT_FALSE(frame.Changed()) << "a cancelled edit changes nothing";
    // Nothing was changed, so this call must not reach the dialog at all: the commit count stays
    // 0.
    frame.CommitIssuer();
    EXPECT_EQ(dialog.commits, 0);

    frame.setFocus();
    QTest::keyClick(&GuiTest::Child<QPushButton>(frame, "BDefault"), Qt::Key_Space);
    EXPECT_EQ(dialog.fills, 1);
    EXPECT_TRUE(frame.Changed());
    EXPECT_TRUE(frame.ShownText().startsWith(QStringLiteral("Firma z ustawień")));
    frame.CommitIssuer();
    EXPECT_EQ(dialog.commits, 1);
    // Reloading clears the flag, so the next check can be met only by the edit that follows.
    frame.ReloadIssuer();
    EXPECT_FALSE(frame.Changed());
    dialog.answer = true;
    QTest::mouseClick(&GuiTest::Child<QPushButton>(frame, "BEdit"), Qt::LeftButton);
    // The dialog accepted but altered nothing in the issuer, so the flag follows the answer of
    // Execute and not a comparison of the data.
    EXPECT_TRUE(frame.Changed());
    // Three loads match the three button presses of this test: the cancelled edit, the default
    // fill and the accepted edit.
    EXPECT_EQ(dialog.loads, 3);
}

// Before, a window that hid the buttons left the frame's focus on the hidden button: Tab stopped
// before the frame for good.
TEST(IssuerFrameTab, TabPassesTheFrameWithItsButtonsShownOrHidden)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        auto* frame = new TIssuerFrame(&window);
        auto* after = new QLineEdit(&window);
        for (QWidget* part : {static_cast<QWidget*>(before), static_cast<QWidget*>(frame), static_cast<QWidget*>(after)}) {
            layout->addWidget(part);
        }
        frame->SetDefaultShown(shown);
        frame->SetEditShown(shown);
        window.show();
        // Keyboard focus needs an active window. Without one focusWidget() could be null, and the
        // key clicks below would have no target, so the test stops here.
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        before->setFocus();
        // The number of presses depends on how many buttons are shown, so the loop runs until the
        // last field has the focus. The limit of six turns a stuck focus into a failed expectation
        // instead of an endless loop.
        for (int press = 0; press < 6 && QApplication::focusWidget() != after; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), after);
    }
}

} // namespace
