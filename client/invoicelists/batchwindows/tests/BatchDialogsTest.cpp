// The print documents and save documents dialogs, offscreen: their first state, the copies taken
// from the settings at each showing, the paper check of Print and Start, the folder rules of Start
// and what is remembered; screenshots at 100 % and 200 %.
#include "client/invoicelists/batchwindows/PrintDocsWnd.h"
#include "client/invoicelists/batchwindows/SaveDocsWnd.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/frames/documents/CopyHeadersFrame.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"

#include "ModalDispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;
using BatchWindowsTest::TModalDispatcher;

// Compared word for word in the tests of both dialogs, so it depends on the language chosen in
// SetUp.
const QString InvoicePaperError =
    QStringLiteral("Aby wydrukować fakturę lub rachunek należy wybrać rozmiar papieru nie mniejszy niż A5.");

// Gives each test its own settings and folder. The windows are locals of the tests and hold the
// settings by reference, so they are gone before the fixture is.
class BatchDialogs : public testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before a window is made, because the constructor fetches the translated texts.
        GuiTest::UseClientLanguages(0);
        settings.CopyHeaders = 0;
        // A count of 3 shows in the dialogs as taken from the settings at the showing.
        settings.CopyCount = 3;
    }
    // The current printer outlives the test: a leftover A6 sheet would make the paper check fail
    // in later ones.
    void TearDown() override { PrintOn(QPageSize::A4, {}); }

    // The current printer writes a PDF file on the paper (no file: no printer, which counts as A4).
    static void PrintOn(QPageSize::PageSizeId paper, const QString& file)
    {
        // An empty file name switches printing to a file off, so the page size is set last, on
        // whatever output the first two calls leave in place.
        QPrinter& printer = Docoutput::CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(paper));
    }

    Companysettings::TMySettings settings;
    std::filesystem::path folder = TestSupport::FreshTestFolder("batchdialogs");
};

// One window is shown twice. The first showing meets A6, gets the message, then succeeds on A4;
// the second checks what is kept and what is taken from the settings anew.
TEST_F(BatchDialogs, PrintDocsStartsFromTheSettingsAndPrintsOnlyOnInvoicePaper)
{
    TPrintDocsWnd window(settings);
    PrintOn(QPageSize::A6, QString::fromStdString((folder / "a6.pdf").string()));
    TModalDispatcher answers;
    // Called while exec blocks the test, once the dialog is up; this is where the test acts as the
    // user.
    answers.dialog = [&](QWidget& modal) {
        EXPECT_EQ(&modal, &window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Drukowanie dokumentów"));
        EXPECT_TRUE(window.RBSelected->isChecked());
        EXPECT_TRUE(window.SkipIncomingReceipts() && window.SkipOutgoingReceipts() && window.SkipRemittances());
        EXPECT_EQ(window.GetCopyHeaders(), 0);
        EXPECT_EQ(window.GetCopyCount(), 3);
        EXPECT_TRUE(GuiTest::Child<QSpinBox>(*window.CopyHeadersFrame, "ECopyCount").isVisible());
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("PrintDocsWnd")));
        window.RBAll->setFocus();
        // Space checks the focused radio button, which unchecks RBSelected. The click below
        // unticks CBNoKW, so one box differs from the other two.
        QTest::keyClick(window.RBAll, Qt::Key_Space);
        QTest::mouseClick(window.CBNoKW, Qt::LeftButton);
        // Queued, so the click happens after this callback has returned; the message box that
        // Print opens would otherwise run inside it.
        QTimer::singleShot(0, window.BPrint, &QPushButton::click);
    };
    answers.message = [&](QMessageBox& box) {
        box.button(QMessageBox::Ok)->click();
        // The dialog stayed open on A6; on A4 Print closes it.
        EXPECT_TRUE(window.isVisible());
        // Swaps the paper under the open dialog, so the second Print passes the check that the
        // first one failed.
        PrintOn(QPageSize::A4, QString::fromStdString((folder / "a4.pdf").string()));
        QTimer::singleShot(0, window.BPrint, &QPushButton::click);
    };
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    // Exactly one message: the second Print on A4 added none.
    EXPECT_EQ(answers.messages, std::vector<QString>{InvoicePaperError});
    EXPECT_TRUE(window.AllVisible());
    EXPECT_FALSE(window.SkipOutgoingReceipts());
    EXPECT_TRUE(window.SkipIncomingReceipts());

    // The next showing takes the copies from the settings again and keeps the range and boxes.
    settings.CopyHeaders = 2;
    // Replaces the first callback. Escape ends this showing with Rejected, without touching the
    // paper check.
    answers.dialog = [&](QWidget&) {
        EXPECT_EQ(window.GetCopyHeaders(), 2);
        EXPECT_TRUE(window.AllVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
    };
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    // The window only reads the copies, so the value put in above is still there.
    EXPECT_EQ(settings.CopyHeaders, 2);
}

// Each expectation makes a new window, because the folder is chosen in the constructor and a
// window already made would not notice the change.
TEST_F(BatchDialogs, SaveDocsOffersTheRememberedFolderOnlyWhileItExists)
{
    settings.PDFMultipleSaveDirectory = folder.string();
    EXPECT_EQ(TSaveDocsWnd(settings).EDirectory->text().toStdString(), folder.string());
    // This subfolder is not created, so the documents folder has to be offered in its place.
    settings.PDFMultipleSaveDirectory = (folder / "usunięty").string();
    EXPECT_EQ(TSaveDocsWnd(settings).EDirectory->text(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// Goes through blank, missing and existing folders in one showing, then reopens the window to see
// what Cancel leaves behind.
TEST_F(BatchDialogs, SaveDocsStartsOnlyIntoAFolderThatExistsAndRemembersIt)
{
    settings.PDFMultipleSaveDirectory = "";
    TSaveDocsWnd window(settings);
    const QString missing = QString::fromStdString((folder / "brak").string());
    TModalDispatcher answers;
    answers.dialog = [&](QWidget&) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Zapisywanie dokumentów do PDF"));
        EXPECT_TRUE(window.CBSignDigitally->isVisible());
        EXPECT_FALSE(window.CBSignDigitally->isChecked()) << "unsigned unless asked";
        EXPECT_TRUE(window.CBOverwritePrompt->isChecked());
        EXPECT_TRUE(window.GetSelectedOnly());
        EXPECT_EQ(window.GetCopyCount(), 3);
        window.EDirectory->clear();
        EXPECT_FALSE(window.BStart->isEnabled());
        window.EDirectory->setFocus();
        // Three blanks count as no folder, so Start stays disabled although the field has text.
        GuiTest::TypeText(window.EDirectory, QStringLiteral("   "));
        EXPECT_FALSE(window.BStart->isEnabled());
        window.EDirectory->clear();
        // The trailing blank comes along with a missing folder: Start is enabled, since existence
        // is checked when it is pressed.
        GuiTest::TypeText(window.EDirectory, missing + QStringLiteral(" "));
        EXPECT_TRUE(window.BStart->isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("SaveDocsWnd")));
        // Enter presses Start.
        QTimer::singleShot(0, &window, [&] { QTest::keyClick(window.EDirectory, Qt::Key_Return); });
    };
    // Runs for the missing folder. The setting is still unchanged here because Start stores a
    // folder after the check has passed.
    answers.message = [&](QMessageBox& box) {
        box.button(QMessageBox::Ok)->click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(settings.PDFMultipleSaveDirectory, "");
        window.EDirectory->setText(QString::fromStdString(folder.string()));
        QTimer::singleShot(0, window.BStart, &QPushButton::click);
    };
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(answers.messages, std::vector<QString>{QStringLiteral("Katalog nie istnieje.")});
    EXPECT_EQ(settings.PDFMultipleSaveDirectory, folder.string());
    EXPECT_EQ(window.GetDirectory(), folder.string());

    // Cancel stores nothing; the folder stays for the next showing.
    settings.PDFMultipleSaveDirectory = "inny";
    // The settings now name another folder, yet the window shows its own, as showEvent refills the
    // copies and not the folder.
    answers.dialog = [&](QWidget&) {
        EXPECT_EQ(window.GetDirectory(), folder.string());
        window.BCancel->click();
    };
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    // Cancel goes straight to reject, past the line that stores the folder.
    EXPECT_EQ(settings.PDFMultipleSaveDirectory, "inny");
}

// The existing folder passes the first check and is stored, then A6 fails the second one.
TEST_F(BatchDialogs, SaveDocsKeepsTheRememberedFolderWhenThePaperIsTooSmall)
{
    TSaveDocsWnd window(settings);
    window.EDirectory->setText(QString::fromStdString(folder.string()));
    PrintOn(QPageSize::A6, QString::fromStdString((folder / "a6.pdf").string()));
    TModalDispatcher answers;
    answers.dialog = [&](QWidget&) { QTimer::singleShot(0, window.BStart, &QPushButton::click); };
    answers.message = [&](QMessageBox& box) {
        box.button(QMessageBox::Ok)->click();
        EXPECT_TRUE(window.isVisible());
        // On A6 the dialog would stay open and exec would not return, so the test closes it as a
        // cancel would.
        window.reject();
    };
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(answers.messages, std::vector<QString>{InvoicePaperError});
    EXPECT_EQ(settings.PDFMultipleSaveDirectory, folder.string());
}

} // namespace
