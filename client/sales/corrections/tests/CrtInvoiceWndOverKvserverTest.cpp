// The correction invoice window against a real kvserver on 127.0.0.1, opened from the invoices
// list: Correct on a saved VAT invoice with items at 23 % and 8 % shows each item before and after
// alike; typed with keys (a lower quantity, a rate 23 -> 8, the reason, settlement mode 3 with its
// date) it saves with the server's number and reads back with the differences the data model
// computes. Nullify empties every after side. A blank number keeps the window open with what was
// typed and stores nothing; so does a date of issue the server refuses, whose message comes before
// any other check. Print saves the correction first and prints its before, after and
// difference rows with the totals. The original seller's data, marked to be corrected and typed in
// their window, are stored with the correction; OK refuses them incomplete, and the purchaser's
// reset stays after Cancel. The original additional purchasers are listed by role; marking one
// corrected whose counterpart is not in use is taken back, and Cancel restores every edit. The
// windows drawn at 100 % and 200 %. An after row made exempt (zw) asks for the exemption's legal
// basis on save, stores it, and the correction's FA(3) states it. The KSeF button offers the FA(3)
// visualisation for a VAT invoice's correction, not for an RR invoice's (FA_RR(1)).
#include "client/sales/corrections/CrtInvoiceWnd.h"

#include "client/commons/clones/InvoiceCorrection.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/dictionaries/translations/TranslatedValuesFrame.h"
#include "client/documents/dialogs/ExtendedItemOptionsWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/render/printing/Printing.h"
#include "client/sales/corrections/CIPartyWnd.h"
#include "client/sales/corrections/CrtFrame.h"
#include "client/sales/editor/KsefInvoiceCommands.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/TranslatedValue.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/foundation/translation/DocumentLanguages.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clientsales::TCrtInvoiceWnd;
using Clientdocuments::TGridColumn;
using Clientdocuments::TProductsGridFrame;
using Gxdataspace::TCrtInvoice;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;

// Gives a party the data that the tests later compare or print. The country is always filled, so
// where a test empties the name and expects the seller's window to refuse "nazwę, adres i kraj",
// typing a name again is enough for OK to go through. The nip may be empty, as for the farmer of
// the RR invoice.
void SetParty(Gxdataspace::TCustomer& party, const char* name, const char* address, const char* nip)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
    party.Prop<"country">().SetValue(1u);
}

// Offers every KSeF command and runs none: the window shows which it gives the document.
class TOfferingKsefCommands : public Clientsales::TKsefInvoiceCommands
{
public:
    // Saying yes to every command leaves the choice to the window alone: an entry that is still
    // hidden was hidden because of the document's kind, which is what VisualizationOffered()
    // reads.
    bool Offers(Clientsales::TKsefCommand) const override { return true; }
    bool Run(Clientsales::TKsefCommand, Gxdataspace::TBasicInvoice&, QWidget&) override { return false; }
};

// Each test runs one path: an invoice is stored, CorrectingList opens the list, and triggering its
// Correct or Nullify action makes the correction and shows it in the window through the host. The
// host runs the test's drive lambda while the window is open, and trigger() returns once the
// window is closed. What happened is then read from made and from the correction loaded afresh
// from the server.
class CrtInvoiceWndOverKvserver : public InvoiceListsTest::InvoicesListWndOverKvserver
{
protected:
    // Runs once, before the first fixture object exists, so the data model is registered before
    // any member or test creates a data object.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // The base goes first, as the pick window and the correction window are built on what it
        // sets up. The pick window comes before the correction window, which takes it by
        // reference.
        InvoicesListWndOverKvserver::SetUp();
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        // With no parent the unique_ptr is the window's one owner, so a test may replace or reset
        // it, as the one with refused dates does.
        window = std::make_unique<TCrtInvoiceWnd>(server.recorder, settings, *pick, nullptr);
        ASSERT_TRUE(printFolder.isValid());
    }
    void TearDown() override
    {
        // printProgress is a member of this fixture and dies with it. The print job must drop its
        // pointer to it here, or the next test's print would use a destroyed object. Clearing it
        // does no harm when the test printed nothing.
        Docoutput::SetJobProgress(nullptr);
        InvoicesListWndOverKvserver::TearDown();
    }

    // Printing goes to a PDF file of the test's own; its path.
    QString PrintIntoPdf()
    {
        // Has to be called before the print button is pressed. The progress object stays set until
        // TearDown(), and the folder belongs to this fixture object, so the one fixed file name
        // can't meet another test's print.
        Docoutput::SetJobProgress(&printProgress);
        const QString path = printFolder.filePath(QStringLiteral("korekta.pdf"));
        GuiTest::UsePdfPrinter(path);
        return path;
    }
    // The printed text with its white space run together; empty when the file could not be read.
    static QString PrintedText(const QString& path)
    {
        // Collapsing the white space lets one search string run across table cells and line
        // breaks, as "kg 2 4,50 9,00 8% 0,72 9,72" does. An unreadable file and an empty print
        // give the same empty string, so callers assert that the text isn't empty before they
        // search it.
        const std::optional<QString> text = GuiTest::PdfText(path);
        return text ? QString(*text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")) : QString();
    }

    // A VAT invoice with 3 x 10.00 at 23 % and 2 x 4.50 at 8 %.
    std::uint32_t SaveTwoRateInvoice()
    {
        Gxdataspace::TRegularInvoice invoice;
        SetParty(*invoice.GetIssuer(), "Orvanta Handel sp. z o.o.", "ul. Długa 1, 00-001 Warszawa", "1234563218");
        SetParty(*invoice.GetRecipient(), "Hurtownia „Żółw”", "ul. Łąkowa 5, 02-495 Warszawa", "7771234567");
        // The price is given in hundredths, so 1000 is 10.00 and the 450 of the next row is 4.50.
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {1000, 23, 3, Gxdataspace::CalcByNet, 0, "Śruba M8"})
            ->SetInserted(true);
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {450, 8, 2, Gxdataspace::CalcByNet, 0, "Mąka żytnia", "kg"})
            ->SetInserted(true);
        return SaveInvoice(invoice, "FV/1/2026", false);
    }

    // Opens the invoices list and routes its Correct and Nullify to MakeInvoiceCorrection, with
    // the host as the editor that shows the window. The tests store their invoices before this
    // call and select them by key after it. The handler keeps a reference to the host, so the host
    // must live as long as the list's actions may be triggered.
    Clientinvoicelists::TInvoicesListWnd& CorrectingList(TWindowHostEditor& host)
    {
        Clientinvoicelists::TInvoicesListWnd* list = OpenList();
        list->CorrectDocument = [this, &host](const Clientinvoicelists::TListedDocument& document,
                                              bool nullify) {
            // The id is kept for the test and also returned to the list, which selects the new
            // correction by it. It stays 0 when the window is closed without a save.
            made = Clientcommons::MakeInvoiceCorrection(
                document.typeId, document.id, nullify,
                {settings, host, ConnectionTest::Seed().Store(), {}, &Gxdataspace::Currencies(), 0});
            return made;
        };
        // The tests find both VAT and RR invoices by key in this view.
        list->SetViewKind(0);
        return *list;
    }

    // Looks the child up by its object name on each call and keeps nothing, so it also works after
    // a test has put another window in place of the one made by SetUp().
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    TProductsGridFrame& Grid() const { return Part<TProductsGridFrame>("ProductsGridFrame"); }
    Listcontrols::TSmartListView& List() const { return Grid().ListView(); }
    // The corrected invoice's number, in the frame whose names the number frame shares.
    QString CorrectedSerialNo() const
    {
        return GuiTest::Child<QLineEdit>(window->CorrectedInvoiceFrame(), "ESerialNo").text();
    }
    // Usable only while the window holds a document, hence called from within the drive lambdas.
    // The cast to a reference throws std::bad_cast if the window shows anything but a correction
    // invoice.
    TCrtInvoice& Shown() const { return dynamic_cast<TCrtInvoice&>(*window->Object()); }
    bool VisualizationOffered() const
    {
        // A menu entry is a QAction, not a widget, so it is searched for by name within the menu.
        // Its isVisible() tells whether the entry is shown in the menu, and the menu needn't be
        // open for that.
        const auto* action =
            GuiTest::Child<QMenu>(*window, "KsefMenu").findChild<QAction*>(QStringLiteral("popKsefInvoiceVisualization"));
        return action != nullptr && action->isVisible();
    }

    void TypeIntoCell(int row, TGridColumn column, const QString& text)
    {
        List().Items().Select(List().Items().GetItems(row), Grid().Rules().Columns().IndexOf(column));
        List().setFocus();
        GuiTest::TypeText(&List(), text.left(1));
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(List().Editing());
        // The open editor holds the focus now, so the remaining characters go to the focus widget
        // and not to the list.
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The new correction closed unsaved, its discard question answered.
    void CloseDiscarding()
    {
        // The answer is queued before reject(), because reject() doesn't return until the question
        // it raises has been answered. Use this only after something was typed: with nothing
        // changed no question comes, and the queued answer would be left over.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }
    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        // With the old text selected, the first typed character replaces it all.
        edit->selectAll();
        GuiTest::TypeText(edit, text);
    }

    // Declared before the window, which is given a pointer to it, and therefore destroyed after
    // it.
    TOfferingKsefCommands ksefCommands;
    // The order of these three members matters: the pick window refers to the product editor and
    // the correction window to the pick window. Members are destroyed in reverse, so each goes
    // before what it refers to.
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TCrtInvoiceWnd> window;
    QTemporaryDir printFolder;
    GuiTest::TQuietProgress printProgress;
    // The id the last correction was saved with, 0 when it was not.
    std::uint32_t made = 0;
};

// Covers the whole way of a correction: the untouched copy, two changes in the grid, the
// settlement mode with its date, the question on saving, the stored record, and the same window
// opened again on it.
TEST_F(CrtInvoiceWndOverKvserver, ACorrectionTypedWithKeysIsStoredWithItsDifferences)
{
    // With this mode the window has a number of its own accord, so the tests that set it save
    // without typing one. The tests about a blank number set 0 instead.
    settings.SeqNoMode = 2;
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    // Declared outside the lambda because it is filled while the window is open and compared with
    // the stored number after the window has closed.
    std::string shownNumber;
    // Runs inside ACorrect->trigger() below. A failed ASSERT here ends only the lambda, so the
    // code after trigger() checks made again before it loads anything.
    host.drive = [&] {
        const TCrtInvoice& shown = Shown();
        ASSERT_EQ(shown.GetRecords()->GetItemCount(), 2);
        ASSERT_EQ(Grid().GetItemCount(), 4) << "a before and an after row per item";
        // Until something is typed, the after side equals the before side, so the correction
        // starts with no difference at all.
        for (int i = 0; i < 2; ++i) {
            const Gxdataspace::TCrtInvoiceRecord& item = *shown.GetRecords()->GetCrtRecord(i);
            EXPECT_EQ(item.GetAfter()->Prop<"net_value">().GetValue(), item.GetBefore()->Prop<"net_value">().GetValue());
            EXPECT_EQ(item.GetAfter()->Prop<"tax_amount">().GetValue(), item.GetBefore()->Prop<"tax_amount">().GetValue());
        }
        EXPECT_EQ(CorrectedSerialNo(), QStringLiteral("FV/1/2026"));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName").text(),
                  QStringLiteral("Hurtownia „Żółw”"));
        EXPECT_EQ(Part<QGroupBox>("GBSeller").title(), QStringLiteral("Sprzedawca (wystawca faktury korygującej):"));
        EXPECT_FALSE(Part<QWidget>("CrtMarginProcedureFrame").isVisible());

        TypeIntoCell(3, TGridColumn::Quantity, QStringLiteral("1"));
        TypeIntoCell(1, TGridColumn::Rate, QStringLiteral("8"));
        TypeInto(&Part<QLineEdit>("EReason"), QStringLiteral("Zwrot części towaru – błędna stawka"));
        auto* mode = Part<QWidget>("CrtModeFrame").findChild<QComboBox*>();
        ASSERT_NE(mode, nullptr);
        // The date field is locked in the initial mode and opens only with the mode that needs it,
        // so the date can be typed only after the mode has been chosen.
        EXPECT_FALSE(Part<QLineEdit>("ECrtModeOtherDate").isEnabled());
        mode->setFocus();
        // Three steps down from the initial entry give mode 3, which the stored crt_mode confirms
        // below.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(mode, Qt::Key_Down);
        EXPECT_TRUE(Part<QLineEdit>("ECrtModeOtherDate").isEnabled()) << "mode 3 asks for its date";
        TypeInto(&Part<QLineEdit>("ECrtModeOtherDate"), QStringLiteral("2026-04-30"));
        // Lets the queued layout and repaint events run, so the screenshots show the window as it
        // is after the typing.
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("CrtInvoiceWnd")));
        // Read before the save, since the number shown to the user must be the one that gets
        // stored.
        shownNumber = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo();
        EXPECT_FALSE(shownNumber.empty());

        QString ratesQuestion;
        // The changed rate makes the save ask a question, and the click on BSave returns only
        // after it is answered. The answer must therefore be queued first; Yes lets the save go
        // on.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, ratesQuestion)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(ratesQuestion.contains(QStringLiteral("stawek"))) << ratesQuestion.toStdString();
        EXPECT_FALSE(window->isVisible());
    };
    // The action works on the selected invoice, so the selection comes first, and the enabled
    // state shows that the list accepts it.
    list.Frame().SelectByKey(invoiceId);
    ASSERT_TRUE(list.ACorrect->isEnabled());
    list.ACorrect->trigger();
    ASSERT_GT(made, 0u);
    EXPECT_EQ(list.Frame().SelectedKeys(), std::vector<std::int64_t>{made}) << "the new correction is selected";

    // Loaded into a new object over the seed connection, so the values checked come from the
    // server and not from what the window still holds.
    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"serial_no">().GetValue(), shownNumber);
    EXPECT_EQ(stored.Corrected<"ci_serial_no">().GetValue(), "FV/1/2026");
    // The corrected invoice's kind is stored with its number. The search test below expects the
    // same kind, 1, as bit 1 of the picker's filter.
    EXPECT_EQ(stored.Corrected<"ci_type">().GetValue(), 1u);
    EXPECT_EQ(stored.CrtData<"crt_mode">().GetValue(), 3u);
    EXPECT_EQ(stored.CrtData<"crt_mode_other_date">().GetValue(), "2026-04-30");
    EXPECT_EQ(stored.CrtData<"crt_reason">().GetValue(), "Zwrot części towaru – błędna stawka");
    ASSERT_EQ(stored.GetRecords()->GetItemCount(), 2);
    const Gxdataspace::TCrtInvoiceRecord& screw = *stored.GetRecords()->GetCrtRecord(0);
    const Gxdataspace::TCrtInvoiceRecord& flour = *stored.GetRecords()->GetCrtRecord(1);
    // Only the after side takes the new rate. The before side keeps 23, as the VAT difference
    // below is worked out from both.
    EXPECT_EQ(screw.GetAfter()->GetProduct()->Prop<"tax_rate">().GetValue(), 8.0);
    EXPECT_EQ(screw.GetBefore()->GetProduct()->Prop<"tax_rate">().GetValue(), 23.0);
    EXPECT_DOUBLE_EQ(flour.GetAfter()->GetQuantity(), 1.0);
    // Net: the screws keep 30.00, the flour loses 4.50. VAT: 2.40 - 6.90 for the screws, 0.36 - 0.72
    // for the flour.
    EXPECT_EQ(stored.GetNetTotal(), Currency::FromScaled(-450 * 100));
    // FromScaled counts ten-thousandths, so an amount in hundredths is multiplied by 100. The VAT
    // difference is 2.40 - 6.90 + 0.36 - 0.72 = -4.86, or -48600 scaled.
    EXPECT_EQ(stored.GetVatTotal(), Currency::FromScaled((240 - 690 + 36 - 72) * 100));

    // Opened again by its id, the stored correction shows what was saved; Esc closes it.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // This time the modal being answered is the correction window itself, opened by
        // EditObject() below and not through the host.
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(Part<QLineEdit>("EReason").text(), QStringLiteral("Zwrot części towaru – błędna stawka"));
        EXPECT_EQ(Part<QLineEdit>("ECrtModeOtherDate").text(), QStringLiteral("2026-04-30"));
        EXPECT_EQ(CorrectedSerialNo(), QStringLiteral("FV/1/2026"));
        EXPECT_EQ(Grid().GetItemCount(), 4);
        Part<QLineEdit>("EReason").setFocus();
        QTest::keyClick(&Part<QLineEdit>("EReason"), Qt::Key_Escape);
    }});
    // Nothing was changed, so Esc closes the window without a question and EditObject() reports
    // that nothing was saved.
    EXPECT_FALSE(window->EditObject(list, stored.GetId())) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// A new correction saved by Alt+Z from its reason says its number, the one the server stored, and
// the letter types nothing into the reason.
TEST_F(CrtInvoiceWndOverKvserver, SavingANewCorrectionByAltZSaysItsStoredNumber)
{
    settings.SeqNoMode = 2;
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    QString said;
    host.drive = [&] {
        ASSERT_EQ(Grid().GetItemCount(), 4);
        TypeIntoCell(3, TGridColumn::Quantity, QStringLiteral("1"));
        auto& reason = Part<QLineEdit>("EReason");
        TypeInto(&reason, QStringLiteral("Zwrot towaru"));
        // The shortcut is sent to the reason field itself, the place where a plain z would be
        // typed as text. The stored reason, compared at the end, shows that no letter got in.
        QTest::keyClick(&reason, Qt::Key_Z, Qt::AltModifier);
        // Waits for the window to close, so the save needn't be complete at the moment keyClick()
        // returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "not saved";
        // The window is only hidden after the save, not destroyed, so the note can still be read
        // from its label.
        said = Part<QLabel>("LSavedNote").text();
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    ASSERT_GT(made, 0u);
    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    const std::string number = stored.Header<"serial_no">().GetValue();
    // An empty stored number would make the comparison of the message below meaningless, so it is
    // ruled out first.
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(said, QString::fromStdString("Zapisano dokument " + number + "."));
    EXPECT_EQ(stored.CrtData<"crt_reason">().GetValue(), "Zwrot towaru");
    EXPECT_DOUBLE_EQ(stored.GetRecords()->GetCrtRecord(1)->GetAfter()->GetQuantity(), 1.0);
}

// In a new correction Tab goes on from the reason to the rows and comes in at their first cell,
// which the arrows move.
TEST_F(CrtInvoiceWndOverKvserver, TabFromTheReasonReachesTheRowsAndArrowsMoveTheirCell)
{
    // No number mode is set here, because nothing is saved.
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    host.drive = [&] {
        // Tab moves the focus, and focusWidget() reports it, only in the active window.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(Grid().GetItemCount(), 4);
        auto& reason = Part<QLineEdit>("EReason");
        reason.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &reason);
        // The reason's row, its number's row and the original parties' buttons lie between.
        constexpr int TabLimit = 8;
        // Collects the widgets the focus went through, so that a failure shows where Tab went
        // instead of the rows. The limit ends the loop when the focus never gets there.
        std::vector<QWidget*> visited;
        for (int press = 0; press < TabLimit && QApplication::focusWidget() != &List(); ++press) {
            // Each press goes to the widget that has the focus at that moment, as a real keyboard
            // would send it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        ASSERT_EQ(QApplication::focusWidget(), &List())
            << "Tab goes " << GuiTest::WidgetPaths(visited).toStdString();
        // Nothing was selected beforehand, so a cell found here was chosen by the list itself on
        // receiving the focus.
        const Listcontrols::TSmartListCellPos first = List().Items().SelectedCell();
        ASSERT_EQ(first.item, 0) << "no current cell";
        ASSERT_GE(first.column, 0);
        QTest::keyClick(&List(), Qt::Key_Down);
        EXPECT_EQ(List().Items().SelectedCell().item, first.item + 1);
        QTest::keyClick(&List(), Qt::Key_Right);
        // After Down the cell is in an after row. Only a change of column is required here; which
        // column comes next depends on the kind of row and is checked in the next test.
        EXPECT_NE(List().Items().SelectedCell().column, first.column);
        // Nothing typed: it closes without a question.
        window->reject();
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    EXPECT_EQ(made, 0u) << "nothing saved";
}

// The before row is the corrected invoice as it was: Right from its name passes its unit, quantity,
// prices and rate to its first amount, Left goes back, and the amount takes what is typed.
TEST_F(CrtInvoiceWndOverKvserver, TheBeforeRowTakesTypingOnlyInItsNameAndAmounts)
{
    // Checks the limits of a before row in two ways: where the arrow keys stop, and what typing
    // changes in the document.
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    host.drive = [&] {
        ASSERT_EQ(Grid().GetItemCount(), 4);
        // Positions are looked up by column kind, so the test doesn't depend on how many columns
        // the grid shows or in what order.
        const Clientdocuments::TGridColumnSet& columns = Grid().Rules().Columns();
        List().Items().Select(List().Items().GetItems(0), columns.IndexOf(TGridColumn::Name));
        List().setFocus();
        QTest::keyClick(&List(), Qt::Key_Right);
        EXPECT_EQ(List().Items().SelectedCell().column, columns.IndexOf(TGridColumn::NetValue));
        QTest::keyClick(&List(), Qt::Key_Left);
        EXPECT_EQ(List().Items().SelectedCell().column, columns.IndexOf(TGridColumn::Name));
        // In the after row Right goes to the quantity, as ever.
        List().Items().Select(List().Items().GetItems(1), columns.IndexOf(TGridColumn::Name));
        QTest::keyClick(&List(), Qt::Key_Right);
        // The first stop in the after row is the unit, a column that the before row passes over.
        EXPECT_EQ(List().Items().SelectedCell().column, columns.IndexOf(TGridColumn::Unit));

        TypeIntoCell(0, TGridColumn::NetValue, QStringLiteral("25"));
        // The amount typed over the original 30.00 is taken as it is. The quantity stays 3, so the
        // typed net value isn't worked back into the other values of the row.
        const Gxdataspace::TCrtSubrecord& before = *Shown().GetRecords()->GetCrtRecord(0)->GetBefore();
        EXPECT_EQ(before.Prop<"net_value">().GetValue(), Currency::FromDouble(25));
        EXPECT_DOUBLE_EQ(before.GetQuantity(), 3.0);
        // The typed amount is an unsaved change, so closing asks the discard question, unlike the
        // Tab test, where nothing was typed.
        CloseDiscarding();
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    EXPECT_EQ(made, 0u) << "nothing saved";
}

// Follows an exemption from the grid cell to the generated XML: the zw rate brings up a prompt on
// save, the text typed there is stored with the correction, and the FA(3) states it in P_19A.
TEST_F(CrtInvoiceWndOverKvserver, AnExemptAfterRowAsksForTheBasisOnSaveAndStoresIt)
{
    settings.SeqNoMode = 2;
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    const std::string provision = "art. 43 ust. 1 pkt 29 lit. c ustawy o VAT";
    QString ratesQuestion;
    QString basisPrompt;
    // Set before the correction is opened, so the KSeF menu is made up for this document with
    // every command on offer.
    window->KsefCommands = &ksefCommands;
    host.drive = [&] {
        EXPECT_TRUE(VisualizationOffered()) << "a VAT invoice's correction goes as FA(3)";
        TypeIntoCell(1, TGridColumn::Rate, QStringLiteral("zw"));
        // The typed "zw" must have become the model's exempt rate. Without it the save would have
        // no reason to ask for a legal basis, so the lambda stops here if it hasn't.
        ASSERT_EQ(Shown().GetRecords()->GetCrtRecord(0)->GetAfter()->GetProduct()->Prop<"tax_rate">().GetValue(),
                  Velmocommons::VatRateExempt);
        TypeInto(&Part<QLineEdit>("EReason"), QStringLiteral("Usługa szkoleniowa zwolniona z VAT"));
        // Two modals come one after the other in this order: the question on the changed rates,
        // then the prompt for the basis. The answers are used in the order they are listed.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, ratesQuestion), [&](QWidget& modal) {
                                   ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                   basisPrompt = GuiTest::Child<QLabel>(modal, "LPrompt").text();
                                   auto& edit = GuiTest::Child<QLineEdit>(modal, "EExemptionTitleDescription");
                                   // The prompt opens with the focus already in the description,
                                   // so the provision can be typed at once and Return accepts it.
                                   ASSERT_EQ(QApplication::focusWidget(), &edit);
                                   GuiTest::TypeText(&edit, QString::fromStdString(provision));
                                   QTest::keyClick(&edit, Qt::Key_Return);
                               }});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    ASSERT_GT(made, 0u);
    // Both texts were captured while the window was open. They are checked here, after it is known
    // that the correction was saved.
    EXPECT_TRUE(ratesQuestion.contains(QStringLiteral("stawek"))) << ratesQuestion.toStdString();
    EXPECT_TRUE(basisPrompt.contains(QStringLiteral("zwolnione z podatku (zw)"))) << basisPrompt.toStdString();

    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    // Title 1 is the choice that the XML states as P_19A, with the typed provision as its content.
    EXPECT_EQ(stored.InvoiceData<"exemption_title">().GetValue(), 1u);
    EXPECT_EQ(stored.InvoiceData<"exemption_title_description">().GetValue(), provision);
    EXPECT_FALSE(stored.InvoiceData<"exempted">().GetValue()) << "one row exempt, not the correction";

    // Generated from the correction as loaded back, so the exemption has passed through the server
    // before it reaches the XML.
    const KsefGeneratorTest::TGenerated fa = KsefGeneratorTest::Generate(stored);
    EXPECT_EQ(KsefGeneratorTest::SchemaErrors(fa.Xml), std::vector<std::string>{});
    // The pattern lists all the P_19 elements, so the comparison also proves that P_19B, P_19C and
    // P_19N are absent.
    EXPECT_EQ(KsefGeneratorTest::ElementsNamed(fa.Xml, "P_19|P_19A|P_19B|P_19C|P_19N"),
              (std::vector<std::string>{"P_19=1", "P_19A=" + provision}));
}

// Goes in through ANullify instead of ACorrect: the correction comes up with its after quantities
// already at zero and is saved as it stands.
TEST_F(CrtInvoiceWndOverKvserver, NullifyEmptiesEveryAfterSide)
{
    settings.SeqNoMode = 2;
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    // The original invoice is loaded so that the correction's total can be compared with the
    // invoice's own, with the sign reversed.
    Gxdataspace::TRegularInvoice invoice;
    invoice.SetId(invoiceId);
    ConnectionTest::Seed().Load(invoice);
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    host.drive = [&] {
        for (int i = 0; i < Shown().GetRecords()->GetItemCount(); ++i)
            EXPECT_EQ(Shown().GetRecords()->GetCrtRecord(i)->GetAfter()->GetQuantity(), 0.0) << i;
        // No reason is typed and no answer is queued: the save has to go through without a
        // question.
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    list.Frame().SelectByKey(invoiceId);
    ASSERT_TRUE(list.ANullify->isEnabled());
    list.ANullify->trigger();
    ASSERT_GT(made, 0u);
    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetGrossTotal(), -invoice.GetGrossTotal());
    // The same total as plain numbers: 36.90 + 9.72 = 46.62, negative, or -466200 in
    // ten-thousandths. The comparison above would also hold if both totals were zero; this one
    // wouldn't.
    EXPECT_EQ(stored.GetGrossTotal(), Currency::FromScaled(-(3690 + 972) * 100));
}

// Two saves from one open window: the first is refused and must lose nothing of what was typed,
// the second, with a number, must store exactly one correction.
TEST_F(CrtInvoiceWndOverKvserver, ABlankNumberKeepsTheWindowOpenAndStoresNothing)
{
    settings.SeqNoMode = 0;
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    // Counted before the correction is opened, so that the end of the test can tell one stored
    // correction from none or from two.
    const int listed = list.Frame().GetRecordCount();
    host.drive = [&] {
        TypeInto(&Part<QLineEdit>("EReason"), QStringLiteral("Rabat posprzedażowy"));
        // The number field is looked up inside SerialNoFrame, because the corrected invoice's
        // frame has a field of the same name.
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"), QString());
        QString error;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(error.contains(QStringLiteral("numeru kolejnego"))) << error.toStdString();
        EXPECT_TRUE(window->isVisible());
        // An id of 0 means the document was never stored, so the refusal came before the save
        // reached the server.
        EXPECT_EQ(Shown().GetId(), 0u);
        EXPECT_EQ(Part<QLineEdit>("EReason").text(), QStringLiteral("Rabat posprzedażowy"));
        // The number typed, the same window saves.
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
                 QStringLiteral("KOR/1/2026"));
        // No answer is queued for this click: with the number filled in, nothing may be asked or
        // refused any more.
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    ASSERT_EQ(list.Frame().GetRecordCount(), listed + 1) << "one correction, stored once";
    ASSERT_GT(made, 0u);
    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"serial_no">().GetValue(), "KOR/1/2026");
    EXPECT_EQ(stored.CrtData<"crt_reason">().GetValue(), "Rabat posprzedażowy");
}

// Sets up two reasons for a refusal at once, a date the server rejects and a missing number, and
// shows that the user sees only the first.
TEST_F(CrtInvoiceWndOverKvserver, ARefusedDateOfIssueIsShownBeforeAnyCheckAndStoresNothing)
{
    // No number either: the date's refusal is still the one message.
    settings.SeqNoMode = 0;
    ClientTest::TRefusingDates refusing(server.recorder);
    // Replaces the window made by SetUp() with one that talks through the refusing connection.
    // This has to come before the host and the list, since the host takes the window by reference.
    window = std::make_unique<TCrtInvoiceWnd>(refusing, settings, *pick, nullptr);
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    const int listed = list.Frame().GetRecordCount();
    host.drive = [&] {
        TypeInto(&Part<QLineEdit>("EReason"), QStringLiteral("Zwrot"));
        QString error;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The whole text is compared, so a message about the missing number, alone or added to
        // this one, would fail the test.
        EXPECT_EQ(error, QStringLiteral("Okres 03/2026 jest zamknięty."));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Shown().GetId(), 0u);
        EXPECT_EQ(Part<QLineEdit>("EReason").text(), QStringLiteral("Zwrot"));
        // The date was asked about exactly once, and the request named the correction's document
        // type, 5.
        ASSERT_EQ(refusing.asked.size(), 1u);
        EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(refusing.asked[0], "documenttype"), "5");
        CloseDiscarding();
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(list.Frame().GetRecordCount(), listed) << "nothing stored";
    // The window refers to the local refusing connection, which ends with this function, while the
    // window itself is a fixture member and would live on. It is therefore destroyed here.
    window.reset();
}

TEST_F(CrtInvoiceWndOverKvserver, PrintSavesTheCorrectionAndPrintsItsRowsAndRates)
{
    settings.SeqNoMode = 2;
    // Set up before the correction is opened, as BPrint prints straight from the open window.
    const QString printed = PrintIntoPdf();
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    host.drive = [&] {
        TypeIntoCell(3, TGridColumn::Quantity, QStringLiteral("1"));
        TypeInto(&Part<QLineEdit>("EReason"), QStringLiteral("Zwrot mąki"));
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        EXPECT_TRUE(window->isVisible()) << "printing keeps the window open";
        // The id turns from 0 to the stored one while the window stays open: printing saves first
        // and prints the stored document.
        EXPECT_NE(Shown().GetId(), 0u) << "saved before printing";
        EXPECT_TRUE(window->Printed());
        // Everything was saved by the print, so Esc closes without a discard question, and no
        // answer is queued for one.
        QTest::keyClick(&Part<QLineEdit>("EReason"), Qt::Key_Escape);
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    // The window was closed with Esc, yet the correction counts as made, because the print had
    // already saved it.
    ASSERT_GT(made, 0u);
    const QString flat = PrintedText(printed);
    ASSERT_FALSE(flat.isEmpty());
    // The flour loses one of its two kilograms: 4.50 net, 0.36 VAT at 8 %; in the mixed mode of the
    // invoice the totals close the items table.
    for (const char* part : {"FAKTURA KORYGOWANA", "Numer kolejny: FV/1/2026", "Przyczyna korekty: Zwrot mąki",
                             "Mąka żytnia przed: kg 2 4,50 9,00 8% 0,72 9,72", "po: kg 1 4,50 4,50 8% 0,36 4,86",
                             "korekta: -1 -4,50 -0,36 -4,86", "Łącznie korekta -4,50 -0,36 -4,86"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(part))) << part << "\n" << flat.toStdString();
}

// The correction starts from one invoice and is then pointed at another through the search button
// of the corrected invoice's frame.
TEST_F(CrtInvoiceWndOverKvserver, TheSearchRefillsTheCorrectionFromThePickedInvoice)
{
    settings.SeqNoMode = 2;
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    Gxdataspace::TRegularInvoice other;
    // One row of 4 x 25.00, unlike the first invoice in both the number of items and the quantity,
    // so leftovers from the first would show.
    GxdataspaceTest::AddRow(*other.GetRecords(), {2500, 23, 4, Gxdataspace::CalcByNet, 0, "Klucz płaski"})
        ->SetInserted(true);
    const std::uint32_t otherId = SaveInvoice(other, "FV/2/2026", false);
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    std::uint32_t filter = 0;
    // Stands in for the window that picks a stored document: it records the filter it was asked
    // with and returns the second invoice, as a document of kind 1, at once.
    window->PickStoredDocument = [&](std::uint32_t kindFilter) -> std::optional<Clientsales::TStoredDocument> {
        filter = kindFilter;
        return Clientsales::TStoredDocument{1, otherId};
    };
    host.drive = [&] {
        ASSERT_EQ(Grid().GetItemCount(), 4);
        QTest::mouseClick(&GuiTest::Child<QToolButton>(window->CorrectedInvoiceFrame(), "SBSearch"), Qt::LeftButton);
        // The filter has one bit per kind, and kind 1 is 1 << 1 = 2. Only invoices of the
        // corrected invoice's own kind are offered.
        EXPECT_EQ(filter, 1u << 1) << "the corrected kind's invoices";
        EXPECT_EQ(CorrectedSerialNo(), QStringLiteral("FV/2/2026"));
        // The picked invoice's rows replace the old ones and aren't added to them: two items
        // become one, and four grid lines become two.
        ASSERT_EQ(Shown().GetRecords()->GetItemCount(), 1);
        EXPECT_EQ(Grid().GetItemCount(), 2) << "the picked invoice's one item, before and after";
        EXPECT_DOUBLE_EQ(Shown().GetRecords()->GetCrtRecord(0)->GetBefore()->GetQuantity(), 4.0);
        // Loading another invoice is itself an unsaved change, so closing asks the discard
        // question though nothing was typed.
        CloseDiscarding();
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    EXPECT_EQ(made, 0u) << "cancelled";
}

// The refusal comes before the window is shown: the drive lambda, which would run in an open
// window, must never be called.
TEST_F(CrtInvoiceWndOverKvserver, AnRrInvoiceItsSupplierPrintedIsRefused)
{
    Gxdataspace::TRRInvoice invoice;
    invoice.Header<"document_type">().SetValue(3u);
    invoice.Header<"serial_no">().SetValue("RR/1/2026");
    // This flag is what brings the refusal. The RR invoice of the later test has 0 here and opens
    // for correction.
    invoice.Header<"printed_by">().SetValue(1u);
    const std::uint32_t invoiceId = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(invoiceId, 0u);
    TWindowHostEditor host(*window);
    bool opened = false;
    host.drive = [&] { opened = true; };
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    list.Frame().SelectByKey(invoiceId);
    // The action stays enabled for such an invoice, and the refusal comes as a message once it is
    // triggered.
    ASSERT_TRUE(list.ACorrect->isEnabled());
    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    list.ACorrect->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_FALSE(opened);
}

// Goes through both windows of a VAT invoice's original parties: the seller's, refused once and
// then accepted, and the purchaser's, reset and then cancelled. At the end it checks what was
// stored.
TEST_F(CrtInvoiceWndOverKvserver, TheOriginalPartiesAreEditedInTheirWindowsAndStored)
{
    settings.SeqNoMode = 2;
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    host.drive = [&] {
        EXPECT_TRUE(Part<QPushButton>("BCISeller").isEnabled());
        // This answer runs while the seller's window is open, and it queues an answer of its own
        // for the message that window raises.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(modal.objectName(), QStringLiteral("CISellerWnd"));
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& box = GuiTest::Child<QCheckBox>(modal, "CBAdjustSeller");
            auto& name = GuiTest::Child<QLineEdit>(modal, "EName");
            EXPECT_EQ(name.text(), QStringLiteral("Orvanta Handel sp. z o.o."));
            EXPECT_FALSE(name.isEnabled()) << "not to be corrected yet";
            EXPECT_FALSE(GuiTest::Child<QLineEdit>(modal, "ENIP").isEnabled());
            box.setFocus();
            // The fields of the original seller are locked until this box is ticked, so the name
            // can be edited only from here on.
            QTest::keyClick(&box, Qt::Key_Space);
            ASSERT_TRUE(name.isEnabled());
            name.setFocus();
            name.selectAll();
            // Emptying the name makes the data incomplete, so OK must refuse it and leave the
            // window open with the box still ticked.
            QTest::keyClick(&name, Qt::Key_Backspace);
            QString refusal;
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_TRUE(refusal.contains(QStringLiteral("nazwę, adres i kraj"))) << refusal.toStdString();
            EXPECT_TRUE(modal.isVisible()) << "incomplete data keep the window open";
            TypeInto(&name, QStringLiteral("Orvanta Handel (dawniej Żuraw)"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CISellerWnd")));
            // Return in the name field accepts the window as OK does, now that the data are
            // complete again.
            QTest::keyClick(&name, Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BCISeller"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The seller of a VAT invoice is the correction's issuer, so ticking the box in the
        // seller's window sets the issuer's flag.
        EXPECT_TRUE(Shown().CrtData<"adjust_issuer">().GetValue());

        // The purchaser's original data reset from the recipient stay so after Cancel.
        Shown().GetCorrectedPurchaser()->Prop<"name">().SetValue("Stara Hurtownia");
        Shown().CrtData<"adjust_recipient">().SetValue(true);
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(modal.objectName(), QStringLiteral("CIPurchaserWnd"));
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "EName").isEnabled());
            EXPECT_TRUE(GuiTest::Child<QWidget>(modal, "ThirdPartiesFrame").isVisible());
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CIPurchaserWnd")));
            QString question;
            // Reset asks for confirmation first, and its answer is queued inside the purchaser's
            // window.
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question)});
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BReset"), Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_FALSE(question.isEmpty());
            // The name comes back from the correction's recipient, replacing "Stara Hurtownia",
            // and the box is cleared with it.
            EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EName").text(), QStringLiteral("Hurtownia „Żółw”"));
            EXPECT_FALSE(GuiTest::Child<QCheckBox>(modal, "CBAdjustPurchaser").isChecked());
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::LeftButton);
        }});
        QTest::mouseClick(&Part<QPushButton>("BCIPurchaser"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Cancel was pressed after the reset, and the document still has the reset name and the
        // cleared flag, not the values set before the window was opened.
        EXPECT_EQ(Shown().GetCorrectedPurchaser()->Prop<"name">().GetValue(), "Hurtownia „Żółw”");
        EXPECT_FALSE(Shown().CrtData<"adjust_recipient">().GetValue());
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    ASSERT_GT(made, 0u);
    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    EXPECT_TRUE(stored.CrtData<"adjust_issuer">().GetValue());
    EXPECT_FALSE(stored.CrtData<"adjust_recipient">().GetValue());
    // The original seller's name and the issuer's name are stored apart: the edit changes the
    // first and leaves the second, two lines below, as it was.
    EXPECT_EQ(stored.GetCorrectedSeller()->Prop<"name">().GetValue(), "Orvanta Handel (dawniej Żuraw)");
    EXPECT_EQ(stored.GetCorrectedSeller()->Prop<"nip">().GetValue(), "1234563218") << "the VAT ID is kept";
    EXPECT_EQ(stored.GetIssuer()->Prop<"name">().GetValue(), "Orvanta Handel sp. z o.o.");
    EXPECT_EQ(stored.GetCorrectedPurchaser()->Prop<"name">().GetValue(), "Hurtownia „Żółw”");
}

// An RR invoice's correction edits the farmer's original data (name, address, PESEL) and the
// buyer's in their own pair of windows: the farmer is the correction's recipient, so its flag is
// the recipient's; a name emptied is refused with the pair's message; both are stored.
TEST_F(CrtInvoiceWndOverKvserver, AnRrCorrectionsOriginalPartiesAreEditedInTheirOwnPairOfWindows)
{
    // In an RR invoice the buyer issues the document and the farmer receives it. The seller's
    // window therefore works with the recipient's flag and the purchaser's window with the
    // issuer's, the reverse of a VAT invoice.
    settings.SeqNoMode = 2;
    Gxdataspace::TRRInvoice invoice;
    invoice.Header<"document_type">().SetValue(Gxdataspace::TRRInvoice::Kind);
    // With 0 here the invoice may be corrected; with 1 the correction is refused before the window
    // opens, as in the test above.
    invoice.Header<"printed_by">().SetValue(0u);
    SetParty(*invoice.GetIssuer(), "Mleczarnia Łąkowa Sp. z o.o.", "ul. Serowa 2, 15-001 Białystok", "5265877635");
    SetParty(*invoice.GetRecipient(), "Jan Źrebiec – gospodarstwo rolne", "Kolonia 7, 16-010 Wasilków", "");
    invoice.GetRecipient()->Prop<"pesel">().SetValue("44051401458");
    // 100 litres at 2.14 and 7 %, a net value of 214.00.
    GxdataspaceTest::AddRow(*invoice.GetRecords(), {214, 7, 100, Gxdataspace::CalcByNet, 0, "Mleko surowe", "l"})
        ->SetInserted(true);
    invoice.Header<"serial_no">().SetValue("RR/2/2026");
    const std::uint32_t invoiceId = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(invoiceId, 0u);
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    window->KsefCommands = &ksefCommands;
    host.drive = [&] {
        ASSERT_TRUE(Shown().IsRrCorrection());
        // The commands object offers everything, so the entry is missing only because the window
        // leaves it out for this kind of document.
        EXPECT_FALSE(VisualizationOffered()) << "FA_RR(1), as the RR invoice, has no FA(3) visualisation";
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(modal.objectName(), QStringLiteral("CIRRSellerWnd"));
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& name = GuiTest::Child<QLineEdit>(modal, "EName");
            auto& pesel = GuiTest::Child<QLineEdit>(modal, "EPESEL");
            EXPECT_EQ(name.text(), QStringLiteral("Jan Źrebiec – gospodarstwo rolne"));
            EXPECT_EQ(pesel.text(), QStringLiteral("44051401458"));
            EXPECT_FALSE(name.isEnabled()) << "not to be corrected yet";
            EXPECT_FALSE(pesel.isEnabled());
            auto& box = GuiTest::Child<QCheckBox>(modal, "CBAdjustSeller");
            box.setFocus();
            QTest::keyClick(&box, Qt::Key_Space);
            ASSERT_TRUE(name.isEnabled());
            EXPECT_TRUE(pesel.isEnabled()) << "the farmer's PESEL is his data";
            // Ticking the box opens the name and the PESEL, but the VAT ID stays locked.
            EXPECT_FALSE(GuiTest::Child<QLineEdit>(modal, "ENIP").isEnabled()) << "never the identifier";
            name.setFocus();
            name.selectAll();
            QTest::keyClick(&name, Qt::Key_Backspace);
            QString refusal;
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            // This pair asks only for a name and an address. The message for a VAT invoice's
            // seller names the country as well.
            EXPECT_EQ(refusal, QStringLiteral("Należy podać co najmniej nazwę i adres."));
            EXPECT_TRUE(modal.isVisible());
            TypeInto(&name, QStringLiteral("Jan Źrebiec"));
            TypeInto(&pesel, QStringLiteral("44051401359"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CIRRSellerWnd")));
            QTest::keyClick(&name, Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BCISeller"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(Shown().CrtData<"adjust_recipient">().GetValue()) << "the farmer is the recipient";
        EXPECT_FALSE(Shown().CrtData<"adjust_issuer">().GetValue());

        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(modal.objectName(), QStringLiteral("CIRRPurchaserWnd"));
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& address = GuiTest::Child<QWidget>(modal, "MAddress");
            EXPECT_FALSE(address.isEnabled());
            auto& box = GuiTest::Child<QCheckBox>(modal, "CBAdjustPurchaser");
            box.setFocus();
            QTest::keyClick(&box, Qt::Key_Space);
            ASSERT_TRUE(address.isEnabled());
            address.setFocus();
            // The address is found as a plain QWidget, which has no selectAll(), so its text is
            // selected with the key sequence, and the typing then replaces it.
            QTest::keySequence(&address, QKeySequence::SelectAll);
            GuiTest::TypeText(&address, QStringLiteral("ul. Stara 1, 15-002 Białystok"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CIRRPurchaserWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
        }});
        QTest::mouseClick(&Part<QPushButton>("BCIPurchaser"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Both flags are set now, each by the window of the other role's name: the seller's window
        // set adjust_recipient, this one adjust_issuer.
        EXPECT_TRUE(Shown().CrtData<"adjust_issuer">().GetValue()) << "the buyer is the issuer";
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    ASSERT_GT(made, 0u);
    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    EXPECT_TRUE(stored.CrtData<"adjust_recipient">().GetValue());
    EXPECT_TRUE(stored.CrtData<"adjust_issuer">().GetValue());
    // The corrected parties are kept by their role in the sale, so the farmer is the corrected
    // seller even though his flag is the recipient's.
    EXPECT_EQ(stored.GetCorrectedSeller()->Prop<"name">().GetValue(), "Jan Źrebiec");
    EXPECT_EQ(stored.GetCorrectedSeller()->Prop<"pesel">().GetValue(), "44051401359");
    EXPECT_EQ(stored.GetCorrectedPurchaser()->Prop<"address">().GetValue(), "ul. Stara 1, 15-002 Białystok");
    EXPECT_EQ(stored.GetCorrectedPurchaser()->Prop<"nip">().GetValue(), "5265877635") << "the VAT ID is kept";
}

// Adds a third party to the customer's list, which creates it; the returned reference is to that
// entry. The name belongs to the customer inside the entry, while the role and the use mark belong
// to the entry itself. Among a correction's original purchasers, use is the mark "to be
// corrected".
Gxdataspace::TThirdParty& AddThirdParty(Gxdataspace::TCustomer& owner, const char* name, std::uint32_t role, bool use)
{
    Gxdataspace::TThirdParty& party = *owner.GetThirdParties()->AddNew();
    party.Prop<"role">().SetValue(role);
    party.Prop<"use">().SetValue(use);
    party.GetParty()->Prop<"name">().SetValue(name);
    return party;
}

// Drives the purchaser's window directly, on a correction built in memory, with neither the list
// nor a save. It needs a mix of third parties: some that must be listed, some that mustn't, and
// counterparts both in use and not.
TEST_F(CrtInvoiceWndOverKvserver, TheOriginalAdditionalPurchasersAreEditedAndCancelRestoresThem)
{
    TCrtInvoice correction;
    correction.Corrected<"ci_type">().SetValue(1u);
    SetParty(*correction.GetRecipient(), "Hurtownia „Żółw”", "ul. Łąkowa 5", "7771234567");
    // The recipient's third parties are the counterparts that the marks are checked against:
    // Łukasz isn't in use, Ewa is.
    AddThirdParty(*correction.GetRecipient(), "Wspólnik Łukasz", TCrtInvoice::RoleAdditionalPurchaser, false);
    AddThirdParty(*correction.GetRecipient(), "Wspólniczka Ewa", TCrtInvoice::RoleAdditionalPurchaser, true);
    // Fills the original purchaser from the recipient, third parties included, so both additional
    // purchasers exist on each side. The two entries added next are on the original side only: one
    // with another role and one deleted, neither of which may be listed.
    correction.ResetCorrectedPurchaser();
    AddThirdParty(*correction.GetCorrectedPurchaser(), "Faktor", 1, true);
    correction.GetCorrectedPurchaser()->GetThirdParties()->MarkDeletedOrRemove(
        &AddThirdParty(*correction.GetCorrectedPurchaser(), "Usunięty", TCrtInvoice::RoleAdditionalPurchaser, true));
    correction.CrtData<"adjust_recipient">().SetValue(true);

    Clientsales::TCIPurchaserWnd dialog;
    // The document has to be set before LoadFromDocument() reads it. The correction is declared
    // before the dialog and so outlives it.
    dialog.Document = &correction;
    dialog.LoadFromDocument();
    auto& rows = GuiTest::Child<QTreeWidget>(dialog, "ListView");
    ASSERT_EQ(rows.topLevelItemCount(), 2) << "additional purchasers only, none deleted";
    auto& edit = GuiTest::Child<QPushButton>(dialog, "BEdit");
    // Edits a row: Space on "corrected" when asked, then the name when the mark allows it.
    const auto editRow = [&](int row, bool toggle, bool marked, const QString& name) {
        rows.setCurrentItem(rows.topLevelItem(row));
        ASSERT_TRUE(edit.isEnabled());
        GuiTest::AnswerModals({[&](QWidget& options) {
            ASSERT_TRUE(GuiTest::ActivateWindow(options));
            auto& use = GuiTest::Child<QCheckBox>(options, "CBUse");
            auto& nameEdit = GuiTest::Child<QLineEdit>(options, "EName");
            // The role can't be changed here, as these rows are listed by it.
            EXPECT_FALSE(GuiTest::Child<QWidget>(options, "RoleFrame").isEnabled());
            if (toggle) {
                use.setFocus();
                QTest::keyClick(&use, Qt::Key_Space);
            }
            EXPECT_EQ(use.isChecked(), marked);
            // The name follows the mark: it can be typed only while the row is to be corrected.
            EXPECT_EQ(nameEdit.isEnabled(), marked);
            if (marked) {
                TypeInto(&nameEdit, name);
                EXPECT_TRUE(GuiTest::SaveScreenshots(options, QStringLiteral("CIPurchaserThirdPartyOptionsWnd")));
            }
            QTest::mouseClick(&GuiTest::Child<QPushButton>(options, "BOK"), Qt::LeftButton);
        }});
        QTest::mouseClick(&edit, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    Gxdataspace::TThirdPartiesList& originals = *correction.GetCorrectedPurchaser()->GetThirdParties();
    // Łukasz's counterpart is not in use: his mark is taken back at once.
    editRow(0, true, false, QString());
    // Closing the options with OK stored no mark either, so the refused mark reached neither the
    // box nor the document.
    EXPECT_FALSE(originals.GetItem(0)->Prop<"use">().GetValue());
    // Ewa's counterpart is in use: she keeps her mark and is renamed, then unmarked.
    editRow(1, false, true, QStringLiteral("Ewa (dawniej)"));
    EXPECT_EQ(rows.topLevelItem(1)->text(0), QStringLiteral("Ewa (dawniej)"));
    EXPECT_EQ(originals.GetItem(1)->GetParty()->Prop<"name">().GetValue(), "Ewa (dawniej)");
    // A mark may always be removed: Ewa's goes with one Space, though her counterpart is in use.
    editRow(1, true, false, QString());
    EXPECT_FALSE(originals.GetItem(1)->Prop<"use">().GetValue());
    dialog.adjustSize();
    EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("CIPurchaserWndAdditional")));
    rows.clearSelection();
    EXPECT_FALSE(edit.isEnabled()) << "Edit wants one row";

    // Cancel has to undo both edits of Ewa, the new name and the removed mark. The checks use the
    // reference taken before the edits, so the list must be restored in place and not replaced by
    // another.
    dialog.CancelChanges();
    EXPECT_EQ(originals.GetItem(0)->GetParty()->Prop<"name">().GetValue(), "Wspólnik Łukasz");
    EXPECT_EQ(originals.GetItem(1)->GetParty()->Prop<"name">().GetValue(), "Wspólniczka Ewa");
    EXPECT_TRUE(originals.GetItem(1)->Prop<"use">().GetValue());
}

// A row's two grid lines share one set of translations: typed from the after line, they must show
// up from the before line, be stored with the record, and appear in the print once the document's
// language is English.
TEST_F(CrtInvoiceWndOverKvserver, ARowsTranslationsAreTypedFromEitherLineStoredAndPrintedInEnglish)
{
    constexpr std::uint32_t English = 1;
    settings.SeqNoMode = 2;
    const QString printed = PrintIntoPdf();
    const std::uint32_t invoiceId = SaveTwoRateInvoice();
    TWindowHostEditor host(*window);
    Clientinvoicelists::TInvoicesListWnd& list = CorrectingList(host);
    // Alt+Enter in a line's name cell opens the item options, their translations button the row's
    // translations, where the answer runs; then the options close with OK.
    const auto inTranslations = [&](int line, const GuiTest::TModalAction& answer) {
        // The modals are nested: the options' answer queues the translations' answer just before
        // it presses the button that opens them.
        GuiTest::AnswerModals({[&](QWidget& options) {
            ASSERT_TRUE(GuiTest::ActivateWindow(options));
            auto& translations = GuiTest::Child<QToolButton>(options, "SBTranslatedValues");
            ASSERT_TRUE(translations.isEnabled());
            GuiTest::AnswerModals({answer});
            translations.setFocus();
            QTest::keyClick(&translations, Qt::Key_Space);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            QTest::mouseClick(dynamic_cast<Clientdocuments::TExtendedItemOptionsWnd&>(options).BOK, Qt::LeftButton);
        }});
        List().Items().Select(List().Items().GetItems(line), Grid().Rules().Columns().IndexOf(TGridColumn::Name));
        List().setFocus();
        QTest::keyClick(&List(), Qt::Key_Return, Qt::AltModifier);
        // Polls until the options have been answered, so they may also open a little after the key
        // press is handled.
        QTRY_VERIFY(GuiTest::AllModalsAnswered());
        // The closed dialogs leave the correction window without the activation that the next key
        // presses need.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    };
    // The same way of typing as TypeIntoCell(), for a list in another window. The editor is taken
    // as the dialog's own focus widget and checked to be a line edit before anything is sent to
    // it.
    const auto typeCell = [](QWidget& dialog, Listcontrols::TSmartListView& view, int row, int column,
                             const QString& text) {
        view.Items().Select(view.Items().GetItems(row), column);
        view.setFocus();
        GuiTest::TypeText(&view, text.left(1));
        ASSERT_TRUE(view.Editing());
        auto* editor = qobject_cast<QLineEdit*>(dialog.focusWidget());
        ASSERT_NE(editor, nullptr);
        GuiTest::TypeText(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    };
    // Found on the first visit and used again on the second, so the second relies on the first
    // having passed.
    int englishRow = -1;
    QStringList captions;
    QList<Qt::Alignment> alignments;
    QString shownFromBefore;
    host.drive = [&] {
        // From the flour's after line: the English name and unit after are typed.
        ASSERT_NO_FATAL_FAILURE(inTranslations(3, [&](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            auto& frame = GuiTest::Child<Clientdictionaries::TTranslatedValuesFrame>(dialog, "TranslatedValuesFrame");
            Listcontrols::TSmartListView& view = frame.ListView();
            // Starts from 1 because column 0 holds the language, which the search below compares
            // with English.
            for (int i = 1; i < view.Columns().Count(); ++i) {
                captions << view.Columns().GetColumns(i).Caption();
                alignments << (view.Columns().GetColumns(i).Alignment() & Qt::AlignHorizontal_Mask);
            }
            for (int i = 0; i < frame.GetItemCount(); ++i)
                if (view.Items().GetItems(i).GetValues(0).toString() ==
                    QString::fromStdString(Velmocommons::LanguageCodeToStringEx(English)))
                    englishRow = i;
            ASSERT_GE(englishRow, 0);
            ASSERT_NO_FATAL_FAILURE(typeCell(dialog, view, englishRow, 1, QStringLiteral("Rye flour")));
            // Column 4 is the unit after the correction, as the captions below show: 1 the item, 2
            // the reason, 3 the unit before, 4 the unit after. The unit before is left empty on
            // purpose for the later checks.
            ASSERT_NO_FATAL_FAILURE(typeCell(dialog, view, englishRow, 4, QStringLiteral("kgs")));
            EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("CrtTranslatedValuesWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(dialog, "BOK"), Qt::LeftButton);
        }));
        // From its before line: the same translations; Cancel with nothing typed asks nothing.
        ASSERT_NO_FATAL_FAILURE(inTranslations(2, [&](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            auto& frame = GuiTest::Child<Clientdictionaries::TTranslatedValuesFrame>(dialog, "TranslatedValuesFrame");
            shownFromBefore = frame.ListView().Items().GetItems(englishRow).GetValues(1).toString();
            // Nothing was typed on this visit, so Esc closes the dialog without a question that
            // would need an answer.
            QTest::keyClick(&frame.ListView(), Qt::Key_Escape);
        }));
        // The language is set straight in the document, before the print saves it and chooses the
        // translated texts.
        Shown().Header<"language">().SetValue(English);
        TypeInto(&Part<QLineEdit>("EReason"), QStringLiteral("Zwrot mąki"));
        TypeIntoCell(3, TGridColumn::Quantity, QStringLiteral("1"));
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        EXPECT_TRUE(window->Printed());
        QTest::keyClick(&Part<QLineEdit>("EReason"), Qt::Key_Escape);
    };
    list.Frame().SelectByKey(invoiceId);
    list.ACorrect->trigger();
    ASSERT_GT(made, 0u);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Towar"), QStringLiteral("Przyczyna"), QStringLiteral("J.m. przed"),
                                     QStringLiteral("J.m. po")}));
    EXPECT_EQ(alignments, (QList<Qt::Alignment>{Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter}));
    EXPECT_EQ(shownFromBefore, QStringLiteral("Rye flour"));

    TCrtInvoice stored;
    stored.SetId(made);
    ConnectionTest::Seed().Load(stored);
    ASSERT_EQ(stored.GetRecords()->GetItemCount(), 2);
    const Gxdataspace::TTranslatedValuesList& values = *stored.GetRecords()->GetCrtRecord(1)->GetTranslatedValues();
    // Translations are kept by key and language: the name under its column's id, the two units
    // under keys of their own, so one row can have a different unit before and after.
    const Gxdataspace::TTranslatedValue* name = values.FindValue(Gxdataspace::TCrtInvoiceRecord::ColumnId<"name">(), English);
    const Gxdataspace::TTranslatedValue* after = values.FindValue(Gxdataspace::TCrtInvoiceRecord::AfterUnitKey, English);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(name->GetValue(), "Rye flour");
    EXPECT_EQ(after->GetValue(), "kgs");
    EXPECT_EQ(values.FindValue(Gxdataspace::TCrtInvoiceRecord::BeforeUnitKey, English), nullptr) << "left empty";
    // The screws were never opened, so they must have no English name.
    EXPECT_EQ(stored.GetRecords()->GetCrtRecord(0)->GetTranslatedValues()->FindValue(
                  Gxdataspace::TCrtInvoiceRecord::ColumnId<"name">(), English),
              nullptr);

    const QString flat = PrintedText(printed);
    ASSERT_FALSE(flat.isEmpty());
    EXPECT_TRUE(flat.contains(QStringLiteral("Rye flour"))) << flat.toStdString();
    // The unit followed by the quantity identifies the line: "kgs 1" is the after side, while "kg
    // 2" below is the before side, printed in the original unit as it has no translation.
    EXPECT_TRUE(flat.contains(QStringLiteral(" kgs 1 "))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral(" kg 2 "))) << "the before unit untranslated\n" << flat.toStdString();
    // The search is case-sensitive, so the reason "Zwrot mąki" doesn't match. Only the
    // untranslated item name would.
    EXPECT_FALSE(flat.contains(QStringLiteral("Mąka"))) << flat.toStdString();
}

} // namespace
