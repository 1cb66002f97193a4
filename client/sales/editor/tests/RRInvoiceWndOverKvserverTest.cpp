// The VAT RR invoice window against a real kvserver on 127.0.0.1, opened by NewInvoice through a
// small host editor: printed by the purchaser, a farmer supplier typed key by key whose invalid NIP
// is asked about before his PESEL and No stops the save; the advanced dialog's "printed by" swaps
// the groups' captions and back, mixed -> net goes to every row; the milk fund per unit rounded to
// whole PLN from the grid's funds button; saved as PDF, read back equal and
// opened again by its id; the window and its dialog drawn at 100 % and 200 %. A date of issue
// the server refuses stops the save before any other check. The farmer's pick opens on the
// suppliers, and a product sold at 23 % is bought from him at the flat rate.
#include "SaleWindowOverKvserver.h"

#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/editor/RRInvoiceWnd.h"
#include "client/sales/frames/documents/CopyHeadersFrame.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

using namespace Clientsales;
using namespace SalesEditorTest;
using Gxdataspace::TProduct;
using Gxdataspace::TRRInvoice;
using Velmocommons::Currency;

// Drives the RR invoice window by keys and clicks and then checks the stored record and the PDF
// text. Each test puts its steps in host.drive, which runs while NewDocument has the window open,
// and whatever must be checked later is copied to locals outside that lambda. NewDocument gives
// the id of the stored document, or 0 when none was stored. The fixture's settings and window are
// shared with the base class, so a test changes the settings or swaps the window before it calls
// NewDocument.
class RRInvoiceWndOverKvserver : public TSaleWindowOverKvserver<TRRInvoiceWnd, TRRInvoice::Kind>
{
protected:
    // Leaves one product in the dictionary for PickAllProducts, so tests that add nothing pick
    // exactly 1 row. The settings describe the dairy, which is the buying side here and is read
    // back as the purchaser of the stored invoice.
    void StoreProductsAndSettings() override
    {
        TProduct product;
        product.Prop<"name">().SetValue("Mleko surowe");
        product.Prop<"unit_type">().SetValue("l");
        product.Prop<"tax_rate">().SetValue(7.0);
        product.Prop<"calc_by">().SetValue(2u);
        // The scale is 10000 to the złoty: 214 * 100 is 2,14 zł gross, which at 7 % is 2,00 zł
        // net. The first test's 2500 l therefore come to 5000 zł net, 350 zł tax and 5350 zł
        // gross.
        product.Prop<"gross_price">().SetValue(Currency::FromScaled(214 * 100));
        // Works out the price that was not set from the one that was, so calc_by, the rate and the
        // gross price have to be in place before it.
        product.RecalculateDependentPrice();
        ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        settings.SellerName = "Mleczarnia Łąkowa Sp. z o.o.";
        settings.SellerAddress = "ul. Serowa 2, 15-001 Białystok";
        settings.SellerNIP = "5265877635";
        settings.SeqNoMode = 2;
        // The first test expects the window to open with the purchaser as issuer and reads
        // printed_by back as 0, so this has to stay 0 for it.
        settings.RRInvPrintedBy = 0;
        // Must differ from calculation_mode 1, or the first test's switch to net would change
        // nothing and prove nothing.
        settings.InvoiceMode = 3;
        // Goes with the first test's expected fund of 3 zł, where the plain product 2500 × 0,001
        // is 2,50 zł.
        settings.ApproximateVatRRFund = true;
    }

    // The farmer is typed into the frame the base class calls the purchaser's, since it holds the
    // other party of the document. In the stored invoice the same person is the seller, so
    // assertions on the window and on the record use opposite names.
    Clientdictionaries::TCustomerFrame& Supplier() const { return Purchaser(); }
    QString Caption(const char* group) const { return Part<QGroupBox>(group).title(); }

    // The advanced dialog by keys: who prints it (item) and the calculation method (entry), then OK.
    void Advanced(int printedBy, int modeEntry, bool screenshot = false)
    {
        // The answer is lined up before the click below, because the click opens a modal dialog
        // and the test can act in it only through this callback.
        GuiTest::AnswerModals({[=](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_EQ(modal.objectName(), QStringLiteral("RRAdvancedWnd"));
            EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "DuplicateFrame").isVisible()) << "not a duplicate";
            auto& printed = GuiTest::Child<QComboBox>(modal, "PrintedByFrame");
            EXPECT_EQ(modal.focusWidget(), &printed);
            // Home first makes the steps absolute: whatever was selected before, item 1 is Home
            // and one Down. A second call can therefore go back to item 0 without knowing what the
            // first one left.
            QTest::keyClick(&printed, Qt::Key_Home);
            for (int step = 0; step < printedBy; ++step)
                QTest::keyClick(&printed, Qt::Key_Down);
            auto& mode = GuiTest::Child<QComboBox>(GuiTest::Child<Clientdocuments::TInvoiceModeFrame>(modal, "InvoiceModeFrame"), "CBInvoiceMode");
            mode.setFocus();
            QTest::keyClick(&mode, Qt::Key_Home);
            for (int step = 0; step < modeEntry; ++step)
                QTest::keyClick(&mode, Qt::Key_Down);
            if (screenshot) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("RRAdvancedWnd")));
            }
            // Return is pressed in the combo box, so this also checks that the key reaches the
            // dialog and accepts it.
            QTest::keyClick(&mode, Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        // An ASSERT in the callback leaves only the callback, so the caller checks separately that
        // the dialog did appear and was dealt with.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }
};

TEST_F(RRInvoiceWndOverKvserver, AFarmersInvoiceAsksAboutHisNumbersInOrderAndIsSavedAndOpenedAgain)
{
    TWindowHostEditor host(*window);
    const QString pdf = folder.filePath(QStringLiteral("faktura_rr.pdf"));
    std::string shownNumber;
    // Only stored here; the steps run inside NewDocument further down, which is why pdf and
    // shownNumber are declared outside and captured by reference.
    host.drive = [&] {
        EXPECT_EQ(Caption("GBIssuer"), QStringLiteral("Nabywca:"));
        EXPECT_EQ(Caption("GBRecipient"), QStringLiteral("Dostawca:"));
        // The frame's kind follows who prints the invoice: RrSupplierKind while the purchaser
        // does, DocumentPartyKind once the supplier does, as checked after the first Advanced
        // call.
        EXPECT_EQ(Supplier().Flags().kind, Clientdictionaries::RrSupplierKind);
        // The NIP is wrong in its last digit only. The weights 6, 5, 7, 2, 3, 4, 5, 6, 7 over
        // 123456321 give 118, and 118 mod 11 is 8, so the check digit would have to be 8 and not
        // 9.
        ASSERT_NO_FATAL_FAILURE(TypePurchaser(Supplier(), QStringLiteral("Jan Źrebiec – gospodarstwo rolne"),
                                              QStringLiteral("1234563219")));
        // Space toggles the box, so it is pressed only when the box is still clear; an
        // unconditional press would untick a box that starts ticked and the PESEL field would not
        // be there to type into.
        if (!GuiTest::Child<QCheckBox>(Supplier(), "CBSupplierIsPerson").isChecked()) {
            GuiTest::Child<QCheckBox>(Supplier(), "CBSupplierIsPerson").setFocus();
            QTest::keyClick(&GuiTest::Child<QCheckBox>(Supplier(), "CBSupplierIsPerson"), Qt::Key_Space);
        }
        ASSERT_TRUE(GuiTest::Child<QLineEdit>(Supplier(), "EPESEL").isVisible());
        // Eleven digits with a wrong check digit: the weights 1, 3, 7, 9 repeated over the first
        // ten give 217, so the last digit would have to be 3 and not 1. The length is right, which
        // leaves the checksum as the reason for the question.
        TypeInto(&GuiTest::Child<QLineEdit>(Supplier(), "EPESEL"), QStringLiteral("12345678901"));
        ASSERT_NO_FATAL_FAILURE(PickAllProducts(*pick, Grid(), *window, 1));
        ASSERT_NO_FATAL_FAILURE(
            TypeIntoCell(Grid(), QStringLiteral("Mleko surowe"), Clientdocuments::TGridColumn::Quantity, QStringLiteral("2500")));
        // Lets pending layout and paint events run, so that the pictures show the quantity and the
        // amounts just entered.
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("RRInvoiceWnd")));

        // Printed by the supplier the groups swap; back to the purchaser, mixed -> net for every row.
        Advanced(1, 2, true);
        EXPECT_EQ(Caption("GBIssuer"), QStringLiteral("Dostawca:"));
        EXPECT_EQ(Caption("GBRecipient"), QStringLiteral("Nabywca:"));
        EXPECT_EQ(Supplier().Flags().kind, Clientdictionaries::DocumentPartyKind);
        // Printed by item 0 and calculation entry 0. The dialog counts entries from 0 while the
        // stored calculation_mode for this entry is 1, as the next checks show.
        Advanced(0, 0);
        EXPECT_EQ(Caption("GBIssuer"), QStringLiteral("Nabywca:"));
        // A reference to the object the window is editing, not a copy, so the fund check further
        // down sees what the funds dialog writes into it.
        const auto& invoice = dynamic_cast<TRRInvoice&>(*window->Object());
        EXPECT_EQ(invoice.InvoiceData<"calculation_mode">().GetValue(), 1u);
        ASSERT_EQ(invoice.GetRecords()->GetItemCount(), 1);
        // The product was stored with calc_by 2 and picked that way, so 1 here shows that the mode
        // change reached a row already in the grid and not just the header.
        EXPECT_EQ(invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"calc_by">().GetValue(), 1u);

        // The milk fund: 2500 l at 0,001 zł is 2,50 zł, rounded to 3 zł.
        ASSERT_TRUE(GuiTest::Child<QPushButton>(Grid(), "BFunds").isVisible());
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_EQ(modal.objectName(), QStringLiteral("FundsWnd"));
            auto& compensate = GuiTest::Child<QCheckBox>(modal, "CBCompensate");
            if (!compensate.isChecked())
                QTest::keyClick(&compensate, Qt::Key_Space);
            auto& funds = GuiTest::Child<QComboBox>(modal, "FundFrame");
            funds.setFocus();
            // End and then Home makes choosing the first entry a real change of selection when the
            // list has more than one, even if that entry was already current. The entry is read
            // back from the store as fund 0.
            QTest::keyClick(&funds, Qt::Key_End);
            QTest::keyClick(&funds, Qt::Key_Home);
            QTest::keyClick(&funds, Qt::Key_Return);
        }});
        GuiTest::Child<QPushButton>(Grid(), "BFunds").setFocus();
        QTest::keyClick(&GuiTest::Child<QPushButton>(Grid(), "BFunds"), Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The amount is kept on the invoice as soon as the dialog is accepted, before any save.
        EXPECT_EQ(invoice.GetFundAmount(), Currency::FromDouble(3));

        // The NIP asked first (Yes), then the PESEL, whose No stops the save.
        QString nipAsked;
        QString peselAsked;
        // The answers are used in the order given, so the list itself fixes the order of the
        // questions: Yes goes to the first and lets the save go on to the second, where No ends
        // it. Each text is kept for the comparison below.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, nipAsked),
                               GuiTest::PressAndKeep(QMessageBox::No, peselAsked)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(nipAsked, QStringLiteral("NIP dostawcy wydaje się być nieprawidłowy. Kontynuować?"));
        EXPECT_EQ(peselAsked, QStringLiteral("PESEL dostawcy wydaje się być nieprawidłowy. Kontynuować?"));
        // An object that has not been stored has id 0, so this distinguishes a stopped save from
        // one that went through behind the question.
        EXPECT_EQ(window->Object()->GetId(), 0u) << "nothing stored on No";

        // No NIP and a valid PESEL: nothing asked.
        TypeInto(&GuiTest::Child<QLineEdit>(Supplier(), "ENIP"), QString());
        // An empty text brings no key that would overwrite the old number, so a separate Delete is
        // needed to empty the field.
        QTest::keyClick(&GuiTest::Child<QLineEdit>(Supplier(), "ENIP"), Qt::Key_Delete);
        // This check digit fits: the weighted sum of the first ten digits is 102, and 10 - 2 is 8,
        // the last digit.
        TypeInto(&GuiTest::Child<QLineEdit>(Supplier(), "EPESEL"), QStringLiteral("44051401458"));
        SaveAsPdf(*window, pdf);
        // Read only after the save, so it is the number the document was stored under and can be
        // compared with serial_no and with the PDF.
        shownNumber = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo();
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its PDF";
        // The invoice is already stored by the PDF step, so closing by reject loses nothing and
        // NewDocument still returns its id.
        window->reject();
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);

    TRRInvoice loaded;
    loaded.SetId(id);
    // A fresh object that knows only the id is filled from the server, so the checks below cannot
    // pass on values left over in the window.
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"document_type">().GetValue(), TRRInvoice::Kind);
    EXPECT_EQ(loaded.Header<"printed_by">().GetValue(), 0u);
    EXPECT_EQ(loaded.InvoiceData<"calculation_mode">().GetValue(), 1u);
    EXPECT_FALSE(shownNumber.empty());
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), shownNumber);
    ASSERT_NE(loaded.GetSeller(), nullptr);
    // The farmer typed in the Supplier() frame comes back as the seller, and the dairy from the
    // settings as the purchaser.
    EXPECT_EQ(loaded.GetSeller()->Prop<"name">().GetValue(), "Jan Źrebiec – gospodarstwo rolne");
    EXPECT_EQ(loaded.GetSeller()->Prop<"pesel">().GetValue(), "44051401458");
    // The first, invalid NIP was typed and then deleted, so an empty value also shows that nothing
    // of it was stored.
    EXPECT_EQ(loaded.GetSeller()->Prop<"nip">().GetValue(), "");
    ASSERT_NE(loaded.GetPurchaser(), nullptr);
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"name">().GetValue(), "Mleczarnia Łąkowa Sp. z o.o.");
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 1);
    EXPECT_EQ(loaded.GetRecords()->GetRecord(0)->GetQuantity(), 2500.0);
    EXPECT_TRUE(loaded.GetRRInvoiceData()->Prop<"compensate_fund">().GetValue());
    EXPECT_EQ(loaded.GetRRInvoiceData()->Prop<"fund">().GetValue(), 0u);
    EXPECT_EQ(loaded.GetRRInvoiceData()->Prop<"fund_compensation_method">().GetValue(), 1u);
    EXPECT_EQ(loaded.GetFundAmount(), Currency::FromDouble(3));
    EXPECT_EQ(loaded.GetRecords()->GetRecord(0)->GetProduct()->Prop<"calc_by">().GetValue(), 1u);
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    // The amount to pay is 5350,00 zł gross less the 3,00 zł fund, hence 5 347,00. The last two
    // entries span a line break on purpose: a heading directly followed by a name ties each party
    // to its role, which finding the names alone would not.
    for (const QString& shown : {QStringLiteral("Jan Źrebiec"), QStringLiteral("Mleko surowe"),
                                 QStringLiteral("Mleczarnia Łąkowa"), QString::fromStdString(shownNumber),
                                 QStringLiteral("Oświadczam, że jestem rolnikiem ryczałtowym"),
                                 QStringLiteral("Potrącono kwotę 3,00 PLN (0,001 PLN od jednostki miary) na Fundusz "
                                                "Promocji Mleka."),
                                 QStringLiteral("Do zapłaty po potrąceniu: 5 347,00 PLN"),
                                 QStringLiteral("Nabywca\nMleczarnia Łąkowa"), QStringLiteral("Dostawca\nJan Źrebiec")})
        EXPECT_TRUE(text->contains(shown)) << shown.toStdString() << "\n" << text->toStdString();

    QWidget area;
    // The only answer given is for the window itself. Nothing is edited in it, so Esc is expected
    // to close it without a question about dropped input.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo(), shownNumber);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Supplier(), "EName").text(), QStringLiteral("Jan Źrebiec – gospodarstwo rolne"));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Supplier(), "EPESEL").text(), QStringLiteral("44051401458"));
        EXPECT_EQ(Caption("GBRecipient"), QStringLiteral("Dostawca:"));
        EXPECT_EQ(Grid().GetItemCount(), 1);
        GuiTest::Child<QLineEdit>(Supplier(), "EName").setFocus();
        QTest::keyClick(&GuiTest::Child<QLineEdit>(Supplier(), "EName"), Qt::Key_Escape);
    }});
    // The id is that of a stored document, so false here means that this opening saved nothing,
    // not that the document is missing.
    EXPECT_FALSE(window->EditObject(area, id)) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace

namespace {

// The copies the advanced dialog chooses, counted in the saved PDF; a Cancel there keeps them.
TEST_F(RRInvoiceWndOverKvserver, TheAdvancedDialogsCopiesArePrintedAndCancelKeepsThem)
{
    // Set before NewDocument opens the invoice; the first look into the dialog expects "tylko
    // oryginał" from these values.
    settings.CopyHeaders = 1;
    settings.CopyCount = 1;
    TWindowHostEditor host(*window);
    const QString pdf = folder.filePath(QStringLiteral("faktura_rr_kopie.pdf"));
    // Opens the dialog, checks the copies it shows, then works it and presses ok or Esc.
    const auto copies = [&](const QString& shown, int entry, const QString& count, bool ok) {
        // Each call first checks what the dialog shows and only then changes it, so the result of
        // one call is verified at the start of the next.
        GuiTest::AnswerModals({[=](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& frame = GuiTest::Child<TCopyHeadersFrame>(modal, "CopyHeadersFrame");
            auto& modes = GuiTest::Child<QComboBox>(frame, "CBCopies");
            auto& copyCount = GuiTest::Child<QSpinBox>(frame, "ECopyCount");
            EXPECT_EQ(modes.currentText(), shown);
            modes.setFocus();
            QTest::keyClick(&modes, Qt::Key_Home);
            for (int step = 0; step < entry; ++step)
                QTest::keyClick(&modes, Qt::Key_Down);
            // An empty count means the spin box is left alone, which lets the last call show that
            // the 2 typed in the first one is still in force.
            if (!count.isEmpty()) {
                ASSERT_TRUE(copyCount.isEnabled());
                copyCount.setFocus();
                // The old number has to be selected, or the typed digit would be added to it
                // instead of replacing it.
                copyCount.selectAll();
                GuiTest::TypeText(&copyCount, count);
            }
            QTest::keyClick(&modes, ok ? Qt::Key_Return : Qt::Key_Escape);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    host.drive = [&] {
        // A NIP with a correct check digit (the weighted sum 169 mod 11 is 4, the last digit), so
        // no question gets in the way of the save.
        ASSERT_NO_FATAL_FAILURE(TypePurchaser(Supplier(), QStringLiteral("Jan Źrebiec – gospodarstwo rolne"),
                                              QStringLiteral("5260250274")));
        ASSERT_NO_FATAL_FAILURE(PickAllProducts(*pick, Grid(), *window, 1));
        // Three steps: entry 0 with 2 copies is accepted; entry 2 is chosen but left with Esc; the
        // third call must still find "oryginał + kopia", which proves that the Esc dropped entry
        // 2.
        ASSERT_NO_FATAL_FAILURE(copies(QStringLiteral("tylko oryginał"), 0, QStringLiteral("2"), true));
        ASSERT_NO_FATAL_FAILURE(copies(QStringLiteral("oryginał + kopia"), 2, QString(), false));
        ASSERT_NO_FATAL_FAILURE(copies(QStringLiteral("oryginał + kopia"), 0, QString(), true));
        SaveAsPdf(*window, pdf);
        EXPECT_NE(window->Object()->GetId(), 0u);
        window->reject();
    };
    ASSERT_GT(NewDocument(host), 0u);
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    // One original and the two copies asked for: the heading words are counted, so a missing or
    // extra printout changes the numbers.
    EXPECT_EQ(text->count(QStringLiteral("oryginał")), 1) << text->toStdString();
    EXPECT_EQ(text->count(QStringLiteral("kopia")), 2) << text->toStdString();
}

// Asked before every other check: an empty document shows only the server's refusal.
TEST_F(RRInvoiceWndOverKvserver, ARefusedIssueDateStopsTheSaveBeforeAnyOtherCheck)
{
    // Stands between the window and the server's recorder, so the fixture's window has to be
    // replaced by one built on this connection.
    ClientTest::TRefusingDates dates(server.recorder);
    window = std::make_unique<TRRInvoiceWnd>(dates, settings, *pick, nullptr);
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(ClientTest::ExpectSaveRefusedForItsDate(*window, dates, TRRInvoice::Kind));
        window->reject();
    };
    EXPECT_EQ(NewDocument(host), 0u);
    // The window is a fixture member and would outlive the local dates it was built on, so it is
    // destroyed here, while that connection still exists.
    window.reset();
}

} // namespace

namespace {

// The farmer is kept as a supplier beside a purchaser; his pick lists only him, and both products,
// one sold at 23 %, are bought at the flat rate of 7 %, in the window and as stored.
TEST_F(RRInvoiceWndOverKvserver, TheFarmersPickOpensOnSuppliersAndHisProductsTakeTheFlatRate)
{
    // The ASSERT inside ends only this lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE
    // to stop the test when a customer is not stored.
    const auto seedCustomer = [](const char* name, const char* nip, std::uint32_t relation) {
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue(name);
        customer.Prop<"address">().SetValue("Łęczeszyce 14, 05-652 Pniewy");
        customer.Prop<"nip">().SetValue(nip);
        customer.Prop<"relation">().SetValue(relation);
        ASSERT_GT(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}), 0u);
    };
    // Relation 2 puts the farmer in the "dostawcy" range, while the shop with relation 1 must stay
    // out of it; that is why the pick below has to hold exactly one record.
    ASSERT_NO_FATAL_FAILURE(seedCustomer("Gospodarstwo Rolne Józef Żurek", "6570011469", 2));
    ASSERT_NO_FATAL_FAILURE(seedCustomer("Sklep „Żuraw”", "5260250274", 1));
    TProduct potatoes;
    potatoes.Prop<"name">().SetValue("Ziemniaki jadalne");
    potatoes.Prop<"unit_type">().SetValue("kg");
    // The rate that matters in this test: the fixture's milk is already at 7 %, so only a product
    // at 23 % can show that the flat rate replaces the product's own.
    potatoes.Prop<"tax_rate">().SetValue(23.0);
    potatoes.Prop<"calc_by">().SetValue(1u);
    potatoes.Prop<"net_price">().SetValue(Currency::FromScaled(150 * 100));
    potatoes.RecalculateDependentPrice();
    ConnectionTest::Seed().Save(potatoes, {.dictionaryParam = 1});
    settings.TaxRateRR = 7;
    Clientdictionaries::TCustomerWnd customerEditor{server.recorder};
    Clientdictionaries::TCustomersListViewWnd customersView;
    // Built from the editor and the view above, so it is declared after them and, as a local,
    // destroyed before them.
    Clientdictionaries::TCustomersPickWnd customersPick{server.recorder, customerEditor, customersView};
    window = std::make_unique<TRRInvoiceWnd>(server.recorder, settings, *pick, &customersPick);
    TWindowHostEditor host(*window);
    QString rangeShown;
    host.drive = [&] {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* found = modal.findChild<Clientdictionaries::TCustomersPickWnd*>();
            ASSERT_NE(found, nullptr);
            // Kept for a check after the dialog has closed; this is the range the pick opened
            // with, as nothing has been chosen in it yet.
            rangeShown = GuiTest::Child<QComboBox>(*found, "CBDictionary").currentText();
            ASSERT_EQ(found->Frame().GetRecordCount(), 1);
            ASSERT_TRUE(GuiTest::TabTo(found->Frame().List()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        auto& byName = GuiTest::Child<QToolButton>(Supplier(), "SBName");
        ASSERT_TRUE(GuiTest::TabTo(byName));
        QTest::keyClick(&byName, Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // Keys go to the active window, so the invoice is activated again after the pick has
        // closed and before typing continues.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        EXPECT_EQ(rangeShown, QStringLiteral("dostawcy"));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Supplier(), "EName").text(), QStringLiteral("Gospodarstwo Rolne Józef Żurek"));
        ASSERT_NO_FATAL_FAILURE(PickAllProducts(*pick, Grid(), *window, 2));
        const auto& invoice = dynamic_cast<TRRInvoice&>(*window->Object());
        for (int row = 0; row < invoice.GetRecords()->GetItemCount(); ++row)
            EXPECT_DOUBLE_EQ(invoice.GetRecords()->GetRecord(row)->GetProduct()->Prop<"tax_rate">().GetValue(), 7.0)
                << invoice.GetRecords()->GetRecord(row)->GetProduct()->Prop<"name">().GetValue();
        // Unlike the other tests, no reject follows: the id above 0 expected from NewDocument
        // rests on this shortcut alone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    TRRInvoice stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetSeller()->Prop<"name">().GetValue(), "Gospodarstwo Rolne Józef Żurek");
    ASSERT_EQ(stored.GetRecords()->GetItemCount(), 2);
    // Checked again on the stored rows, since the rate could be right in the window and still be
    // written as the product's 23 %.
    for (int row = 0; row < 2; ++row)
        EXPECT_DOUBLE_EQ(stored.GetRecords()->GetRecord(row)->GetProduct()->Prop<"tax_rate">().GetValue(), 7.0);
}

} // namespace
