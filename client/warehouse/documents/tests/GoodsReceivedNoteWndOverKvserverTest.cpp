// The goods received note window against a real kvserver on 127.0.0.1: two products put into the
// stock with an initial stock; a note made by the factory, typed key by key (supplier, both products
// from the stock, quantities and purchase prices), accepted after its questions, so the server's
// stock rises by the received quantities and the note is stored accepted; a stored note whose
// quantity is edited and then accepted moves the stock by the edited quantity, which the server
// holds; Save of a stored note lets its edit lock go; a date of issue the server refuses keeps the typed note unsaved, accepted it saves; the
// accepted note printed shows its printout; a note closed with Cancel stores
// nothing; Esc in the goods list does not close; a note sent by e-mail from the PDF menu is saved
// first, reaches the fake SMTP server with its PDF, and the typed address is stored into the
// supplier. The advanced settings, left with Cancel, store no language, yet the copies chosen there
// print.
#include "NoteWindowFixture.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/documents/dialogs/InventoryRemarksWnd.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "client/warehouse/documents/InventoryDocumentAdvancedWnd.h"
#include "client/warehouse/documents/WarehouseWindows.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/protocol/Actions.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/render/printing/Printing.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/FakeSmtpAccount.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TGoodsReceivedNote;
using WarehouseDocumentsTest::TNoteWindowHost;
using TColumn = TGoodsReceivedNoteRecordsFrame::TColumn;

// Element 0 is also the product of the note that StoreNoteOfTwo stores, and the tests look up its
// stock by the same element.
const std::vector<const char*> ReceivedProducts{"Śruba M8", "Łożysko 6204"};

// Drives one note window with keys and clicks against a seeded server, then reads the outcome back
// over a separate connection. New notes go through NewNote, which runs the host's drive step while
// the window is open; stored ones go through StoreNoteOfTwo and OpenStored. Modal windows block
// the click that opens them, so their answers are queued beforehand with AnswerModals. The lookup
// helpers read the current window member, so they keep working after a test replaces it.
class GoodsReceivedNoteWndOverKvserver : public WarehouseDocumentsTest::TNoteWindowFixture
{
protected:
    void SetUp() override
    {
        // Ten pieces of each product are the base for the stock figures in the tests, such as 13,
        // 14 and 15. The macro is needed because a fatal failure inside a helper returns from that
        // helper alone.
        ASSERT_NO_FATAL_FAILURE(SeedStock(ReceivedProducts, 10));
        // The window talks through the recorder, so a test can look up the requests it sent.
        window = std::make_unique<TGoodsReceivedNoteWnd>(server.recorder, settings, *pick, nullptr);
    }

    // Returns the factory's result: the id of the saved note, or 0 when the window was closed
    // without a save. Set host.drive first, as it does its work before this call returns.
    std::uint32_t NewNote(TNoteWindowHost& host)
    {
        return Clientcommons::NewGoodsReceivedNote(TGoodsReceivedNote::Kind, nullptr, nullptr, Context(host));
    }

    // Finds the child by type and object name on every call, so no reference to a part of a
    // replaced window is kept here.
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    TGoodsReceivedNoteRecordsFrame& Records() const { return Part<TGoodsReceivedNoteRecordsFrame>("RecordsFrame"); }
    template <typename T>
    T& RecordsPart(const char* name) const
    {
        return GuiTest::Child<T>(Records(), name);
    }
    Listcontrols::TSmartListView& List() const { return Records().ListView(); }
    // Gives the first row whose shown name matches, or -1 when there is none. Tests use it so as
    // not to depend on the order in which picked products land in the grid.
    int RowOf(const char* name) const
    {
        for (int row = 0; row < Records().GetItemCount(); ++row) {
            if (List().Items().GetItems(row).GetValues(TColumn::NameColumn).toString() == QString::fromUtf8(name))
                return row;
        }
        return -1;
    }
    void TypeIntoCell(int row, int column, const QString& text) { GuiTest::TypeIntoCell(List(), row, column, text); }
    void TypeSupplier() { TypeParty(Part<Clientdictionaries::TCustomerFrame>("SupplierFrame")); }
    void PickBothFromStock()
    {
        ASSERT_NO_FATAL_FAILURE(PickAll(RecordsPart<QAbstractButton>("BInventory"), 2));
        // Makes the note window active again after the picking, so that the keys a test sends next
        // reach it.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(Records().GetItemCount(), 2);
    }
    // This name hides the base class's function, so the call has to be qualified to reach the one
    // that takes the product list.
    static std::map<std::string, double> StockOnServer() { return TNoteWindowFixture::StockOnServer(ReceivedProducts); }

    // Reads the note over the seeding connection and into a separate object, so the checks see
    // what the server holds and not what the window has in memory. The id must be set first, since
    // Load gets nothing but the note.
    static void LoadStored(TGoodsReceivedNote& note, std::uint32_t id)
    {
        note.SetId(id);
        ConnectionTest::Seed().Load(note);
    }

    // A note of an undefined supplier and one row of two of the first product, stored; its id.
    std::uint32_t StoreNoteOfTwo()
    {
        TGoodsReceivedNote note;
        // Context needs a host, but no drive step is set on it and this helper opens no window.
        TNoteWindowHost unused(*window);
        note.Header<"document_type">().SetValue(TGoodsReceivedNote::Kind);
        Clientcommons::PrepareGoodsReceivedNote(note, nullptr, nullptr, Context(unused));
        note.Header<"serial_no">().SetValue("PZ/7/2026");
        // The note is stored without a supplier, so a test that wants to type one has to untick
        // this in the window first.
        note.Header<"undefined_recipient">().SetValue(true);
        auto* row = static_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(note.GetNoteRecords()->AddNew());
        row->GetProduct()->Prop<"name">().SetValue(ReceivedProducts[0]);
        row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
        row->SetQuantity(2);
        row->SetInserted(true);
        const std::uint32_t id = ConnectionTest::Seed().Save(note);
        // Loads the note back before handing out the id, so a row lost in storing shows up here
        // and not as a puzzling failure in the test.
        TGoodsReceivedNote check;
        LoadStored(check, id);
        EXPECT_EQ(check.GetNoteRecords()->GetItemCount(), 1);
        return id;
    }
    // The stored note opened for editing, as a list opens it.
    void OpenStored(std::uint32_t id)
    {
        // The id has to be in place before the edit mode is set; after that Object() is the stored
        // note.
        window->FObjectId = id;
        window->SetEditMode(1);
        ASSERT_FALSE(window->Object()->IsReadOnly()) << "opened for editing, under its lock";
        window->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // Expects the single row of StoreNoteOfTwo, so a note with more rows cannot be opened
        // through this helper as it stands.
        ASSERT_EQ(Records().GetItemCount(), 1);
    }

    std::unique_ptr<TGoodsReceivedNoteWnd> window;
};

TEST_F(GoodsReceivedNoteWndOverKvserver, ATypedNoteIsAcceptedAndTheServersStockRises)
{
    // Checks the starting stock, so that the 14 and 13 at the end can be put down to this note.
    ASSERT_EQ(StockOnServer(), (std::map<std::string, double>{{"Łożysko 6204", 10}, {"Śruba M8", 10}}));
    TNoteWindowHost host(*window);
    // Carries the id out of the lambda. A fatal failure in there ends the lambda and not the test,
    // so the value stays 0 and the assertion after NewNote catches it.
    std::uint32_t acceptedId = 0;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSupplier());
        // The name's completion list may have taken the keys.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // The focus is put on the check box so that the space key toggles it.
        RecordsPart<QCheckBox>("CBIncludePurchasePrices").setFocus();
        // A new note includes purchase prices; without them the price and value columns go.
        ASSERT_TRUE(Records().GetIncludePurchasePrices());
        EXPECT_EQ(List().Columns().Count(), 6);
        QTest::keyClick(&RecordsPart<QCheckBox>("CBIncludePurchasePrices"), Qt::Key_Space);
        EXPECT_EQ(List().Columns().Count(), 4);
        EXPECT_TRUE(RecordsPart<QLabel>("LSummary").isHidden());
        QTest::keyClick(&RecordsPart<QCheckBox>("CBIncludePurchasePrices"), Qt::Key_Space);
        ASSERT_TRUE(Records().GetIncludePurchasePrices());
        EXPECT_EQ(List().Columns().Count(), 6);
        ASSERT_NO_FATAL_FAILURE(PickBothFromStock());
        // Typed text beside the text the grid must show. A price of 7,5 is filled up to 7,50,
        // while 12,345 keeps its third decimal. The values are 3 × 7,5 = 22,50 and 4 × 12,345 =
        // 49,38.
        const struct
        {
            const char* name;
            const char* quantity;
            const char* price;
            const char* shownPrice;
            const char* shownValue;
        } typed[] = {{"Śruba M8", "3", "7,5", "7,50", "22,50"}, {"Łożysko 6204", "4", "12,345", "12,345", "49,38"}};
        for (const auto& t : typed) {
            const int row = RowOf(t.name);
            ASSERT_GE(row, 0) << t.name;
            EXPECT_EQ(List().Items().GetItems(row).GetValues(TColumn::MarkerColumn).toString(), QStringLiteral("M"));
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(row, TColumn::QuantityColumn, QString::fromLatin1(t.quantity)));
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(row, TColumn::PriceColumn, QString::fromLatin1(t.price)));
            EXPECT_EQ(List().Items().GetItems(row).GetValues(TColumn::PriceColumn).toString(), QString::fromLatin1(t.shownPrice));
            EXPECT_EQ(List().Items().GetItems(row).GetValues(TColumn::ValueColumn).toString(), QString::fromLatin1(t.shownValue));
        }
        // The sum of the two row values, 22,50 + 49,38.
        EXPECT_EQ(RecordsPart<QLabel>("LSummary").text(), QStringLiteral("Wartość razem: 71,88"));
        // The remarks, typed in their window; the button then says there are some.
        QAbstractButton& remarksButton = GuiTest::Child<QAbstractButton>(Records(), "BRemarks");
        // Compared without the mnemonic mark, so the check does not depend on which letter the
        // button was given.
        EXPECT_EQ(GuiTest::WithoutMnemonic(remarksButton.text()), QStringLiteral("Uwagi"));
        // The reference cast throws if another window opens in place of the remarks window, so the
        // text cannot be typed into the wrong one.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& remarks = dynamic_cast<Clientdocuments::TInventoryRemarksWnd&>(modal);
            ASSERT_TRUE(GuiTest::ActivateWindow(remarks));
            GuiTest::TypeText(&GuiTest::Child<QPlainTextEdit>(*remarks.DictFrame, "MText"),
                              QStringLiteral("Dostawa częściowa"));
            QTest::mouseClick(remarks.BOK, Qt::LeftButton);
        }});
        QTest::mouseClick(&remarksButton, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(GuiTest::WithoutMnemonic(remarksButton.text()), QStringLiteral("Uwagi (...)"));
        EXPECT_TRUE(GuiTest::TextsWhole(*window));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("GoodsReceivedNoteWnd")));
        // A new note is saved first, then accepted: two questions.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Yes)});
        // Zatwierdź is what a note is written for: it has a letter, pressed from the grid.
        const QChar accept = GuiTest::MnemonicOf(Part<QPushButton>("BAccept").text());
        // Without a letter there would be no key to send below.
        ASSERT_FALSE(accept.isNull()) << Part<QPushButton>("BAccept").text().toStdString();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        List().setFocus();
        // The key is sent to the list, not to the button, so it must find its way from the grid to
        // the window's mnemonic.
        QTest::keyClick(&List(), accept.toLatin1(), Qt::AltModifier);
        // The button may be pressed a moment after the key, so the test waits for both questions
        // to be answered before it looks at the window.
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        // Read after the accepting, because a new note has no id until it is saved.
        acceptedId = window->Object()->GetId();
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("[ZATWIERDZONY]"))) << window->windowTitle().toStdString();
        EXPECT_FALSE(Part<QPushButton>("BAccept").isEnabled());
        EXPECT_FALSE(RecordsPart<QAbstractButton>("BInventory").isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("GoodsReceivedNoteWnd_accepted")));
        // The accepted note printed: its own printout, the original by the settings.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("przyjęcie.pdf"));
        GuiTest::TQuietProgress progress;
        // The progress object is a local of this lambda, so the pointer to it is cleared again
        // right after the printing, before the object goes away.
        Docoutput::SetJobProgress(&progress);
        // Sends the print to a file, whose text can then be searched.
        GuiTest::UsePdfPrinter(pdf);
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        Docoutput::SetJobProgress(nullptr);
        EXPECT_TRUE(window->Printed());
        const std::optional<QString> text = GuiTest::PdfText(pdf);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(text->contains(QStringLiteral("PRZYJĘCIE ZEWNĘTRZNE nr"))) << text->toStdString();
        EXPECT_TRUE(text->contains(QStringLiteral("Towar przyjąłem"))) << text->toStdString();
        EXPECT_TRUE(text->contains(QStringLiteral("oryginał")));
        EXPECT_FALSE(text->contains(QStringLiteral("kopia")));
        // The accepted note holds nothing to lose: Esc closes it from wherever the focus went after
        // the greyed Zatwierdź, the goods list too, and still answers OK as Anuluj does.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The accept button had to lose the focus when it was disabled; a focus left there would
        // swallow the Esc that follows.
        EXPECT_NE(QApplication::focusWidget(), &Part<QPushButton>("BAccept"));
        List().setFocus();
        ASSERT_TRUE(List().hasFocus());
        QTest::keyClick(&List(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        // Closing with Esc still answers Accepted because the note is already stored, and that
        // lets NewNote return its id.
        EXPECT_EQ(window->result(), QDialog::Accepted);
    };
    EXPECT_GT(NewNote(host), 0u);
    ASSERT_GT(acceptedId, 0u);
    // 10 + 4 received makes 14, and 10 + 3 makes 13.
    EXPECT_EQ(StockOnServer(), (std::map<std::string, double>{{"Łożysko 6204", 14}, {"Śruba M8", 13}}));
    TGoodsReceivedNote stored;
    LoadStored(stored, acceptedId);
    EXPECT_TRUE(stored.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    EXPECT_EQ(stored.GetSupplier()->Prop<"name">().GetValue(), "Hurtownia „Żółw” sp. z o.o.");
    EXPECT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 2);
    EXPECT_EQ(stored.Header<"remarks">().GetValue(), "Dostawa częściowa");
}

// The edit is left unsaved when the accept button is pressed, so the accepting has to send the new
// quantity to the server before the stock moves.
TEST_F(GoodsReceivedNoteWndOverKvserver, AnEditedStoredNoteMovesTheStockByWhatTheServerHolds)
{
    const std::uint32_t id = StoreNoteOfTwo();
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStored(id));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TColumn::QuantityColumn, QStringLiteral("5")));
    // A stored note asks only whether to accept.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    QTest::mouseClick(&Part<QPushButton>("BAccept"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Nothing is unsaved after the accepting, so no answer is queued for this close, and the
    // result still counts as accepted.
    window->reject();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // 10 + 5 = 15. Moving the stock by the quantity first stored, 2, would give 12.
    EXPECT_EQ(StockOnServer()[ReceivedProducts[0]], 15);
    TGoodsReceivedNote stored;
    LoadStored(stored, id);
    EXPECT_TRUE(stored.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    // A count of one shows that the edit changed the stored row and did not add a second one
    // beside it.
    ASSERT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 1);
    EXPECT_EQ(stored.GetNoteRecords()->GetNotDeletedItem(0)->GetQuantity(), 5);
}

TEST_F(GoodsReceivedNoteWndOverKvserver, SavingAStoredNoteWithSaveLetsItsEditLockGo)
{
    const std::uint32_t id = StoreNoteOfTwo();
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStored(id));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TColumn::QuantityColumn, QStringLiteral("3")));
    // Marks the place in the request log, so the search below skips what opening the note sent.
    const std::size_t before = server.recorder.requests.size();
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    const std::vector<Datacore::TRequest> updates = server.recorder.RequestsOf(Protocol::ActionUpdateObject, before);
    // A single update must do both jobs, storing the note and releasing the lock.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(ClientTest::TLoggedInKvServer::HasField(updates[0], "dismiss"))
        << "the save that closes the window releases the lock, so another session may edit the note";
    TGoodsReceivedNote stored;
    LoadStored(stored, id);
    ASSERT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 1);
    EXPECT_EQ(stored.GetNoteRecords()->GetNotDeletedItem(0)->GetQuantity(), 3);
}

TEST_F(GoodsReceivedNoteWndOverKvserver, ANoteClosedWithCancelStoresNothing)
{
    TNoteWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSupplier());
        ASSERT_NO_FATAL_FAILURE(PickBothFromStock());
        // The typed supplier and the picked rows count as unsaved work, so Cancel asks before it
        // drops them.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_EQ(NewNote(host), 0u);
    EXPECT_EQ(StockOnServer(), (std::map<std::string, double>{{"Łożysko 6204", 10}, {"Śruba M8", 10}}));
    // Asks the server's store itself, so a note stored behind the window's back would be found as
    // well.
    EXPECT_FALSE(ConnectionTest::Seed().Store().Exists(TGoodsReceivedNote::TypeId, 1));
}

TEST_F(GoodsReceivedNoteWndOverKvserver, ARefusedIssueDateKeepsTheTypedNoteAndAnAcceptedOneSavesIt)
{
    // Wraps the recorder and refuses dates until its refuse flag is cleared. The window from SetUp
    // talks to the recorder directly, so a new one is made on top of this connection.
    ClientTest::TRefusingDates dates(server.recorder);
    window = std::make_unique<TGoodsReceivedNoteWnd>(dates, settings, *pick, nullptr);
    TNoteWindowHost host(*window);
    std::uint32_t savedId = 0;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSupplier());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_NO_FATAL_FAILURE(PickBothFromStock());
        for (const char* name : ReceivedProducts) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(RowOf(name), TColumn::QuantityColumn, QStringLiteral("3")));
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(RowOf(name), TColumn::PriceColumn, QStringLiteral("7,5")));
        }
        ASSERT_NO_FATAL_FAILURE(ClientTest::ExpectSaveRefusedForItsDate(*window, dates, TGoodsReceivedNote::Kind));
        // After the refusal the window must still hold both rows and the supplier, so the second
        // save needs no retyping.
        EXPECT_EQ(Records().GetItemCount(), 2);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("SupplierFrame"), "EName").text(),
                  QStringLiteral("Hurtownia „Żółw” sp. z o.o."));

        // From here the same date is accepted, and nothing else about the note changes before the
        // second click.
        dates.refuse = false;
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible()) << "saved and closed";
        savedId = window->Object()->GetId();
        // One question for the refused save and one for the accepted save.
        EXPECT_EQ(dates.asked.size(), 2u);
    };
    EXPECT_EQ(NewNote(host), savedId);
    // Needed beside the comparison above, which would also hold if both ids were 0.
    ASSERT_GT(savedId, 0u);
    TGoodsReceivedNote stored;
    LoadStored(stored, savedId);
    EXPECT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 2);
    // Save stores the note without accepting it.
    EXPECT_FALSE(stored.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
}

TEST_F(GoodsReceivedNoteWndOverKvserver, TheMainWindowsOpeningShowsANewNoteOfItsKind)
{
    QString caption;
    int shown = 0;
    // The checks run while the window is open, since NewGoodsNote does not return before it is
    // closed. The handler therefore has to close it itself.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ++shown;
        caption = modal.windowTitle();
        // The kind passed to NewGoodsNote has to arrive as the selected type, and with it the
        // field for the corrected document is shown.
        EXPECT_EQ(Part<QComboBox>("CBType").currentText(), QStringLiteral("korekta PZ"));
        EXPECT_TRUE(Part<QLineEdit>("ECorrectedDocument").isVisible());
        // Nothing was typed, so Cancel closes at once and no further answer is queued.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    }});
    EXPECT_EQ(NewGoodsNote(*window, TGoodsReceivedNote::CorrectionKind), 0u);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(caption, QStringLiteral("PZ / korekta PZ"));
    // A dispatched note's kind is none of this window's.
    EXPECT_EQ(NewGoodsNote(*window, Gxdataspace::TGoodsDispatchedNote::Kind), 0u);
    EXPECT_EQ(shown, 1);
}

TEST_F(GoodsReceivedNoteWndOverKvserver, SendByEmailSavesTheNoteAndStoresTheAddressIntoTheSupplier)
{
    GuiTest::TQuietProgress progress;
    // Points to a local, so it is reset once NewNote has returned.
    Docoutput::SetJobProgress(&progress);
    MailTest::TFakeSmtpServer smtp(MailTest::TSmtpSecurity::Plain, "magazyn@orvanta.pl", "Hasło SMTP");
    // The subject and the body given here are the ones looked for in the received mail below.
    GuiTest::UseFakeSmtpAccount(settings, smtp.Port(), "magazyn@orvanta.pl", "PZ", "Przyjęcie towaru – Łódź",
                                "Dzień dobry,\r\nw załączniku PZ.");
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Path for the copy of the PDF that the send dialog keeps; the attachment is later compared
    // with this file byte by byte.
    const QString kept = folder.filePath(QStringLiteral("pz.pdf"));
    TNoteWindowHost host(*window);
    std::uint32_t savedId = 0;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSupplier());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_NO_FATAL_FAILURE(PickBothFromStock());
        // Answered in this order: first the dialog with the address, then the question for the
        // account's password.
        GuiTest::AnswerModals({GuiTest::SendTo(QStringLiteral("zolw@hurtownia.pl"), kept),
                               GuiTest::TypePassword(QStringLiteral("Hasło SMTP"))});
        // Triggers the menu's action directly, without opening the menu.
        Part<QAction>("popEmail").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        savedId = window->Object()->GetId();
        // The e-mail has already saved the note, so Cancel finds nothing to ask about and no
        // answer is queued for it.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_GT(NewNote(host), 0u) << "Cancel after the e-mail's save answers OK";
    Docoutput::SetJobProgress(nullptr);
    // Drops the password typed above, so that it does not stay remembered for a later test in the
    // same process.
    Clientcommons::RememberedSecrets().ForgetAll();
    ASSERT_GT(savedId, 0u) << "saved before its printout";
    const std::vector<MailTest::TReceivedMail> received = smtp.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Recipients, std::vector<std::string>{"zolw@hurtownia.pl"});
    const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    EXPECT_EQ(parsed.Subject, "Przyjęcie towaru – Łódź");
    // The text comes first and the PDF second; the checks below index the parts in that order.
    ASSERT_EQ(parsed.Parts.size(), 2u);
    EXPECT_NE(parsed.Parts[0].Bytes.find("w załączniku PZ."), std::string::npos) << parsed.Parts[0].Bytes;
    EXPECT_EQ(parsed.Parts[1].Bytes, TestSupport::ReadFile(kept.toStdString())) << "the PDF as it was saved";
    const std::optional<QString> text = GuiTest::PdfText(kept);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("PRZYJĘCIE ZEWNĘTRZNE nr"))) << text->toStdString();
    // Read from the server after the Cancel, so the address must have been stored by the sending
    // itself.
    TGoodsReceivedNote stored;
    LoadStored(stored, savedId);
    ASSERT_NE(stored.GetSupplier(), nullptr);
    EXPECT_EQ(stored.GetSupplier()->Prop<"email">().GetValue(), "zolw@hurtownia.pl") << "the address stored";
}

TEST_F(GoodsReceivedNoteWndOverKvserver, TheCopiesChosenInTheAdvancedSettingsPrintAfterCancel)
{
    // Set before the advanced window opens: with this value it starts on "kopia", so choosing the
    // original there is a real change.
    settings.GRNHeader = 2;
    TNoteWindowHost host(*window);
    host.drive = [&] {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "GBCurrency").isVisible()) << "a received note has no currency";
            EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "GBAccountance").isVisible());
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("GoodsReceivedNoteAdvancedWnd")));
            auto& language = GuiTest::Child<QComboBox>(modal, "CBLanguage");
            language.setFocus();
            // Changes the language so that Cancel has something to drop; the stored value is
            // checked to be 0 afterwards.
            QTest::keyClick(&language, Qt::Key_Down);
            auto& headers = GuiTest::Child<QComboBox>(modal, "CBInventoryDocumentHeaders");
            EXPECT_EQ(headers.currentText(), QStringLiteral("kopia"));
            headers.setFocus();
            // One step up from "kopia" selects the original alone, as the printout below confirms.
            QTest::keyClick(&headers, Qt::Key_Up);
            // Esc leaves the settings as Cancel does. The language goes with it, while the choice
            // of copies stays in force for the printout.
            QTest::keyClick(&modal, Qt::Key_Escape);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(dynamic_cast<TGoodsReceivedNote&>(*window->Object()).Header<"language">().GetValue(), 0u) << "Cancel stores no language";
        std::vector<std::string> markup;
        // Builds the markup without a printer, so the chosen copies can be checked in plain text.
        window->BuildPrintout(markup);
        std::string text;
        // The lines are joined first, so a match does not depend on how the markup is split.
        for (const std::string& line : markup)
            text += line;
        // The closing tag is part of the search, so the word has to end a paragraph and a mention
        // inside other text does not count.
        EXPECT_NE(text.find(">oryginał</p>"), std::string::npos);
        EXPECT_EQ(text.find(">kopia</p>"), std::string::npos) << "the original only";
        // What the cancelled settings held was dropped with them: no typed work to ask about.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    // Neither the settings nor the printout saved the note, so the factory returns 0.
    EXPECT_EQ(NewNote(host), 0u);
}

} // namespace

// Before, Alt+Z in the supplier's NIP field of a confirmed note typed "z" into it, and the note
// stored "9512345675z". From the field the window's mnemonic acts and the letter stays out.
TEST_F(GoodsReceivedNoteWndOverKvserver, AltZInTheNipFieldOfAConfirmedNoteSavesAndTypesNothing)
{
    const std::uint32_t id = StoreNoteOfTwo();
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStored(id));
    auto& supplier = Part<Clientdictionaries::TCustomerFrame>("SupplierFrame");
    auto& undefined = Part<QCheckBox>("CBUndefinedRecipient");
    undefined.setFocus();
    // The stored note has an undefined supplier; unticking this comes before typing into the
    // supplier's fields.
    QTest::keyClick(&undefined, Qt::Key_Space);
    ASSERT_FALSE(undefined.isChecked());
    ASSERT_NO_FATAL_FAILURE(TypeParty(supplier));
    // Selects whatever TypeParty left in the field, so the typed digits replace it and are not
    // appended.
    GuiTest::Child<QLineEdit>(supplier, "ENIP").selectAll();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(supplier, "ENIP"), QStringLiteral("9512345675"));
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    QTest::mouseClick(&Part<QPushButton>("BAccept"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Accepting leaves the window open, which the key test below needs.
    ASSERT_TRUE(window->isVisible());
    ASSERT_FALSE(Part<QPushButton>("BAccept").isEnabled()) << "confirmed";
    // The rest of the test presses Alt+Z, so it first makes sure that this letter belongs to the
    // save button.
    EXPECT_EQ(GuiTest::MnemonicOf(Part<QPushButton>("BSave").text()), QLatin1Char('z'));

    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    GuiTest::Child<QLineEdit>(supplier, "ENIP").setFocus();
    // Puts the cursor at the end with nothing selected, so a letter that slipped in would show up
    // after the last digit.
    GuiTest::Child<QLineEdit>(supplier, "ENIP").end(false);
    QTest::keyClick(&GuiTest::Child<QLineEdit>(supplier, "ENIP"), Qt::Key_Z, Qt::AltModifier);
    // The text is checked before waiting for the window to close, while the field is still the one
    // that got the key.
    EXPECT_EQ(GuiTest::Child<QLineEdit>(supplier, "ENIP").text(), QStringLiteral("9512345675"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); })) << "Alt+Z is Zapisz";

    // Opened again from the list, confirmed: a letter that no enabled button takes types nothing
    // either, as the disabled Zatwierdź's own letter does not.
    window = std::make_unique<TGoodsReceivedNoteWnd>(server.recorder, settings, *pick, nullptr);
    // An accepted note also opens under its edit lock and is not read-only, so its supplier fields
    // still take typing.
    ASSERT_NO_FATAL_FAILURE(OpenStored(id));
    auto& reopened = Part<Clientdictionaries::TCustomerFrame>("SupplierFrame");
    ASSERT_FALSE(Part<QPushButton>("BAccept").isEnabled());
    QString taken;
    // Collects the letters that the window's controls show at this moment; those would press
    // something and are kept out of the try.
    for (const auto& [letter, owner] : GuiTest::ShownMnemonics(*window))
        taken += letter;
    // The disabled Zatwierdź's letter, when it keeps one, and letters no text takes.
    const QChar accept = GuiTest::MnemonicOf(Part<QPushButton>("BAccept").text());
    QString letters = accept.isNull() ? QString() : QString(accept);
    for (const QChar letter : QStringLiteral("qy"))
        if (!taken.contains(letter))
            letters += letter;
    // With no letter to try, the loop below would pass without checking anything.
    ASSERT_FALSE(letters.isEmpty());
    GuiTest::Child<QLineEdit>(reopened, "ENIP").setFocus();
    GuiTest::Child<QLineEdit>(reopened, "ENIP").end(false);
    for (const QChar letter : letters) {
        QTest::keyClick(&GuiTest::Child<QLineEdit>(reopened, "ENIP"), letter.toLatin1(), Qt::AltModifier);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(reopened, "ENIP").text(), QStringLiteral("9512345675")) << letter.toLatin1();
    }
    // None of the letters may have set off a button that closes the window.
    EXPECT_TRUE(window->isVisible());
    // No answer is queued, since the letters changed nothing that would have to be discarded.
    window->reject();

    TGoodsReceivedNote stored;
    LoadStored(stored, id);
    EXPECT_TRUE(stored.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    // The stored number is checked too, as a stray letter could reach the server without being
    // noticed on the screen.
    EXPECT_EQ(stored.GetRecipient()->Prop<"nip">().GetValue(), "9512345675");
}

// Alt with a letter no control holds, pressed in the grid, neither starts an edit nor types into
// the open one: the typed 10 stays 10 (it became 0), and the note stores it.
TEST_F(GoodsReceivedNoteWndOverKvserver, AFreeAltLetterTypesNothingIntoTheGrid)
{
    const std::uint32_t id = StoreNoteOfTwo();
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStored(id));
    QString taken;
    for (const auto& [letter, owner] : GuiTest::ShownMnemonics(*window))
        taken += letter;
    QString free;
    // The letters a to z minus those a shown control has, so that none of the keys below presses a
    // button.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (!taken.contains(QLatin1Char(letter)))
            free += QLatin1Char(letter);
    ASSERT_FALSE(free.isEmpty());
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TColumn::QuantityColumn, QStringLiteral("10")));
    ASSERT_EQ(List().Items().GetItems(0).GetValues(TColumn::QuantityColumn).toString(), QStringLiteral("10"));
    // Highlights the cell without opening an editor, the state in which a plain character would
    // start an edit.
    List().Items().Select(List().Items().GetItems(0), TColumn::QuantityColumn);
    List().setFocus();
    for (const QChar letter : free) {
        // Sent to whichever widget has the focus, as a real key press would be, even if an earlier
        // letter had moved it.
        QTest::keyClick(QApplication::focusWidget(), letter.toLatin1(), Qt::AltModifier);
        EXPECT_FALSE(List().Editing()) << "Alt+" << letter.toLatin1() << " started an edit";
        EXPECT_EQ(List().Items().GetItems(0).GetValues(TColumn::QuantityColumn).toString(), QStringLiteral("10"))
            << "Alt+" << letter.toLatin1();
    }
    // Within an open edit, too.
    GuiTest::TypeText(&List(), QStringLiteral("1"));
    ASSERT_TRUE(List().Editing());
    GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("2"));
    // Pressed between the typed 2 and Return, so a letter taken by the open editor would spoil the
    // 12 that is committed.
    QTest::keyClick(QApplication::focusWidget(), free.front().toLatin1(), Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(List().Items().GetItems(0).GetValues(TColumn::QuantityColumn).toString(), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); })) << "Alt+Z is Zapisz";
    TGoodsReceivedNote stored;
    LoadStored(stored, id);
    ASSERT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 1);
    // The 12 from the second edit replaced the earlier 10 and is what the save sends.
    EXPECT_EQ(stored.GetNoteRecords()->GetNotDeletedItem(0)->GetQuantity(), 12);
}

// With the focus in the grid, its highlighted cell or an open cell editor, each of its buttons
// shows a letter unless every letter of its text is taken (Uwagi lost its letter when a row was
// highlighted), no two controls show one, and Alt with the letter presses the button a moment later.
TEST_F(GoodsReceivedNoteWndOverKvserver, TheGridsButtonLettersPressThemFromTheGrid)
{
    // Names the visible effect that proves a press: one more row in the grid, or the remarks
    // window opened.
    enum class TDone { RowAdded, RemarksOpened };
    struct TButtonCase
    {
        const char* name;
        TDone done;
    };
    const TButtonCase cases[] = {{"BAdd", TDone::RowAdded}, {"BRemarks", TDone::RemarksOpened}};
    struct TFocusCase
    {
        const char* name;
        bool editing;
    };
    const TFocusCase focuses[] = {{"the highlighted cell", false}, {"an open cell editor", true}};
    const std::uint32_t id = StoreNoteOfTwo();
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStored(id));
    // Four rounds share one window, each button from each kind of focus. Rows added in one round
    // stay for the next, so every round sets up its own selection and takes its own row count.
    for (const TFocusCase& focus : focuses) {
        for (const TButtonCase& entry : cases) {
            SCOPED_TRACE(std::string(entry.name) + " from " + focus.name);
            ASSERT_TRUE(GuiTest::ActivateWindow(*window));
            // A round may leave an editor open. Esc is sent just in that case, where it ends the
            // edit and leaves the window alone.
            if (List().Editing()) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            ASSERT_FALSE(List().Editing());
            List().Items().Select(List().Items().GetItems(0), TColumn::QuantityColumn);
            List().setFocus();
            if (focus.editing) {
                // Typing a character is what opens the editor on the highlighted cell.
                GuiTest::TypeText(&List(), QStringLiteral("1"));
                ASSERT_TRUE(List().Editing());
            }
            // Checked after the focus is set, because the letters shown can change with the
            // highlighted row or the open editor.
            GuiTest::ExpectNoSharedMnemonic(*window);
            QString taken;
            for (const auto& [letter, owner] : GuiTest::ShownMnemonics(*window))
                taken += letter;
            for (const QAbstractButton* button : Records().findChildren<QAbstractButton*>()) {
                // Skips buttons that are hidden or already show a letter; what remains must have a
                // good reason for showing none.
                if (!button->isVisibleTo(window.get()) || !GuiTest::MnemonicOf(button->text()).isNull())
                    continue;
                for (const QChar letter : button->text().toLower())
                    EXPECT_TRUE(!letter.isLetter() || letter > QLatin1Char('z') || taken.contains(letter))
                        << button->text().toStdString() << ": " << QString(letter).toStdString() << " is free";
            }
            auto& button = RecordsPart<QAbstractButton>(entry.name);
            const QChar letter = GuiTest::MnemonicOf(button.text());
            ASSERT_FALSE(letter.isNull()) << button.text().toStdString();
            const int rows = Records().GetItemCount();
            bool remarksOpened = false;
            if (entry.done == TDone::RemarksOpened) {
                // Notes whether the window is the remarks window, then closes it with Esc whatever
                // it is, so a wrong window fails the check below and does not hang the test. The
                // key goes to the modal itself when nothing in it has the focus.
                GuiTest::AnswerModals({[&](QWidget& modal) {
                    remarksOpened = dynamic_cast<Clientdocuments::TInventoryRemarksWnd*>(&modal) != nullptr;
                    ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                    QTest::keyClick(modal.focusWidget() != nullptr ? modal.focusWidget() : &modal, Qt::Key_Escape);
                }});
            }
            // The focus is on the grid or on its cell editor here, depending on the round, and the
            // same key has to work from both.
            QTest::keyClick(QApplication::focusWidget(), letter.toLatin1(), Qt::AltModifier);
            switch (entry.done) {
            case TDone::RowAdded:
                // The press comes a moment after the key, so the row count is polled and not read
                // at once.
                EXPECT_TRUE(QTest::qWaitFor([&] { return Records().GetItemCount() == rows + 1; }));
                break;
            case TDone::RemarksOpened:
                EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
                EXPECT_TRUE(remarksOpened);
                break;
            }
        }
    }
    // The rows added above are unsaved, so closing the window asks whether to drop them.
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}
