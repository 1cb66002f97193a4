// Print, preview and PDF of the regular invoice window against a real kvserver on 127.0.0.1: a
// typed VAT invoice printed on a PDF-format printer is saved first and its printout names the
// purchaser, the product and the gross total, and the cash slips marked to print with it follow
// it; the preview shows both pages (original and copy) and saves nothing until Print is pressed
// there; Save as PDF proposes the document's file name, writes the chosen file and a later
// Discard answers OK; Save as signed PDF signs the chosen file with the named certificate, asking
// its password once while it signs, and a wrong password leaves no unsigned file; Send by e-mail
// delivers one message to the fake SMTP server with the default template, the kept PDF and the
// address stored into the purchaser, asking the account's password once, and a refused login shows
// the error and returns to the send window without a second save; a sheet below A5 stops every
// output before anything is saved.
#include "SaleWindowOverKvserver.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/render/preview/PrintPreviewWnd.h"
#include "client/render/printing/Printing.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestPkcs12.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeSmtpServer.h"
#include "shared/datamodel/parties/Customer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>

namespace {

using namespace Clientsales;
using SalesEditorTest::TVatInvoiceOverKvserver;
using SalesEditorTest::TypeInto;
using SalesEditorTest::TWindowHostEditor;
using Gxdataspace::TRegularInvoice;
using Velmocommons::Currency;

// Fixture for the output tests. A test puts its user actions into host.drive and hands the host to
// NewDocument, which shows the window, runs the drive and returns the id of the stored invoice, or
// 0 when nothing was stored. The drive has to close the window itself, by Escape or reject(), or
// the showing would not end. What was printed or written is then checked from the file on disk and
// from a fresh load of the invoice.
class InvoiceOutputOverKvserver : public TVatInvoiceOverKvserver
{
protected:
    // Prepares what the typed invoice relies on: a printer that writes a file, one product to
    // pick, a seller and manual numbering.
    void StoreProductsAndSettings() override
    {
        // The output code gets a pointer to the fixture's own progress member, which TearDown
        // takes back.
        Docoutput::SetJobProgress(&progress);
        GuiTest::UsePdfPrinter(PrintedPath());
        // The price is given in ten-thousandths: 4000 * 100 = 400000 stands for 40.00 net, taxed
        // at 23 %.
        ClientTest::SaveNetPricedProduct("Łożysko kulkowe 6204", 23.0, Currency::FromScaled(4000 * 100));
        ClientTest::UseTestSeller(settings);
        // In this mode the number is not assigned by the server, so TypeInvoice types one and the
        // tests can expect that exact text.
        settings.SeqNoMode = 0;
    }
    // TearDown runs before the members are destroyed, so the output code is not left with a
    // pointer to a dead progress object.
    void TearDown() override { Docoutput::SetJobProgress(nullptr); }

    // Target of the PDF-format printer. The file does not exist until a job has been printed,
    // which lets tests read its absence as proof that nothing went to the printer.
    QString PrintedPath() const { return folder.filePath(QStringLiteral("wydruk.pdf")); }

    // The number, the purchaser and three pieces of the product, typed.
    void TypeInvoice()
    {
        // The slashes matter later: the name proposed for the PDF has to replace them.
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
                 QStringLiteral("FV/12/2024"));
        Clientdictionaries::TCustomerFrame& frame =
            Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        // A failed ASSERT inside a helper leaves just that helper; the wrapper makes the typing
        // stop here too instead of continuing with half a purchaser.
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(frame, QStringLiteral("Spółdzielnia „Źródło”"),
                                                           QStringLiteral("ul. Żwirki 3, 90-001 Łódź"),
                                                           QStringLiteral("7251801126")));
        // The answer is queued before the click because the pick window is modal: the click on
        // BAddFromList does not return until that window has closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // StoreProductsAndSettings saved a single product, so selectAll below picks exactly
            // one row.
            ASSERT_EQ(pick->Frame().GetRecordCount(), 1);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        Clientdocuments::TProductsGridFrame& grid = Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame");
        QTest::mouseClick(&GuiTest::Child<QPushButton>(grid, "BAddFromList"), Qt::LeftButton);
        // Without this check a pick window that did not open would go unnoticed, and the failure
        // would surface later as an empty grid.
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The pick window had the activation; the invoice window needs it back before keys are
        // typed into its grid.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(grid.GetItemCount(), 1);
        Listcontrols::TSmartListView& list = grid.ListView();
        // Selects the quantity cell of the first row. The column is looked up by its meaning, so
        // the step does not depend on the column order.
        list.Items().Select(list.Items().GetItems(0), grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity));
        list.setFocus();
        GuiTest::TypeText(&list, QStringLiteral("3"));
        // Return goes to the widget that holds the focus after the typing rather than to the list,
        // so that the entry in progress is what gets confirmed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Three bearings at 40.00 net and 23 %: 147.60 gross.
    static void ExpectPrintout(const QString& path)
    {
        // PdfText gives no value when the file cannot be read, so a missing printout ends the
        // check here, naming the path, before the text is dereferenced.
        const std::optional<QString> text = GuiTest::PdfText(path);
        ASSERT_TRUE(text.has_value()) << path.toStdString();
        EXPECT_TRUE(text->contains(QStringLiteral("Spółdzielnia „Źródło”"))) << text->toStdString();
        EXPECT_TRUE(text->contains(QStringLiteral("Łożysko kulkowe 6204"))) << text->toStdString();
        // 3 x 40.00 = 120.00 net, plus 23 % or 27.60 tax, makes 147.60; the Polish printout writes
        // it with a decimal comma.
        EXPECT_TRUE(text->contains(QStringLiteral("147,60"))) << text->toStdString();
        EXPECT_TRUE(text->contains(QStringLiteral("FV/12/2024"))) << text->toStdString();
    }

    // Loads the invoice by id into a new object through the seed store, so the number comes from
    // the server and not from what the window still holds in memory.
    static std::string StoredNumber(std::uint32_t id)
    {
        TRegularInvoice loaded;
        loaded.SetId(id);
        ConnectionTest::Seed().Load(loaded);
        return loaded.Header<"serial_no">().GetValue();
    }

    // Kept as a member so that it lives through every print job of the test.
    GuiTest::TQuietProgress progress;

};

// The checks inside the drive look at the window right after printing, while it is still open;
// those after NewDocument look at the stored invoice and at the printed file.
TEST_F(InvoiceOutputOverKvserver, PrintSavesTheInvoiceFirstAndPrintsItsPartiesItemsAndTotal)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        // Lets pending layout and paint events run, so that the screenshot shows the typed values.
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("RegularInvoiceWndOutput")));
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        EXPECT_TRUE(window->isVisible()) << "printing keeps the window open";
        // An id of 0 marks an invoice that has not been stored, so a nonzero one proves the save
        // took place during the click.
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before printing";
        EXPECT_TRUE(window->Printed());
        // The printout's document languages gave the interface its language back, though the
        // settings name none.
        ASSERT_EQ(settings.GUILanguage, -1);
        // Printing switches texts to the document's languages; reading an interface text
        // afterwards shows that the Polish interface is back.
        EXPECT_EQ(Velmocommons::GTL_LngStr("INVOICEBASEWND", "BPrint"), "Drukuj");
        // Escape closes the window. Nothing was typed after the save, so no question about unsaved
        // input is expected and no answer is queued.
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u) << "Discard after the print's save answers OK";
    EXPECT_EQ(StoredNumber(id), "FV/12/2024");
    ExpectPrintout(PrintedPath());
}

// Adds two slips that differ in number and in the print_with_parent mark, then tells from the one
// file left on disk which of them was printed.
TEST_F(InvoiceOutputOverKvserver, PrintThenPrintsTheSlipsMarkedToPrintWithTheInvoice)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        // The slips are put straight into the window's object instead of being typed. The cast to
        // a reference throws if the object is not a regular invoice.
        auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        // The marked slip comes first and the unmarked one second. If the mark were ignored and
        // both were printed in this order, KP/6/2024 would overwrite the file and the last checks
        // would fail.
        for (const bool withInvoice : {true, false}) {
            Gxdataspace::TPaymentReceipt* slip = invoice.GetPaymentReceipts()->AddNew();
            slip->Header<"document_type">().SetValue(Gxdataspace::KindCashReceived);
            slip->Header<"serial_no">().SetValue(withInvoice ? "KP/5/2024" : "KP/6/2024");
            // The whole part of Now() is the day and the fraction the time, so floor leaves a
            // plain date: 45000.75 would become 45000.
            slip->Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
            slip->Header<"print_with_parent">().SetValue(withInvoice);
            slip->SetRemitterText("Spółdzielnia „Źródło”");
            slip->SetRecipientText("Orvanta Handel sp. z o.o.");
        }
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        EXPECT_TRUE(window->Printed());
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
    };
    ASSERT_GT(NewDocument(host), 0u);
    // The printer writes each job to the same file: the last one is the slip's, with the invoice's
    // amount.
    const std::optional<QString> text = GuiTest::PdfText(PrintedPath());
    ASSERT_TRUE(text.has_value());
    // The slip's title proves that the last job was a slip and not the invoice, which shares the
    // same total.
    EXPECT_TRUE(text->contains(QStringLiteral("Dowód wpłaty nr"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("KP/5/2024"))) << text->toStdString();
    // Neither slip was given an amount above, so this figure has to come from the invoice: 3 x
    // 40.00 plus 23 %.
    EXPECT_TRUE(text->contains(QStringLiteral("147,60"))) << text->toStdString();
    EXPECT_FALSE(text->contains(QStringLiteral("KP/6/2024"))) << text->toStdString();
}

// Opens the preview twice from the same unsaved invoice, first closing it and then printing from
// it, and compares the invoice's id after both.
TEST_F(InvoiceOutputOverKvserver, ThePreviewShowsBothPagesAndSavesOnlyWhenPrintedFromIt)
{
    TWindowHostEditor host(*window);
    int pages = 0;
    // Opens the preview and presses the button with the given object name in it; the page count
    // seen there is left in pages.
    const auto preview = [&](const char* button, bool screenshot) {
        // The timer is set before the click since the preview holds the click until it closes; the
        // callback then runs from the preview's own event loop. The button name and the flag are
        // copied, while pages is captured by reference to carry the count out.
        QTimer::singleShot(0, [&pages, button, screenshot] {
            Docoutput::TPrintPreviewWnd& shown = Docoutput::PrintPreviewWnd();
            EXPECT_TRUE(shown.isVisible());
            pages = shown.Rules().PageCount();
            if (screenshot) {
                // A fixed size keeps the screenshot independent of the screen the test runs on;
                // the events processed next apply it.
                shown.resize(900, 1000);
                QCoreApplication::processEvents();
                EXPECT_TRUE(GuiTest::SaveScreenshots(shown, QStringLiteral("InvoicePreview")));
            }
            // Pressing the button ends the preview, which lets the click on BPreview below return.
            shown.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        QTest::mouseClick(&Part<QPushButton>("BPreview"), Qt::LeftButton);
    };
    host.drive = [&] {
        TypeInvoice();
        // The closing run has to come first: after the printing run the invoice has an id and the
        // file exists, so the two checks for nothing saved and nothing printed could no longer
        // hold.
        preview("BClose", true);
        EXPECT_EQ(pages, 2) << "the original and one copy";
        EXPECT_EQ(window->Object()->GetId(), 0u) << "a preview alone saves nothing";
        EXPECT_FALSE(QFileInfo::exists(PrintedPath()));
        preview("BPrint", false);
        EXPECT_NE(window->Object()->GetId(), 0u) << "printing from the preview saves first";
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    ExpectPrintout(PrintedPath());
}

// The drive reaches the command through the split button's menu, and the file dialog is answered
// with a path other than the proposed one, so the proposal and the written file are checked
// separately.
TEST_F(InvoiceOutputOverKvserver, SaveAsPdfProposesTheDocumentsNameAndWritesTheChosenFile)
{
    TWindowHostEditor host(*window);
    const QString chosen = folder.filePath(QStringLiteral("faktura.pdf"));
    QString proposed;
    host.drive = [&] {
        TypeInvoice();
        // Reads the proposed name first, then passes the same dialog to ChooseFile's handler,
        // which replaces it. With no proposal value(0) would give an empty name, and the
        // comparison at the end would fail.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& dialog = dynamic_cast<QFileDialog&>(modal);
            proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            GuiTest::ChooseFile(chosen)(modal);
        }});
        // The split button's menu, then its first command, where it opens, by Enter.
        QMenu* menu = Part<QToolButton>("BPDF").menu();
        QTest::mouseClick(&Part<QToolButton>("BPDF"), Qt::LeftButton);
        // The key must not be sent before the menu is on screen, or it would not reach the
        // command.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        EXPECT_EQ(menu->actions().size(), 4) << "plain and signed PDF, a separator and e-mail";
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_NE(window->Object()->GetId(), 0u);
        window->reject();
    };
    // A static setting shared by the windows, so it is switched off before NewDocument runs the
    // drive that writes the file.
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    const std::uint32_t id = NewDocument(host);
    EXPECT_GT(id, 0u) << "Discard after the PDF's save answers OK";
    // FV/12/2024 becomes FV_12_2024, and the purchaser's 7251801126 follows after another
    // underscore.
    EXPECT_EQ(proposed, QStringLiteral("FV_12_2024_7251801126.pdf"));
    ExpectPrintout(chosen);
}

using GuiTest::SignWith;
using GuiTest::TypePassword;

// Signs two files with one certificate. The first run queues an answer for the password question
// and the second does not, so asking twice would show up as a window nobody planned for.
TEST_F(InvoiceOutputOverKvserver, SaveAsSignedPdfSignsTheChosenFileAndAsksThePasswordOnce)
{
    // The space in the file name and the Polish letters in the password and the reason check that
    // such text survives the way to the signature.
    const QString certificate = folder.filePath(QStringLiteral("podpis firmowy.p12"));
    const QString password = QStringLiteral("Tajne hasło ż");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the signing window reads it. Binary mode keeps the certificate's bytes from
    // being changed as line ends.
    std::ofstream(certificate.toStdString(), std::ios::binary)
        << KsefTest::MakePkcs12(KsefTest::SharedTestCa().IssueClient(KsefTest::TKeyKind::Rsa2048, "Jan Kowalski", 81),
                                password.toStdString());
    const QString first = folder.filePath(QStringLiteral("faktura podpisana.pdf"));
    const QString second = folder.filePath(QStringLiteral("druga.pdf"));
    // The remembered secrets are shared by the whole process, so a password left by another test
    // would suppress the question expected here.
    Clientcommons::RememberedSecrets().ForgetAll();
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        // The answers follow the order of the windows: certificate and reason, then the target
        // file, and the password last, when signing begins.
        GuiTest::AnswerModals({SignWith(certificate, QStringLiteral("Zatwierdzenie – zażółć")),
                               GuiTest::ChooseFile(first), TypePassword(password)});
        // Triggers the command's action directly; the way through the menu is covered by the plain
        // PDF test.
        Part<QAction>("popSaveAsSignedPdf").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(window->Printed());
        // The same certificate again: its password is not asked.
        GuiTest::AnswerModals({SignWith(certificate), GuiTest::ChooseFile(second)});
        Part<QAction>("popSaveAsSignedPdf").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        window->reject();
    };
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    EXPECT_GT(NewDocument(host), 0u);
    ExpectPrintout(first);
    // Both files need a valid signature: the second shows that the remembered password really
    // opened the certificate.
    for (const QString& path : {first, second}) {
        const QString report = GuiTest::PdfSignatures(path);
        EXPECT_TRUE(report.contains(QStringLiteral("Signature is Valid."))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Jan Kowalski"))) << report.toStdString();
    }
    // Leaves no password behind for tests that run later in the same process.
    Clientcommons::RememberedSecrets().ForgetAll();
}

// The save comes before the signing, so after the refusal the invoice is stored while the chosen
// file is missing and the window does not count as printed.
TEST_F(InvoiceOutputOverKvserver, AWrongCertificatePasswordLeavesNoUnsignedFileAndIsNotKept)
{
    const QString certificate = folder.filePath(QStringLiteral("podpis.p12"));
    std::ofstream(certificate.toStdString(), std::ios::binary)
        << KsefTest::MakePkcs12(KsefTest::SharedTestCa().IssueClient(KsefTest::TKeyKind::Rsa2048, "Jan Kowalski", 82),
                                "dobre");
    const QString chosen = folder.filePath(QStringLiteral("faktura.pdf"));
    Clientcommons::RememberedSecrets().ForgetAll();
    QString said;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        // Four windows in a row: certificate, target file, wrong password, and the error box,
        // whose text is kept in said.
        GuiTest::AnswerModals({SignWith(certificate), GuiTest::ChooseFile(chosen), TypePassword(QStringLiteral("złe")),
                               GuiTest::PressAndKeep(QMessageBox::Ok, said)});
        Part<QAction>("popSaveAsSignedPdf").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The failed signing must not mark the invoice as printed, although the save before it
        // succeeded.
        EXPECT_FALSE(window->Printed());
        window->reject();
    };
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    EXPECT_GT(NewDocument(host), 0u) << "the invoice was saved before its PDF";
    EXPECT_EQ(said, QStringLiteral("Nieprawidłowe hasło certyfikatu."));
    EXPECT_FALSE(QFileInfo::exists(chosen));
    // Passwords are looked up by the certificate's path; a kept wrong one would be used on the
    // next try without asking.
    EXPECT_FALSE(Clientcommons::RememberedSecrets().CertificatePassword(certificate.toStdString()));
}

using GuiTest::SendTo;

// Adds a mail account to the invoice fixture. The tests create the fake server, call UseAccount
// with it and then run the same typed invoice through the e-mail command.
class InvoiceEmailOverKvserver : public InvoiceOutputOverKvserver
{
protected:
    // Has to run before the drive sends, since it points the settings at the given server and
    // empties the remembered secrets. The server object must stay alive until NewDocument has
    // returned.
    void UseAccount(const MailTest::TFakeSmtpServer& smtp)
    {
        settings.ConfigureSMTP = true;
        settings.EmailHost = "127.0.0.1";
        // The port is taken from the running server, so no fixed port has to be free on the
        // machine.
        settings.EmailPort = smtp.Port();
        settings.EmailLogin = "biuro@orvanta.pl";
        settings.EmailFrom = "biuro@orvanta.pl";
        settings.EmailDescriptiveName = "Orvanta Handel – Łódź";
        settings.EmailReplyTo = "ksiegowosc@orvanta.pl";
        settings.EmailReturnReceipt = true;
        // Add's result is passed on to make the new template the default. Its line break and [B]
        // marks are there to be found again as HTML in the sent body.
        settings.EmailTemplates().SetDefault(settings.EmailTemplates().Add(
            "Faktura", "Faktura VAT – zażółć gęślą jaźń", "Dzień dobry,\r\n[B]w załączniku faktura[/B]."));
        Clientcommons::RememberedSecrets().ForgetAll();
        Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    }
};

// Sends twice from one showing of the window and takes the first received message apart: headers,
// body, attachment, and the address stored with the invoice.
TEST_F(InvoiceEmailOverKvserver, TheInvoiceGoesOutAsOneMessageAndThePasswordIsAskedOnce)
{
    MailTest::TFakeSmtpServer smtp(MailTest::TSmtpSecurity::Plain, "biuro@orvanta.pl", "Hasło SMTP");
    UseAccount(smtp);
    const QString kept = folder.filePath(QStringLiteral("FV_12_2024.pdf"));
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        // The first answer types the address and names the file to keep; the second gives the
        // password that the fake server expects.
        GuiTest::AnswerModals({SendTo(QStringLiteral("jan@przyklad.pl"), kept), TypePassword(QStringLiteral("Hasło SMTP"))});
        Part<QAction>("popEmail").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(window->Printed());
        // The second message asks no password: the first one's is remembered until logout.
        GuiTest::AnswerModals({SendTo({})});
        Part<QAction>("popEmail").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        window->reject();
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    const std::vector<MailTest::TReceivedMail> received = smtp.Received();
    ASSERT_EQ(received.size(), 2u);
    // Recipients come from the mail session and not from the headers, so this checks where the
    // message was actually delivered.
    EXPECT_EQ(received[0].Recipients, std::vector<std::string>{"jan@przyklad.pl"});
    const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    EXPECT_EQ(parsed.Subject, "Faktura VAT – zażółć gęślą jaźń");
    EXPECT_EQ(parsed.From, "Orvanta Handel – Łódź <biuro@orvanta.pl>");
    EXPECT_EQ(parsed.ReplyTo, "ksiegowosc@orvanta.pl");
    EXPECT_NE(parsed.DispositionNotificationTo.find("biuro@orvanta.pl"), std::string::npos);
    // Cuts out the part between the opening bracket and the at sign. With 16 characters there, the
    // sign stands at index 17 and substr(1, 16) returns them.
    const std::string local = parsed.MessageId.substr(1, parsed.MessageId.find('@') - 1);
    EXPECT_EQ(local.size(), 16u) << parsed.MessageId;
    // One part for the body and one for the attached PDF, in that order.
    ASSERT_EQ(parsed.Parts.size(), 2u);
    // The template's line end has become <br> and its [B] pair <b>, with the Polish letters
    // unchanged.
    EXPECT_NE(parsed.Parts[0].Bytes.find("Dzień dobry,<br><b>w załączniku faktura</b>."), std::string::npos)
        << parsed.Parts[0].Bytes;
    EXPECT_EQ(parsed.Parts[1].FileName, "FV_12_2024.pdf");
    // Compares bytes, so the attachment has to be the kept file itself and not a second rendering
    // of the invoice.
    EXPECT_EQ(parsed.Parts[1].Bytes, TestSupport::ReadFile(kept.toStdString())) << "the PDF as it was saved";
    ExpectPrintout(kept);
    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    // Stops before the pointer is used on the next line if the invoice came back without a
    // purchaser.
    ASSERT_NE(loaded.GetRecipient(), nullptr);
    EXPECT_EQ(loaded.GetRecipient()->Prop<"email">().GetValue(), "jan@przyklad.pl") << "the address stored";
    Clientcommons::RememberedSecrets().ForgetAll();
}

// The first try fails at the login and the second succeeds within one trigger of the command,
// since the send window comes back after the error box.
TEST_F(InvoiceEmailOverKvserver, ARefusedLoginShowsTheErrorAndReturnsToTheSendWindowWithoutASecondSave)
{
    MailTest::TFakeSmtpServer smtp(MailTest::TSmtpSecurity::Plain, "biuro@orvanta.pl", "dobre");
    UseAccount(smtp);
    QString said;
    std::uint32_t savedAs = 0;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        // The fourth handler meets the send window on its return, checks that the address survived
        // and starts the second try from there.
        GuiTest::AnswerModals({SendTo(QStringLiteral("jan@przyklad.pl")), TypePassword(QStringLiteral("złe")),
                               GuiTest::PressAndKeep(QMessageBox::Ok, said), [&](QWidget& modal) {
                                   EXPECT_EQ(modal.objectName(), QStringLiteral("SendEmailWnd"));
                                   EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EAddress").text(),
                                             QStringLiteral("jan@przyklad.pl"))
                                       << "what the user typed stays";
                                   // Taken between the two tries, so comparing it with the final
                                   // id reveals whether the retry stored another invoice.
                                   savedAs = window->Object()->GetId();
                                   // A second try asks the password again: a refused one is not kept.
                                   GuiTest::AnswerModals({TypePassword(QStringLiteral("dobre"))});
                                   QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EAddress"), Qt::Key_Return);
                               }});
        Part<QAction>("popEmail").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        window->reject();
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(savedAs, id) << "saved before the first try; the retry keeps that invoice";
    // The first 44 characters are the fixed sentence with its colon and space; what follows
    // depends on the server's reply and is left out.
    EXPECT_EQ(said.left(44), QStringLiteral("Wystąpił błąd podczas wysyłania wiadomości: "));
    // One refusal and one delivered message: the refused try sent nothing, and the retry sent its
    // message once.
    EXPECT_EQ(smtp.RefusedLogins(), 1);
    EXPECT_EQ(smtp.Received().size(), 1u);
    Clientcommons::RememberedSecrets().ForgetAll();
}

// Runs print, preview and PDF in turn on one unsaved invoice; the id has to stay 0 after each, so
// the paper check comes before the save in all three.
TEST_F(InvoiceOutputOverKvserver, ASheetBelowA5StopsEveryOutputBeforeTheSave)
{
    // Changes the printer the fixture has set up, before the window is shown and any output
    // starts.
    Docoutput::CurrentPrinter().setPageSize(QPageSize(QPageSize::A6));
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        for (const auto& run : std::vector<std::function<void()>>{
                 [&] { QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton); },
                 [&] { QTest::mouseClick(&Part<QPushButton>("BPreview"), Qt::LeftButton); },
                 [&] { Part<QAction>("popSaveAsPdf").trigger(); },
             }) {
            QString said;
            // A single answer is queued per run: the box about the paper size is the one window
            // expected, with no preview or file dialog after it.
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, said)});
            run();
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_EQ(said, QStringLiteral(
                                "Aby wydrukować fakturę lub rachunek należy wybrać rozmiar papieru nie mniejszy niż A5."));
            EXPECT_EQ(window->Object()->GetId(), 0u);
        }
        // Unlike in the other tests nothing was stored, so closing the window asks about the typed
        // input and that question needs an answer.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    // With the input discarded the showing ends without a stored invoice, hence 0.
    EXPECT_EQ(NewDocument(host), 0u);
    EXPECT_FALSE(QFileInfo::exists(PrintedPath()));
}

} // namespace
