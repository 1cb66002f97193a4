// The invoices list's batch print and PDF save over a real kvserver on 127.0.0.1, in the advanced
// view: the commands of the list's menu load each document from the server, render it and print it
// on a printer that writes a file or save it into a folder; the files, the questions and the
// reports after the run, the abort, and the list kept open and in its view meanwhile.
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/batchwindows/BatchActions.h"
#include "client/invoicelists/batchwindows/InvoicesBatchOutput.h"
#include "client/invoicelists/batchwindows/PrintDocsWnd.h"
#include "client/invoicelists/batchwindows/SaveDocsWnd.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/FixedToday.h"
#include "testsupport/files/SettingsTestFolder.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestPkcs12.h"
#include "client/commons/email/RememberedSecrets.h"

#include "ModalDispatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

using namespace Clientinvoicelists;
using Velmocommons::TDocsProgressWnd;
using BatchWindowsTest::TModalDispatcher;
namespace fs = std::filesystem;

// The pages pdfinfo reads from the file; 0 when it is no PDF.
int PdfPages(const fs::path& file)
{
    // Needs the pdfinfo tool on the search path and waits up to 30 seconds for it. When the tool
    // cannot run, its output is empty and the result is 0, so a page check fails instead of
    // passing unnoticed.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())});
    info.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            // Drops the six characters of "Pages:" and the padding after them: "Pages:   2" gives
            // 2.
            return line.mid(6).trimmed().toInt();
        }
    }
    return 0;
}

// Each test gets its own server, settings, window area and folder, saves invoices directly into
// the store, opens the list and triggers a menu command. The command returns when the batch is
// over, so the tests read the report and the files right after it.
class InvoicesBatchOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        // The base class prepares its folder first and, in TearDown, clears it away last.
        SettingsTestFolder::SetUp();
        // A failed assertion here keeps the test body from running, and the server's output is
        // shown as the reason.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        // As the client's start-up does: the list loads its documents by type id.
        Gxdataspace::RegisterDataModel();
        settings.InvoiceType = 1;
        settings.GUILanguage = 0;
        // One copy beside the original: a document saved or printed through a dialog has 2 pages
        // in these tests.
        settings.CopyCount = 1;
        area.resize(1100, 600);
        // The area is handed over before the mode is set, and the abort test later checks that the
        // mode is still 1.
        xdi.MdiArea = &area;
        xdi.SetMode(1);
        area.show();
        // Lets the area be shown and laid out before a list is opened in it.
        QCoreApplication::processEvents();
        // Print and Start refuse a sheet smaller than A5, so the size is set here whatever an
        // earlier test left behind.
        Printer().setPageSize(QPageSize(QPageSize::A4));
    }
    void TearDown() override
    {
        // The printer is shared by the whole process; the file name must not carry over into the
        // next test.
        Printer().setOutputFileName({});
        SettingsTestFolder::TearDown();
    }

    static QPrinter& Printer()
    {
        QPrinter& printer = Docoutput::CurrentPrinter();
        // Set again at each call, because clearing the file name in TearDown takes the printer out
        // of PDF output.
        printer.setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }

    // A VAT invoice issued today; complete unless the seller is left out. Its id. The slips, "KP 1"
    // or "KW 1", are complete and printed with it.
    std::uint32_t SaveInvoice(const std::string& number, bool duplicate = false, bool complete = true,
                              const std::vector<std::string>& slips = {})
    {
        // Fills the document in memory, slips first, and saves it in one go at the end; the id
        // exists from then on.
        Gxdataspace::TRegularInvoice invoice;
        for (const std::string& slipNumber : slips) {
            // A number starting with "KP" adds one kind of slip and anything else the other. The
            // cast to a reference throws when the added document is of another type.
            auto& slip = dynamic_cast<Gxdataspace::TPaymentReceipt&>(
                slipNumber.starts_with("KP") ? *invoice.AddKp() : *invoice.AddKw());
            slip.Header<"serial_no">().SetValue(slipNumber);
            // The whole part of the value is the day, so the time is cut off: 46000.75 becomes
            // 46000.
            slip.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
            slip.Header<"print_with_parent">().SetValue(true);
            // Turned off so that the slip carries its own amount of 50 and not the one of the
            // invoice.
            slip.GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(false);
            slip.SetAmount(Velmocommons::Currency::FromDouble(50));
            slip.SetRemitterText("Hurtownia Świętokrzyska S.A.");
            slip.SetRecipientText("Przedsiębiorstwo Źdźbło Sp. z o.o.");
        }
        invoice.Header<"serial_no">().SetValue(number);
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        invoice.Header<"duplicate">().SetValue(duplicate);
        // Without the seller's name and address the batch counts the invoice as incomplete. The
        // buyer is filled in either way, so the seller is the one difference.
        if (complete) {
            Gxdataspace::TCustomer& seller = *invoice.GetSeller();
            seller.Prop<"name">().SetValue("Przedsiębiorstwo Źdźbło Sp. z o.o.");
            seller.Prop<"address">().SetValue("ul. Ślusarska 5\r\n90-001 Łódź");
        }
        Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
        buyer.Prop<"name">().SetValue("Hurtownia Świętokrzyska S.A.");
        buyer.Prop<"address">().SetValue("ul. Żeromskiego 12\r\n25-001 Kielce");
        buyer.Prop<"country">().SetValue(1u);
        ConnectionTest::Seed().Save(invoice);
        // An id of 0 would mean that the save gave none, and the tests would then look for an
        // invoice that is not in the store.
        EXPECT_GT(invoice.GetId(), 0u);
        return invoice.GetId();
    }

    TInvoicesListWnd& OpenList()
    {
        // The window is made by the lambda and kept in listWindow, which the later checks on the
        // open list use.
        xdi.ShowWindow(listWindow, [this] { return new TInvoicesListWnd(server.recorder, settings); }, 0);
        auto* list = dynamic_cast<TInvoicesListWnd*>(listWindow);
        list->SetViewKind(1);
        // Selects after the view is chosen, so each test starts with all rows selected; those that
        // need another selection change it afterwards.
        list->Frame().SelectAll();
        QCoreApplication::processEvents();
        return *list;
    }

    static QAction& Command(TInvoicesListWnd& list, const char* name)
    {
        // Looks the command up by its object name. An unknown name throws, so a misspelled command
        // ends the test instead of doing nothing.
        for (QAction* action : list.BatchActions().Actions()) {
            if (action->objectName() == QLatin1String(name)) {
                return *action;
            }
        }
        throw std::invalid_argument(name);
    }

    // The invoices' day and the list's month stay one however long the test runs.
    TestSupport::TFixedToday fixedToday;
    // Members are destroyed in reverse order: the area goes first, then xdi, the settings and the
    // server, so what the list window was given outlives the area that shows it.
    ClientTest::TLoggedInKvServer server;
    Companysettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    QMdiArea area;
    // Null until OpenList has run.
    Velmocommons::TListWindow* listWindow = nullptr;
    fs::path folder = TestSupport::FreshTestFolder("batchsave");
};

// Four invoices, two of them without a seller and two sharing a number, show in one run how equal
// file names are kept apart and how incomplete documents are reported.
TEST_F(InvoicesBatchOverKvserver, SavesTheSelectedDocumentsThroughTheDialogAndReportsTheIncompleteOnce)
{
    SaveInvoice("FV/1/2026");
    // The same number as the first invoice, so both would take the same file name.
    SaveInvoice("FV/1/2026", true);
    SaveInvoice("FV/2/2026", false, false);
    SaveInvoice("FV/3/2026", false, false);
    TInvoicesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetSelectedCount(), 4);
    // The batch output keeps this dialog, so it can be fetched before the command shows it.
    TSaveDocsWnd& dialog = list.BatchOutput().SaveDocsWnd();
    TModalDispatcher answers;
    answers.dialog = [&](QWidget& modal) {
        // A failed assertion leaves only this callback; the test itself goes on.
        ASSERT_EQ(&modal, &dialog);
        dialog.EDirectory->clear();
        dialog.EDirectory->setFocus();
        GuiTest::TypeText(dialog.EDirectory, QString::fromStdString(folder.string()));
        QTimer::singleShot(0, dialog.BStart, &QPushButton::click);
    };
    // These start with the opposite of what is expected after the run, so the test also fails when
    // the progress callback is not called at all.
    bool listEnabled = true;
    bool busy = false;
    QString caption;
    bool abortEnabled = false;
    answers.progress = [&](TDocsProgressWnd& progress) {
        listEnabled = list.isEnabled();
        busy = list.Busy();
        // The caption is still empty at the first call, so the screenshots are taken once.
        if (caption.isEmpty()) {
            EXPECT_TRUE(GuiTest::SaveScreenshots(progress, QStringLiteral("SaveDocsProgressWnd")));
        }
        caption = progress.windowTitle();
        abortEnabled = progress.BAbort->isEnabled();
    };
    // Returns after the dialog, the whole run and the message, so everything below sees the
    // finished state.
    Command(list, "ASaveDoc").trigger();

    EXPECT_FALSE(listEnabled);
    EXPECT_TRUE(busy);
    EXPECT_EQ(caption, QStringLiteral("Trwa zapisywanie dokumentów"));
    EXPECT_TRUE(abortEnabled);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_FALSE(list.Busy());
    // True picks the progress window of saving; the printing tests ask with false.
    EXPECT_FALSE(list.BatchOutput().ProgressWnd(true).isVisible());
    // One message for the whole run although two documents were incomplete. It also shows that no
    // overwrite question came up for the second file with the same name.
    EXPECT_EQ(answers.messages,
              std::vector<QString>{QStringLiteral("Niektóre lub wszystkie zaznaczone dokumenty nie mogły zostać "
                                                  "wydrukowane ani zapisane z powodu niekompletności ich zawartości.")});
    const TBatchReport& report = list.BatchOutput().LastReport();
    EXPECT_EQ(report.incomplete, 2u);
    ASSERT_EQ(report.written.size(), 2u);
    const std::set<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
    // The slashes of the number become underscores, and the second document with that name gets "
    // (1)" instead of replacing the file just written.
    EXPECT_EQ(files, (std::set<fs::path>{folder / "FV_1_2026.pdf", folder / "FV_1_2026 (1).pdf"}));
    for (const fs::path& file : files) {
        EXPECT_EQ(PdfPages(file), 2) << file; // the original and the copy
    }
    // Start stored the typed folder in the settings the fixture handed to the list.
    EXPECT_EQ(settings.PDFMultipleSaveDirectory, folder.string());
}

// Three invoices meet three outcomes: one file is kept, one write fails and one succeeds.
TEST_F(InvoicesBatchOverKvserver, QuickSaveKeepsAFileAnsweredNoAndReportsAFailedWrite)
{
    SaveInvoice("FV/1/2026");
    SaveInvoice("FV/2/2026");
    SaveInvoice("FV/3/2026");
    // Known contents, so the test can tell afterwards that the file was not replaced.
    TestSupport::WriteFile(folder / "FV_1_2026.pdf", "earlier");
    // A folder where the second file would go: that write fails, whoever runs the test.
    fs::create_directory(folder / "FV_2_2026.pdf");
    TInvoicesListWnd& list = OpenList();
    // The quick command takes its folder from the save dialog without showing it, so the text is
    // set directly and no dialog callback is needed.
    list.BatchOutput().SaveDocsWnd().EDirectory->setText(QString::fromStdString(folder.string()));
    TModalDispatcher answers;
    // No for the old file, Yes where the folder stands, then OK to the report.
    int questions = 0;
    answers.message = [&](QMessageBox& box) {
        // A box without a No button is the closing report; the others are overwrite questions.
        if (box.button(QMessageBox::No) == nullptr) {
            box.button(QMessageBox::Ok)->click();
            return;
        }
        // The counter is read before it grows: 0 answers No for the first file, 1 answers Yes for
        // the second.
        box.button(questions++ == 0 ? QMessageBox::No : QMessageBox::Yes)->click();
    };
    Command(list, "ASaveOrg").trigger();

    // Two questions and one report. Asserted, because the lines below index into the list.
    ASSERT_EQ(answers.messages.size(), 3u);
    EXPECT_EQ(answers.messages[0].toStdString(),
              "Plik " + (folder / "FV_1_2026.pdf").string() + " już istnieje. Czy na pewno chcesz go zastąpić?");
    // The report counts the failed write alone; the file kept by answering No is not part of the
    // 1.
    EXPECT_TRUE(answers.messages[2].startsWith(QStringLiteral("Nie udało się wydrukować lub zapisać dokumentów: 1.")))
        << answers.messages[2].toStdString();
    EXPECT_EQ(TestSupport::ReadFile(folder / "FV_1_2026.pdf"), "earlier");
    // Answering Yes did not remove the folder standing in the file's place.
    EXPECT_TRUE(fs::is_directory(folder / "FV_2_2026.pdf"));
    // The third document was still saved, so neither a refusal nor a failed write ends the batch.
    EXPECT_EQ(PdfPages(folder / "FV_3_2026.pdf"), 1); // the original only
    const TBatchReport& report = list.BatchOutput().LastReport();
    // The three counters add up to the three invoices: 1 refused, 1 failed and 1 done.
    EXPECT_EQ(report.refused, 1u);
    EXPECT_EQ(report.failed, 1u);
    EXPECT_EQ(report.done, 1u);
}

// The save dialog's signing box: the certificate and texts of the settings are proposed once, the
// password is asked for the first file only and every file passes pdfsig; a second batch with the
// same certificate asks no password; Cancel in the signature window saves nothing.
TEST_F(InvoicesBatchOverKvserver, SignedSavingAsksTheSignatureOnceAndSignsEveryFile)
{
    // The blank in the file name and the non-ASCII letters in the certificate's name and password
    // also test the text conversions on the way.
    const fs::path certificate = folder / "certyfikat firmowy.p12";
    TestSupport::WriteFile(certificate, KsefTest::MakePkcs12(KsefTest::SharedTestCa().IssueClient(
                                                                 KsefTest::TKeyKind::Rsa2048, "Anna Żuraw", 91),
                                                             "hasło ź"));
    // A folder of its own for the output, since the certificate lies in the outer one and the last
    // check needs an empty folder.
    const fs::path target = folder / "podpisane";
    fs::create_directory(target);
    settings.CertificateFile = certificate.string();
    settings.SignatureReason = "Zatwierdzenie faktury";
    SaveInvoice("FV/1/2026");
    SaveInvoice("FV/2/2026");
    // Remembered passwords are shared by the process; one left from before would keep the password
    // window from appearing and spoil the count.
    Clientcommons::RememberedSecrets().ForgetAll();
    TInvoicesListWnd& list = OpenList();
    TSaveDocsWnd& dialog = list.BatchOutput().SaveDocsWnd();
    TModalDispatcher answers;
    QString proposedCertificate;
    QString proposedReason;
    int passwords = 0;
    bool cancelSignature = false;
    // Serves all three windows of a signed run: the save dialog is known by its address, the
    // signature and password windows by their object names.
    answers.dialog = [&](QWidget& modal) {
        // Keys reach a field only in an active window, so this comes before any typing.
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        if (&modal == &dialog) {
            dialog.EDirectory->clear();
            dialog.EDirectory->setFocus();
            GuiTest::TypeText(dialog.EDirectory, QString::fromStdString(target.string()));
            // The box keeps its state between showings. Pressing Space each time would untick it
            // in the second run.
            if (!dialog.CBSignDigitally->isChecked()) {
                dialog.CBSignDigitally->setFocus();
                QTest::keyClick(dialog.CBSignDigitally, Qt::Key_Space);
            }
            EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("SaveDocsWnd_Signed")));
            QTimer::singleShot(0, dialog.BStart, &QPushButton::click);
        } else if (modal.objectName() == QStringLiteral("DigitalSignatureWnd")) {
            proposedCertificate = GuiTest::Child<QLineEdit>(modal, "ECertificateFile").text();
            proposedReason = GuiTest::Child<QLineEdit>(modal, "ESignatureReason").text();
            // The choice is copied when the key is queued, and the key is sent once this callback
            // has returned: Escape cancels the signature, Return accepts it.
            QTimer::singleShot(0, &modal, [&modal, cancel = cancelSignature] {
                QTest::keyClick(&modal, cancel ? Qt::Key_Escape : Qt::Key_Return);
            });
        } else {
            // Any other modal window fails here, so an unexpected question does not pass
            // unnoticed.
            ASSERT_EQ(modal.objectName(), QStringLiteral("CertificatePasswordWnd"));
            ++passwords;
            auto& edit = GuiTest::Child<QLineEdit>(modal, "EPassword");
            GuiTest::TypeText(&edit, QStringLiteral("hasło ź"));
            QTimer::singleShot(0, &edit, [&edit] { QTest::keyClick(&edit, Qt::Key_Return); });
        }
    };
    Command(list, "ASaveDoc").trigger();

    // The text after the check is evaluated on failure alone, so front is not called on an empty
    // list.
    EXPECT_TRUE(answers.messages.empty()) << answers.messages.front().toStdString();
    EXPECT_EQ(proposedCertificate.toStdString(), certificate.string());
    EXPECT_EQ(proposedReason, QStringLiteral("Zatwierdzenie faktury"));
    // Two files were signed but the password was asked for once.
    EXPECT_EQ(passwords, 1);
    ASSERT_EQ(list.BatchOutput().LastReport().written.size(), 2u);
    for (const std::string& file : list.BatchOutput().LastReport().written) {
        const QString report = GuiTest::PdfSignatures(QString::fromStdString(file));
        // Exactly one valid signature in each file, so a file signed twice would fail as well.
        EXPECT_EQ(report.count(QStringLiteral("Signature is Valid.")), 1) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Anna Żuraw"))) << report.toStdString();
    }

    // The counter is not reset, so it must still be 1 after this second run with the same
    // certificate.
    Command(list, "ASaveDoc").trigger();
    EXPECT_EQ(passwords, 1) << "the password of the same certificate is kept";
    EXPECT_EQ(list.BatchOutput().LastReport().written.size(), 2u);

    // Empties the folder of the earlier files but leaves it in place: Start would refuse a missing
    // folder before the signature window came up.
    fs::remove_all(target);
    fs::create_directory(target);
    cancelSignature = true;
    Command(list, "ASaveDoc").trigger();
    EXPECT_TRUE(fs::is_empty(target)) << "no signature chosen: nothing saved";
    // Leaves no password behind for the tests that follow in the same process.
    Clientcommons::RememberedSecrets().ForgetAll();
}

// A quick save shows no dialog, so the folder check that Start makes has to happen in the command
// as well.
TEST_F(InvoicesBatchOverKvserver, QuickSaveRefusesAFolderThatIsGone)
{
    SaveInvoice("FV/1/2026");
    TInvoicesListWnd& list = OpenList();
    list.BatchOutput().SaveDocsWnd().EDirectory->setText(QString::fromStdString((folder / "usunięty").string()));
    TModalDispatcher answers;
    // Cleared after the list has loaded its rows, so whatever is recorded from here on belongs to
    // the command.
    server.recorder.requests.clear();
    Command(list, "ASaveCopyOrg").trigger();
    EXPECT_EQ(answers.messages, std::vector<QString>{QStringLiteral("Katalog nie istnieje.")});
    // The folder is checked before the first document is asked for, so the server gets no request.
    EXPECT_TRUE(server.recorder.requests.empty());
    // The missing folder is reported and not created.
    EXPECT_FALSE(fs::exists(folder / "usunięty"));
}

// Aborts after the first of three rows, and tries to close the list and switch the view while the
// batch is still running.
TEST_F(InvoicesBatchOverKvserver, PrintsAllVisibleRowsAndAbortStopsBeforeTheNextRowWithTheListKept)
{
    for (const char* number : {"FV/1/2026", "FV/2/2026", "FV/3/2026"}) {
        SaveInvoice(number);
    }
    TInvoicesListWnd& list = OpenList();
    // One selected row, so a run over three rows can come only from the dialog's choice of all
    // visible ones.
    list.Frame().SelectIndexOnly(0);
    ASSERT_EQ(list.Frame().GetSelectedCount(), 1);
    const fs::path printed = folder / "wydruk.pdf";
    Printer().setOutputFileName(QString::fromStdString(printed.string()));
    // Turns null when the window is deleted, which the plain listWindow pointer could not show.
    const QPointer<Velmocommons::TListWindow> alive(listWindow);
    TPrintDocsWnd& dialog = list.BatchOutput().PrintDocsWnd();
    TModalDispatcher answers;
    answers.dialog = [&](QWidget&) {
        dialog.RBAll->setFocus();
        QTest::keyClick(dialog.RBAll, Qt::Key_Space);
        QTimer::singleShot(0, dialog.BPrint, &QPushButton::click);
    };
    // Starts as true, so the test fails if the switch is not tried at all.
    bool switched = true;
    answers.progress = [&](TDocsProgressWnd& progress) {
        // With three rows each is a third of the way: 100 / 3 gives 33 once the first is finished.
        // Earlier calls are ignored, so the abort falls between the first and second rows.
        if (progress.GetPosition() < 33) {
            return;
        }
        EXPECT_EQ(progress.windowTitle(), QStringLiteral("Trwa drukowanie dokumentów"));
        // The status still names the first invoice, as the second has not begun.
        EXPECT_EQ(progress.GetStatus(), QStringLiteral("FV/1/2026"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(progress, QStringLiteral("PrintDocsProgressWnd")));
        // Neither closing the list nor switching the view happens under the batch.
        listWindow->parentWidget()->close();
        switched = xdi.SetMode(0);
        // The row already printed stays printed; the abort takes effect before the next one.
        progress.BAbort->click();
    };
    Command(list, "APrintDoc").trigger();

    const TBatchReport& report = list.BatchOutput().LastReport();
    EXPECT_TRUE(report.aborted);
    // One document done shows that the abort neither came too early nor let the second row
    // through.
    EXPECT_EQ(report.done, 1u);
    EXPECT_EQ(PdfPages(printed), 2); // the settings' original + copy
    EXPECT_FALSE(switched);
    EXPECT_EQ(xdi.Mode(), 1);
    // Asserted, because the next line uses the window.
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(listWindow->isVisible());
    // An abort by the user brings up no message at the end.
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(InvoicesBatchOverKvserver, AllVisibleTakesEveryShownRowWithNoneSelected)
{
    for (const char* number : {"FV/1/2026", "FV/2/2026", "FV/3/2026"}) {
        SaveInvoice(number);
    }
    TInvoicesListWnd& list = OpenList();
    // Undoes the selection made by OpenList. With the dialog's first choice, the selected rows,
    // there would be nothing to save.
    list.Frame().List().clearSelection();
    ASSERT_EQ(list.Frame().GetSelectedCount(), 0);
    TSaveDocsWnd& dialog = list.BatchOutput().SaveDocsWnd();
    TModalDispatcher answers;
    answers.dialog = [&](QWidget&) {
        dialog.EDirectory->setText(QString::fromStdString(folder.string()));
        dialog.RBAll->setFocus();
        QTest::keyClick(dialog.RBAll, Qt::Key_Space);
        QTimer::singleShot(0, dialog.BStart, &QPushButton::click);
    };
    Command(list, "ASaveDoc").trigger();
    // All three rows were taken although none was selected.
    EXPECT_EQ(list.BatchOutput().LastReport().done, 3u);
    for (const char* name : {"FV_1_2026.pdf", "FV_2_2026.pdf", "FV_3_2026.pdf"}) {
        EXPECT_EQ(PdfPages(folder / name), 2) << name;
    }
}

// The second invoice disappears between the opening of the list and the run, so loading it fails
// on the server's side.
TEST_F(InvoicesBatchOverKvserver, AServerErrorEndsTheBatchAndGivesTheListBack)
{
    SaveInvoice("FV/1/2026");
    const std::uint32_t gone = SaveInvoice("FV/2/2026");
    // Opened before the deletion, so the list still shows and selects the row of the missing
    // invoice.
    TInvoicesListWnd& list = OpenList();
    // An object carrying just the id is enough to delete the stored invoice.
    Gxdataspace::TRegularInvoice deleted;
    deleted.SetId(gone);
    ConnectionTest::Seed().Delete(deleted);
    Printer().setOutputFileName(QString::fromStdString((folder / "wydruk.pdf").string()));
    TModalDispatcher answers;
    Command(list, "APrintOrg").trigger();

    // The server's error is the one message; no closing report follows it.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], QStringLiteral("Obiekt nie istnieje."));
    // The list must be usable again after an error just as after a normal end, and the progress
    // window of printing must be gone.
    EXPECT_TRUE(list.isEnabled());
    EXPECT_FALSE(list.Busy());
    EXPECT_FALSE(list.BatchOutput().ProgressWnd(false).isVisible());
}

// Prints the same invoice three times with different slips left out, and recognises the last job
// by its text.
TEST_F(InvoicesBatchOverKvserver, PrintingFollowsEachInvoiceWithItsSlipsOfTheKindsNotSkipped)
{
    SaveInvoice("FV/1/2026", false, true, {"KP 1/2026", "KW 1/2026"});
    TInvoicesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetSelectedCount(), 1);
    const fs::path printed = folder / "wydruk.pdf";
    Printer().setOutputFileName(QString::fromStdString(printed.string()));
    // The printer writes each job to the same file: the last one tells what was printed last.
    const auto lastPrinted = [&] {
        // No readable text gives an empty string, so a check for a number fails instead of reading
        // a missing value.
        const std::optional<QString> text = GuiTest::PdfText(QString::fromStdString(printed.string()));
        return text.value_or(QString());
    };
    TModalDispatcher answers;
    Command(list, "APrintOrg").trigger();
    // The quick command prints the invoice with both kinds of slips, the KW slip last, and the
    // slips do not add to the count of documents done.
    EXPECT_TRUE(lastPrinted().contains(QStringLiteral("KW 1/2026"))) << lastPrinted().toStdString();
    EXPECT_EQ(list.BatchOutput().LastReport().done, 1u);

    // The dialog leaves out every kind until a box is unticked.
    TPrintDocsWnd& dialog = list.BatchOutput().PrintDocsWnd();
    // Makes a dialog callback that flips one box and prints. The box pointer is copied into it
    // because the parameter is gone when the callback runs; the dialog outlives it and is taken by
    // reference.
    const auto toggleAndPrint = [&](QCheckBox* box) {
        return [&dialog, box](QWidget&) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            QTimer::singleShot(0, dialog.BPrint, &QPushButton::click);
        };
    };
    // The callback flips the box whatever its state, so the steps below hold only when all three
    // start ticked.
    ASSERT_TRUE(dialog.CBNoKP->isChecked() && dialog.CBNoKW->isChecked() && dialog.CBNoRemittances->isChecked());
    // Unticks CBNoKP alone, so the KP slip follows the invoice and becomes the last job.
    answers.dialog = toggleAndPrint(dialog.CBNoKP);
    Command(list, "APrintDoc").trigger();
    const QString text = lastPrinted();
    EXPECT_TRUE(text.contains(QStringLiteral("Dowód wpłaty nr"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("KP 1/2026"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("KW 1/2026"))) << "left out by the dialog";
    EXPECT_TRUE(answers.messages.empty());

    // Every kind left out again: the invoice is the last job.
    answers.dialog = toggleAndPrint(dialog.CBNoKP);
    // The dialog kept the box unticked from the run before, so the same flip ticks it again and no
    // slip follows the invoice.
    Command(list, "APrintDoc").trigger();
    EXPECT_TRUE(lastPrinted().contains(QStringLiteral("FV/1/2026"))) << lastPrinted().toStdString();
    EXPECT_FALSE(lastPrinted().contains(QStringLiteral("KP 1/2026")));
}

} // namespace
