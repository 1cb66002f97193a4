// The saved accounting notes' list over a real kvserver on 127.0.0.1 in the multi-window view: the
// notes of this month with the payment columns, "-" in those of a note keeping no payments and
// "n/a" for no due date, an overdue note drawn in red; "make fully paid" over three notes is one
// request with the kind once per id and leaves nothing to pay; the copies of three selected notes,
// one without its recipient's address (the server stores no note without its number), print two
// and warn once; the print window's Cancel prints nothing, its range and headers chosen with keys
// print all shown notes as originals, and it keeps the headers for the next run; "View..." turns
// the payment columns off, asks again and stores the settings; the advanced view's side panel
// chooses the period, the recent month first; the selected notes' debits are summed under the list
// while they share one currency. The list and the print window drawn at 100 % and 200 %.
#include "client/accountingdocs/accountingnotes/AccountingNotesListWnd.h"
#include "client/accountingdocs/accountingnotes/PrintAccountingNotesWnd.h"

#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/render/printing/Printing.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/NotesListOverKvserver.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Clientaccountingdocs::TAccountingNotesListWnd;
using Gxdataspace::TAccountingNote;
using Velmocommons::Currency;

// Column ids by which the list is asked for cells. The first two and the recipient's name are
// keyed by a data class and its field, the amounts by a computed field's name. An id says nothing
// about position: the tests pass it to helpers or to ColumnOfId, which gives a negative index
// while the column is not shown.
constexpr std::uint32_t NoteNumberColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
constexpr std::uint32_t NoteDueDateColumn = Fieldnames::ColumnId<Gxdataspace::TPaymentTerms, "date">();
constexpr std::uint32_t NotePaidColumn = Fieldnames::ComputedFieldId<"accountingnote_paid_amount">();
constexpr std::uint32_t NoteRemainingColumn =
    Fieldnames::ComputedFieldId<"accountingnote_remaining_amount">();
constexpr std::uint32_t DebitedColumn = Fieldnames::ComputedFieldId<"accountingnote_debited">();
constexpr std::uint32_t RecipientNameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();

class AccountingNotesListWndOverKvserver : public ClientTest::TNotesListOverKvserver<TAccountingNotesListWnd>
{
protected:
    // ASSERT_NO_FATAL_FAILURE leaves this method when the base set-up fails, so the settings are
    // touched only after it succeeded. They have to be in place before a test calls OpenList,
    // since the list's columns follow them.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TNotesListOverKvserver::SetUp());
        // The "View..." test relies on this start value: it expects the box to be checked and the
        // remaining amount's column to be present before it turns them off.
        settings.ShowPaymentTerms = true;
        settings.HilightOverduePayments = true;
        settings.PaymentOverdue = 5;
    }

    // A note issued today for the recipient, debiting the amount, due dueIn days from today (none
    // when dueIn is unset), keeping its payments or not.
    std::uint32_t SaveNote(const std::string& number, const std::string& recipient, double debit,
                           std::optional<int> dueIn, bool keepsPayments, bool withAddress = true,
                           int issuedDaysAgo = 0, std::uint32_t currency = 1)
    {
        // The note is built in memory and sent in one Save at the end. The id that Save returns is
        // the handle by which a test can load the stored note again.
        TAccountingNote note;
        note.Header<"serial_no">().SetValue(number);
        // Issued today by default, so that the note falls in the recent month with which the list
        // opens, whatever the day. A larger issuedDaysAgo moves it out of that period.
        note.Header<"date_of_issue">().SetValue(today - issuedDaysAgo);
        note.Header<"base_currency">().SetValue(currency);
        note.GetIssuer()->Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
        note.GetIssuer()->Prop<"address">().SetValue("ul. Długa 1, 00-001 Warszawa");
        note.GetIssuer()->Prop<"nip">().SetValue("1234563218");
        note.GetRecipient()->Prop<"name">().SetValue(recipient);
        // An empty address is the one gap a test makes on purpose: the note is still stored and
        // listed, but printing leaves it out.
        note.GetRecipient()->Prop<"address">().SetValue(withAddress ? "ul. Łąkowa 5, 90-001 Łódź" : "");
        note.GetRecipient()->Prop<"country">().SetValue(1u);
        // Mode and date must agree. With dueIn = -10 the mode is a transfer and the date is today
        // - 10; with dueIn unset the mode is none and the date 0.0, which the list shows as "nd.".
        Gxdataspace::TPaymentTerms& terms = *note.GetPaymentTerms();
        terms.Prop<"mode">().SetValue(dueIn ? Gxdataspace::PaymentFormTransfer
                                            : Gxdataspace::PaymentFormNone);
        terms.Prop<"timing">().SetValue(0u);
        terms.Prop<"date">().SetValue(dueIn ? today + *dueIn : 0.0);
        // This flag decides between amounts and "-" in the payment columns, independently of
        // whether a due date is set.
        note.GetAccountingNoteData()->Prop<"store_payment_information">().SetValue(keepsPayments);
        Gxdataspace::TAccountingNoteRecord* row = note.GetRecords()->AddNew();
        row->SetInserted(true);
        row->Prop<"title">().SetValue("Refaktura – czynsz");
        // One row carries the whole debit, so the note's total equals the argument: 300.5 becomes
        // 300,50 in the list.
        row->Prop<"debit">().SetValue(Currency::FromDouble(debit));
        return ConnectionTest::Seed().Save(note);
    }
};

TEST_F(AccountingNotesListWndOverKvserver, PaymentCellsShowDashesAndNotApplicableAndOverdueNotesAreRed)
{
    // The three notes differ in due date and in keeping payments but are all issued today, so the
    // period filter hides none of them.
    SaveNote("NK/1/2026", "Hurtownia „Żółw”", 100, -10, true);
    SaveNote("NK/2/2026", "Kawiarnia Łąka", 200, std::nullopt, false);
    SaveNote("NK/3/2026", "Piekarnia Źródło", 300, 10, true);
    TAccountingNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    // Rows are found by number because the tests do not depend on the order in which the list
    // sorts the notes.
    const int overdue = RowOf(list, QStringLiteral("NK/1/2026"));
    const int keepsNone = RowOf(list, QStringLiteral("NK/2/2026"));
    const int dueLater = RowOf(list, QStringLiteral("NK/3/2026"));
    EXPECT_EQ(Shown(list, keepsNone, NotePaidColumn), QStringLiteral("-"));
    EXPECT_EQ(Shown(list, keepsNone, NoteRemainingColumn), QStringLiteral("-"));
    EXPECT_EQ(Shown(list, keepsNone, NoteDueDateColumn), QStringLiteral("nd."));
    // Only the contrast with the dash matters here: a note that keeps payments shows something
    // other than "-", even before any payment is made.
    EXPECT_NE(Shown(list, dueLater, NoteRemainingColumn), QStringLiteral("-"));
    // Selected rows are drawn in other colours, which would disturb the count of red pixels. The
    // selection goes first, and the pending events are processed so that the list is up to date
    // before it is drawn.
    list.Frame().SelectNone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("AccountingNotesListWnd")));
    // Red text only in the overdue row.
    EXPECT_GT(RedPixels(list, overdue), 20);
    EXPECT_EQ(RedPixels(list, dueLater), 0);
    EXPECT_EQ(RedPixels(list, keepsNone), 0);
}

TEST_F(AccountingNotesListWndOverKvserver, MakingThreeNotesFullyPaidIsOneRequestAndLeavesNothingToPay)
{
    // The first note keeps no payments, the other two do. The command therefore has to switch the
    // first one's flag on as well as settle the amounts, which the loop below checks for each id.
    const std::uint32_t ids[] = {SaveNote("NK/4/2026", "Hurtownia „Żółw”", 100, 7, false),
                                 SaveNote("NK/5/2026", "Kawiarnia Łąka", 200, 7, true),
                                 SaveNote("NK/6/2026", "Piekarnia Źródło", 300, 7, true)};
    TAccountingNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    std::vector<Datacore::TRequest> paid;
    // The helper runs the command, fills paid with the requests it caused and returns the text of
    // the question, so an empty string would mean that the user was not asked.
    const QString question = MakeAllFullyPaid(list, paid);
    EXPECT_FALSE(question.isEmpty());
    // Fatal, because the checks below read paid[0].
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(paid[0], "action"),
              std::to_string(Protocol::ActionExtended));
    // The kind is repeated to match the list of ids, one entry for each: three notes give three
    // entries, and a single "17" would fail here.
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(paid[0], "documenttype"), "17;17;17");
    for (const std::uint32_t id : ids) {
        // A new object is loaded from the server for each id, so the checks see what was stored
        // and not what the list happens to display.
        TAccountingNote stored;
        stored.SetId(id);
        ConnectionTest::Seed().Load(stored);
        EXPECT_TRUE(stored.GetAccountingNoteData()->Prop<"store_payment_information">().GetValue()) << id;
        // A default Currency is zero, so this holds only when the payments cover the whole debit
        // of 100, 200 or 300.
        EXPECT_EQ(stored.GetPayments()->GetAmountDue(), Currency()) << id;
    }
    // Any row would do, as all three notes are settled. "0,00" also tells a paid note from one
    // that keeps no payments, which would show "-".
    EXPECT_EQ(Shown(list, 0, NoteRemainingColumn), QStringLiteral("0,00")) << "the list was refreshed";
}

TEST_F(AccountingNotesListWndOverKvserver, CopiesOfThreeNotesOneWithoutRecipientAddressPrintTwoAndWarnOnce)
{
    SaveNote("NK/7/2026", "Hurtownia „Żółw”", 100, 7, true);
    // The last argument leaves the recipient's address empty. The note stands between two complete
    // ones, so the run has to go on after skipping it.
    SaveNote("NK/8/2026", "Kawiarnia Łąka", 200, 7, true, false);
    SaveNote("NK/9/2026", "Piekarnia Źródło", 300, 7, true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("noty.pdf"));
    GuiTest::TQuietProgress progress;
    // Only a pointer to this local object is handed over, so it has to be replaced by null before
    // the object goes out of scope.
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    TAccountingNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    list.Frame().SelectAll();
    // The documents' progress window may come first; the warning follows the run.
    QString warning;
    int warnings = 0;
    // The answers are queued before the call, because a modal window runs its own event loop and
    // PrintDocuments does not return until it is closed.
    GuiTest::AnswerModals({GuiTest::CountWarning(warnings, warning)});
    // The two numbers are unrelated: the argument asks for copies, the result counts the printed
    // notes, here three selected less the one without an address.
    EXPECT_EQ(list.PrintDocuments(2), 2);
    Docoutput::SetJobProgress(nullptr);
    EXPECT_EQ(warnings, 1);
    // The expected text comes from the same dictionary as the window's, so rewording the
    // translation does not break the test.
    EXPECT_EQ(warning, QString::fromStdString(
                           Velmocommons::GTL_LngStr("ACCOUNTINGNOTESLISTWND", "CantPrintIncomplete")));
    // The PDF's text is read back to prove which header was really printed. The optional is empty
    // when no text could be obtained, hence the fatal check before it is used.
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("kopia")));
    EXPECT_FALSE(text->contains(QStringLiteral("oryginał"))) << "copies only";
}

TEST_F(AccountingNotesListWndOverKvserver, ThePrintWindowsCancelPrintsNothingAndItsChoicePrintsAndStays)
{
    SaveNote("NK/10/2026", "Hurtownia „Żółw”", 100, 7, true);
    SaveNote("NK/11/2026", "Piekarnia Źródło", 300, 7, true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("noty.pdf"));
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    TAccountingNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 2);
    // The command is run through its action, found by object name, so its enabled state and
    // caption are checked together with what it does.
    QAction& command = *list.findChild<QAction*>(QStringLiteral("AAdvancedPrintDocs"));
    ASSERT_TRUE(command.isEnabled());
    EXPECT_EQ(GuiTest::WithoutMnemonic(command.text()), QStringLiteral("Drukuj dokumenty..."));

    GuiTest::AnswerModals({[](QWidget& modal) {
        EXPECT_EQ(modal.windowTitle(), QStringLiteral("Drukowanie not księgowych"));
        EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBSelected").isChecked()) << "offered first";
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("PrintAccountingNotesWnd")));
        // Key events depend on the focus, so the window is made active before the key is sent.
        GuiTest::ActivateWindow(modal);
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    command.trigger();
    // The expectations above sit in the callback and would be skipped silently if the window had
    // never opened. This check proves that the queued answer was used.
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The folder is new and empty, so the mere existence of the file would show that something was
    // printed.
    EXPECT_FALSE(QFile::exists(printed)) << "Cancel prints nothing";

    // All shown notes, originals only: the range and the headers chosen with keys.
    GuiTest::AnswerModals({[](QWidget& modal) {
        GuiTest::ActivateWindow(modal);
        auto& all = GuiTest::Child<QRadioButton>(modal, "RBAll");
        all.setFocus();
        // Space checks the focused radio button, which takes the choice away from the selected
        // notes offered first.
        QTest::keyClick(&all, Qt::Key_Space);
        auto& headers = GuiTest::Child<QComboBox>(modal, "CBAccountingNoteHeaders");
        headers.setFocus();
        // Home picks the first entry of the list of headers. It is the one for originals, and
        // GetHeaders reports it as 1 further down.
        QTest::keyClick(&headers, Qt::Key_Home);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BPrint"), Qt::LeftButton);
    }});
    // Called directly this time instead of through the action, because the number of printed notes
    // is its return value.
    EXPECT_EQ(list.AdvancedPrintDocuments(), 2) << "nothing selected, all shown";
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    Docoutput::SetJobProgress(nullptr);
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("oryginał")));
    EXPECT_FALSE(text->contains(QStringLiteral("kopia"))) << "originals only";

    // The next showing keeps the choice.
    int headers = 0;
    bool selectedOnly = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // Read while the window is open again, before Escape closes it, so these are the values it
        // offers and not those left from the last run.
        headers = list.PrintWindow().GetHeaders();
        selectedOnly = list.PrintWindow().GetSelectedOnly();
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    command.trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(headers, 1);
    EXPECT_FALSE(selectedOnly);
}

TEST_F(AccountingNotesListWndOverKvserver, ViewTurnsThePaymentColumnsOffAsksAgainAndStoresTheSettings)
{
    SaveNote("NK/12/2026", "Hurtownia „Żółw”", 100, 7, true);
    TAccountingNotesListWnd& list = OpenList();
    int stored = 0;
    // Replaces the saving of the settings with a counter. The expression is true from the first
    // call on, so the list is told that saving succeeded, and the count shows how often it asked.
    list.SaveCustomSettings = [&stored](std::string&) { return ++stored > 0; };
    ASSERT_GE(list.Frame().Model().ColumnOfId(NoteRemainingColumn), 0)
        << "shown with the payment information";
    auto& view = GuiTest::Child<QPushButton>(list, "BView");
    EXPECT_EQ(GuiTest::WithoutMnemonic(view.text()), QStringLiteral("Widok..."));

    // Both start as true, the value that fails below, so the check for disabled boxes cannot pass
    // without the window having been opened.
    bool orderTermsOffered = true, accountingOffered = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        GuiTest::ActivateWindow(modal);
        orderTermsOffered = GuiTest::Child<QCheckBox>(modal, "CBShowOrderTerms").isEnabled();
        accountingOffered = GuiTest::Child<QCheckBox>(modal, "CBShowAccountingInformation").isEnabled();
        auto& terms = GuiTest::Child<QCheckBox>(modal, "CBShowPaymentTerms");
        ASSERT_TRUE(terms.isChecked());
        terms.setFocus();
        // Space toggles the box, so it turns the columns off only because the box was found
        // checked just above.
        QTest::keyClick(&terms, Qt::Key_Space);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
    }});
    QTest::mouseClick(&view, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(orderTermsOffered || accountingOffered) << "notes have neither";
    EXPECT_FALSE(settings.ShowPaymentTerms);
    // A negative index means that the column is gone from the model altogether, not merely hidden
    // in the view.
    EXPECT_LT(list.Frame().Model().ColumnOfId(NoteRemainingColumn), 0) << "asked again without them";
    EXPECT_EQ(list.Frame().GetRecordCount(), 1);
    EXPECT_EQ(stored, 1);

    // Cancel changes nothing and stores nothing.
    GuiTest::AnswerModals({[](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    QTest::mouseClick(&view, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(settings.ShowPaymentTerms);
    EXPECT_EQ(stored, 1);
}

TEST_F(AccountingNotesListWndOverKvserver, TheAdvancedViewsSidePanelChoosesThePeriodFromTheRecentMonth)
{
    SaveNote("NK/20/2026", "Hurtownia „Żółw”", 100, 7, true);
    // 400 days is more than a leap year and a month together (366 + 31 = 397), so this note can
    // fall neither in the current month nor in the same month a year ago, whatever day the test
    // runs on.
    SaveNote("NK/1/2025", "Piekarnia Źródło", 300, 7, true, true, 400);
    TAccountingNotesListWnd& list = OpenList();
    EXPECT_TRUE(GuiTest::Child<QWidget>(list, "AdvancedFiltersPanel").isVisible());
    EXPECT_FALSE(GuiTest::Child<QWidget>(list, "PeriodFilter").isVisible())
        << "the bar's period is the simple view's";
    EXPECT_EQ(list.Frame().GetRecordCount(), 1) << "this month's note";
    EXPECT_EQ(Shown(list, 0, NoteNumberColumn), QStringLiteral("NK/20/2026"));
    // The other columns filter in their headers.
    EXPECT_TRUE(list.Filters().IsColumnFilterable(NoteNumberColumn));
    // Of the columns checked here, only the number can be filtered in its header; the recipient's
    // name and the two computed amounts cannot.
    for (const std::uint32_t held : {RecipientNameColumn, DebitedColumn, NoteRemainingColumn})
        EXPECT_FALSE(list.Filters().IsColumnFilterable(held)) << held;

    // "All" is the tree's first node.
    QTreeWidget& tree = *list.AdvancedPeriodFilter().Tree();
    tree.setFocus();
    // Moving to the node is enough: no button follows, and the next line already expects the older
    // note to have joined the recent one.
    QTest::keyClick(&tree, Qt::Key_Home);
    EXPECT_EQ(list.Frame().GetRecordCount(), 2);
    EXPECT_GE(RowOf(list, QStringLiteral("NK/1/2025")), 0);
}

TEST_F(AccountingNotesListWndOverKvserver, TheSelectedNotesDebitsAreSummedWhileTheyShareOneCurrency)
{
    // The cache is filled again from the running server before it is searched, so the ids found
    // below are the ones that server uses.
    Gxdataspace::ReloadCurrencies();
    // Zero stands for "not found". The euro is looked up by its ISO code because its id belongs to
    // the server's dictionary and is not fixed here.
    std::uint32_t euro = 0;
    const Gxdataspace::TCurrenciesList& currencies = Gxdataspace::Currencies();
    for (int index = 0; index < currencies.GetItemCount(); ++index)
        if (currencies.GetItem(index)->Prop<"iso">().GetValue() == "EUR")
            euro = currencies.GetItem(index)->GetId();
    ASSERT_NE(euro, 0u) << "the server's dictionary holds the euro";
    SaveNote("NK/30/2026", "Hurtownia „Żółw”", 100, 7, true);
    SaveNote("NK/31/2026", "Kawiarnia Łąka", 300.5, 7, true);
    // The only note in another currency; the other two take SaveNote's default, currency 1.
    SaveNote("NK/32/2026", "Piekarnia Źródło", 50, 7, true, true, 0, euro);
    TAccountingNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    QTableView& rows = list.Frame().List();
    // Replaces the selection by the notes with these numbers. Clearing first keeps one call's rows
    // out of the next sum, and the Rows flag widens the single cell given for each note to its
    // whole row.
    const auto select = [&](std::initializer_list<const char*> numbers) {
        rows.clearSelection();
        for (const char* number : numbers)
            rows.selectionModel()->select(rows.model()->index(RowOf(list, QString::fromUtf8(number)), 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    select({"NK/30/2026", "NK/31/2026"});
    // 100 + 300.5 = 400.5, shown with two decimals and a comma.
    EXPECT_EQ(list.Frame().Sums().CellText(DebitedColumn), QStringLiteral("400,50"));
    // Now 100 in one currency and 50 in another. Adding them blindly would give 150,00, so the
    // cell falls back to a dash.
    select({"NK/30/2026", "NK/32/2026"});
    EXPECT_EQ(list.Frame().Sums().CellText(DebitedColumn), QStringLiteral("-"))
        << "złoty and euro make no sum";
}

} // namespace
