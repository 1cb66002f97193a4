// The saved interest notes' list over a real kvserver on 127.0.0.1 in the multi-window view: the
// notes of this month with the payment columns, "-" in those of a note keeping no payments and
// "n/a" for no due date; a note due 10 days ago is red when 10 days overdue are highlighted, not
// with 11; "make fully paid" over three notes is one request with the kind once per id and leaves
// nothing to pay; a clone is selected in the refreshed list; three selected notes, one without its
// recipient's address, print two and warn once, and through the print-range window all shown
// print. "View..." without the payment information asks with "0" for them and six widths (three
// more with the history) and stores the settings; the advanced view's period is the side panel's
// tree; the simple view shows the side panel's strip beside the filters, the list and the search.
// The list drawn at 100 % and 200 %.
#include "client/accountingdocs/interestnotes/InterestNotesListWnd.h"

#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/framework/printranges/windows/PrintRangeWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/panels/ListSidePanel.h"
#include "client/framework/windows/WindowManager.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"
#include "client/render/printing/Printing.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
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
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using Clientaccountingdocs::TInterestNotesListWnd;
using Gxdataspace::TInterestNote;
using Velmocommons::Currency;

// Fills the server with notes, opens the list window on them and checks its cells, its requests
// and its printouts. The notes are saved through the seed store before OpenList, so the list's
// first query already finds them. Rows are then looked up by the note's number and cells by the
// column ids below, which keeps most checks independent of the order of rows and columns. The
// requests kept by the server's recorder show what the list asked for, and notes loaded afresh
// show what was really stored.
constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
constexpr std::uint32_t DueDateColumn = Fieldnames::ColumnId<Gxdataspace::TPaymentTerms, "date">();
// The paid and remaining amounts are computed from a note's payments, so their ids come from a
// name of their own and not from a property of a data class like the two above.
constexpr std::uint32_t PaidColumn = Fieldnames::ComputedFieldId<"interestnote_paid_amount">();
constexpr std::uint32_t RemainingColumn = Fieldnames::ComputedFieldId<"interestnote_remaining_amount">();

class InterestNotesListWndOverKvserver : public ClientTest::TNotesListOverKvserver<TInterestNotesListWnd>
{
protected:
    // The list needs these settings before it is opened: the first decides whether the payment
    // columns are asked for at all, the other two whether and from how many days overdue a note is
    // drawn in red. Tests that need other values change them later.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TNotesListOverKvserver::SetUp());
        settings.ShowPaymentTerms = true;
        settings.HilightOverduePayments = true;
        settings.PaymentOverdue = 10;
    }

    // A note issued today for the recipient of 120,00 interest (36500,00 at 12 % for 10 days),
    // due dueIn days from today (none when dueIn is unset), keeping its payments or not.
    std::uint32_t SaveNote(const std::string& number, const std::string& recipient, std::optional<int> dueIn,
                           bool keepsPayments, bool withAddress = true, int issuedDaysAgo = 0)
    {
        TInterestNote note;
        note.Header<"serial_no">().SetValue(number);
        // Dates are counted in days, so subtracting 400 gives a note from more than a year ago.
        // With the default of 0 the note belongs to the current month, which the list shows at
        // first.
        note.Header<"date_of_issue">().SetValue(today - issuedDaysAgo);
        note.Header<"base_currency">().SetValue(1u);
        note.GetIssuer()->Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
        note.GetIssuer()->Prop<"address">().SetValue("ul. Długa 1, 00-001 Warszawa");
        note.GetIssuer()->Prop<"nip">().SetValue("1234563218");
        note.GetRecipient()->Prop<"name">().SetValue(recipient);
        // An empty address makes the recipient incomplete. Such a note can still be saved and
        // listed, but printing leaves it out with a warning.
        note.GetRecipient()->Prop<"address">().SetValue(withAddress ? "ul. Łąkowa 5, 90-001 Łódź" : "");
        note.GetRecipient()->Prop<"country">().SetValue(1u);
        Gxdataspace::TPaymentTerms& terms = *note.GetPaymentTerms();
        // Without dueIn the note has no payment form, and the date below is 0, which the list
        // shows as "nd.". The optional is read just in the branch where it holds a value. A
        // negative dueIn gives a due date in the past: -10 is ten days ago.
        terms.Prop<"mode">().SetValue(dueIn ? Gxdataspace::PaymentFormTransfer
                                            : Gxdataspace::PaymentFormNone);
        terms.Prop<"timing">().SetValue(0u);
        terms.Prop<"date">().SetValue(dueIn ? today + *dueIn : 0.0);
        note.GetInterestNoteData()->Prop<"store_payment_information">().SetValue(keepsPayments);
        note.GetVindicationData()->Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeDocumentRate);
        note.GetVindicationData()->Prop<"interest_rate">().SetValue(0.12);
        Gxdataspace::TInterestNoteRecord& record = *note.GetRecords()->AddNew();
        record.SetInserted(true);
        record.Prop<"document_seq_no">().SetValue("FV/" + number);
        record.Prop<"amount">().SetValue(Currency::FromDouble(36500));
        // Due 20 days ago and paid 10 days ago, so the record is 10 days late whatever day the
        // test runs on. At the note's own rate that is 36500,00 × 0,12 × 10 / 365 = 120,00.
        record.Prop<"payment_maturity">().SetValue(today - 20);
        record.Prop<"payment_date">().SetValue(today - 10);
        return ConnectionTest::Seed().Save(note);
    }

    // The fields of the last query the list sent.
    std::string LastQueryField(std::string_view name) const
    {
        // Searches from the newest request backwards and stops at the first query, so requests of
        // other kinds sent after it do not get in the way.
        for (auto request = server.recorder.requests.rbegin(); request != server.recorder.requests.rend(); ++request)
            if (ClientTest::TLoggedInKvServer::Field(*request, "action") == std::to_string(Protocol::ActionSelectQuery))
                return ClientTest::TLoggedInKvServer::Field(*request, name);
        // A function that returns a value cannot use ASSERT. This marks the test as failed and
        // goes on with an empty text, which then fails the caller's comparison too.
        ADD_FAILURE() << "no query sent";
        return {};
    }

};

TEST_F(InterestNotesListWndOverKvserver, PaymentCellsShowDashesAndNotApplicableAndANoteOverdueByTheDaysIsRed)
{
    // Three cases for the payment cells: ten days overdue with payments kept, no due date and no
    // payments kept, and due in ten days. Just the first may be drawn in red.
    SaveNote("NO/1/2026", "Hurtownia „Żółw”", -10, true);
    SaveNote("NO/2/2026", "Kawiarnia Łąka", std::nullopt, false);
    SaveNote("NO/3/2026", "Piekarnia Źródło", 10, true);
    TInterestNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    // The row is looked up by the note's number because the order in which the list shows the
    // notes is not what this test is about.
    const int overdue = RowOf(list, QStringLiteral("NO/1/2026"));
    const int keepsNone = RowOf(list, QStringLiteral("NO/2/2026"));
    const int dueLater = RowOf(list, QStringLiteral("NO/3/2026"));
    EXPECT_EQ(Shown(list, keepsNone, PaidColumn), QStringLiteral("-"));
    EXPECT_EQ(Shown(list, keepsNone, RemainingColumn), QStringLiteral("-"));
    EXPECT_EQ(Shown(list, keepsNone, DueDateColumn), QStringLiteral("nd."));
    EXPECT_EQ(Shown(list, overdue, RemainingColumn), QStringLiteral("120,00"));
    // Nothing may stay selected, since the colours of a selected row would mix into the pixels
    // counted below. The events are then processed so that the list is painted anew before it is
    // captured.
    list.Frame().SelectNone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("InterestNotesListWnd")));
    // A lower bound and not an exact count, because the number of red pixels depends on the font
    // and the drawing. The other rows must have none at all.
    EXPECT_GT(RedPixels(list, overdue), 20);
    EXPECT_EQ(RedPixels(list, dueLater), 0);
    EXPECT_EQ(RedPixels(list, keepsNone), 0);
    // 10 days late is not 11.
    settings.PaymentOverdue = 11;
    // Changing the setting repaints nothing by itself. update() merely schedules a paint, and
    // processing the events carries it out. The limit is inclusive: 10 days overdue is red at 10
    // and no longer at 11, with no new query needed.
    list.Frame().List().viewport()->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(RedPixels(list, overdue), 0);
}

TEST_F(InterestNotesListWndOverKvserver, MakingThreeNotesFullyPaidIsOneRequestAndLeavesNothingToPay)
{
    // The first note keeps no payments. Making it fully paid must therefore also switch the
    // keeping on, which the loop below checks, or its payment would have nowhere to belong.
    const std::uint32_t ids[] = {SaveNote("NO/4/2026", "Hurtownia „Żółw”", 7, false),
                                 SaveNote("NO/5/2026", "Kawiarnia Łąka", 7, true),
                                 SaveNote("NO/6/2026", "Piekarnia Źródło", 7, true)};
    TInterestNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    std::vector<Datacore::TRequest> paid;
    const QString question = MakeAllFullyPaid(list, paid);
    EXPECT_EQ(question, QStringLiteral("Oznaczyć zaznaczone dokumenty jako w pełni zapłacone?"));
    // Fatal, as the first element is read next. One request for three notes also means that the
    // list does not send them one by one.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(paid[0], "action"),
              std::to_string(Protocol::ActionExtended));
    // The ids and the kinds are matched by position, so the kind is repeated for each of the three
    // ids even though it is the same.
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(paid[0], "documenttype"), "16;16;16");
    for (const std::uint32_t id : ids) {
        // Loaded from the server and not read from the list, so the check covers what was stored.
        // An amount due equal to an empty Currency means that the full 120,00 is covered.
        TInterestNote stored;
        stored.SetId(id);
        ConnectionTest::Seed().Load(stored);
        EXPECT_TRUE(stored.GetInterestNoteData()->Prop<"store_payment_information">().GetValue()) << id;
        EXPECT_EQ(stored.GetPayments()->GetAmountDue(), Currency()) << id;
    }
    // Before the action this cell held "120,00" or "-", depending on the note in the first row, so
    // "0,00" can appear just after the list has asked the server again.
    EXPECT_EQ(Shown(list, 0, RemainingColumn), QStringLiteral("0,00")) << "the list was refreshed";
}

TEST_F(InterestNotesListWndOverKvserver, AClonedNoteIsSelectedInTheRefreshedList)
{
    const std::uint32_t source = SaveNote("NO/7/2026", "Hurtownia „Żółw”", 7, true);
    TInterestNotesListWnd& list = OpenList();
    // Takes the place of the note window: it saves the cloned note under the given number without
    // showing anything, so the test needs no typing.
    ClientTest::TSavingEditor<TInterestNote> editor("NO/KLON/2026");
    std::uint32_t cloned = 0;
    // The list leaves the cloning to this function and uses the id it returns to select the new
    // row. The id is also kept in a local, to compare it with the selection afterwards.
    list.CloneNote = [&](std::uint32_t id) {
        const Clientcommons::TFactoryContext context{settings,
                                                     editor,
                                                     ConnectionTest::Seed().Store(),
                                                     Clientcommons::CompanyCountryRule(),
                                                     &Gxdataspace::Currencies(),
                                                     0};
        cloned = Clientcommons::CloneInterestNote(id, context);
        return cloned;
    };
    // Called after the function has been set, so that the actions are brought up to date with it
    // before the test relies on their state.
    list.UpdateActions();
    ASSERT_EQ(list.Frame().GetRecordCount(), 1);
    // With a single note in the list, selecting all rows gives the selection of exactly one row
    // that cloning needs. The same call further down, with two notes listed, disables the action.
    list.Frame().SelectAll();
    EXPECT_TRUE(list.Action("AClone")->isEnabled());
    list.Action("AClone")->trigger();
    ASSERT_GT(cloned, source);
    ASSERT_EQ(list.Frame().GetRecordCount(), 2);
    const std::vector<Datacore::TSelectRecord*> selected = list.Frame().SelectedRecords();
    // One selected row with the clone's key: the original, selected before, must have lost its
    // selection when the list was refreshed.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(list.Frame().KeyOf(*selected.front()), cloned);
    // Two selected rows clone nothing.
    list.Frame().SelectAll();
    EXPECT_FALSE(list.Action("AClone")->isEnabled());
}

TEST_F(InterestNotesListWndOverKvserver, ASelectionWithAnIncompleteNotePrintsTheOthersAndWarnsOnce)
{
    SaveNote("NO/8/2026", "Hurtownia „Żółw”", 7, true);
    // The second argument from the end leaves out the recipient's address. Standing between two
    // complete notes, it shows that printing goes on after the one it skips.
    SaveNote("NO/9/2026", "Kawiarnia Łąka", 7, true, false);
    SaveNote("NO/10/2026", "Piekarnia Źródło", 7, true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("noty.pdf"));
    GuiTest::TQuietProgress progress;
    // The progress object is a local, and the printing code is left holding a pointer to it. It is
    // therefore set before the first print and taken away again after the last.
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    TInterestNotesListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    list.Frame().SelectAll();
    QString warning;
    int warnings = 0;
    // The helper both counts the warnings and keeps their text. One warning is expected for the
    // whole run, not one for each note left out.
    GuiTest::AnswerModals({GuiTest::CountWarning(warnings, warning)});
    // The result counts the notes printed, not those selected: 3 selected less 1 without an
    // address gives 2.
    EXPECT_EQ(list.PrintDocuments(), 2);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(warning, QString::fromStdString(
                           Velmocommons::GTL_LngStr("INTERESTNOTESLISTWND", "CantPrintIncomplete")));
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("NOTA ODSETKOWA nr")));
    EXPECT_TRUE(text->contains(QStringLiteral("Łączna kwota odsetek:")));

    // Settings...: the print-range window's choice of all shown rows, with one row selected.
    list.Frame().SelectNone();
    // One row is selected this time. A result of 2 is more than the selection could give, so it
    // proves that the choice of all shown rows was used.
    list.Frame().SelectByKey(list.Frame().KeyOf(*list.Frame().GetVisibleRecord(0)));
    // Reset so that the second run is counted by itself; otherwise the warning of the first would
    // be included.
    warnings = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(modal.objectName(), QStringLiteral("PrintInterestNotesWnd"));
        GuiTest::Child<QWidget>(modal, "RBAll").setFocus();
        QTest::keyClick(&GuiTest::Child<QWidget>(modal, "RBAll"), Qt::Key_Space);
        // The warning comes up while the print-range window is still handling the click on BPrint.
        // Its answer is therefore queued from inside this handler, just before that click.
        GuiTest::AnswerModals({GuiTest::CountWarning(warnings, warning)});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BPrint"), Qt::LeftButton);
    }});
    EXPECT_EQ(list.PrintDocumentsWithSettings(), 2);
    Docoutput::SetJobProgress(nullptr);
    EXPECT_EQ(warnings, 1);
}

TEST_F(InterestNotesListWndOverKvserver, ViewWithoutPaymentInformationAsksWithAZeroAndStoresTheSettings)
{
    SaveNote("NO/30/2026", "Hurtownia „Żółw”", 7, true);
    TInterestNotesListWnd& list = OpenList();
    int stored = 0;
    // Replaces the storing of the settings with a counter. It answers true, as a successful save
    // would, and the count at the end shows that one confirmed dialog stores once.
    list.SaveCustomSettings = [&stored](std::string&) { return ++stored > 0; };
    // This field of the query tells the server whether payment information is wanted: "1" at the
    // start because of the fixture's setting, "0" after the box has been unticked.
    EXPECT_EQ(LastQueryField("2"), "1");
    ASSERT_GE(list.Frame().Model().ColumnOfId(PaidColumn), 0) << "shown with the payment information";
    auto& view = GuiTest::Child<QPushButton>(list, "BView");
    EXPECT_EQ(GuiTest::WithoutMnemonic(view.text()), QStringLiteral("Widok..."));
    GuiTest::AnswerModals({[](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_FALSE(GuiTest::Child<QCheckBox>(modal, "CBShowOrderTerms").isEnabled());
        auto& terms = GuiTest::Child<QCheckBox>(modal, "CBShowPaymentTerms");
        terms.setFocus();
        // The box starts ticked, following the setting, so one press of Space takes the tick away.
        QTest::keyClick(&terms, Qt::Key_Space);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
    }});
    QTest::mouseClick(&view, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(settings.ShowPaymentTerms);
    // The dialog must change more than the setting: the list has to ask the server again, as the
    // hidden amounts are no longer part of the answer.
    EXPECT_EQ(LastQueryField("2"), "0");
    const std::optional<Clientcommons::TSessionUser> user = server.recorder.User();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(list.Frame().ColumnLayout.size(), user->ProvideObjectsHistory ? 9u : 6u);
    // A negative index means that the model has no such column, so the paid amount is really
    // absent and not merely hidden. The note itself must still be listed.
    EXPECT_LT(list.Frame().Model().ColumnOfId(PaidColumn), 0) << "asked again without them";
    EXPECT_EQ(list.Frame().GetRecordCount(), 1);
    EXPECT_EQ(stored, 1);
}

TEST_F(InterestNotesListWndOverKvserver, TheAdvancedViewsSidePanelChoosesThePeriodFromTheRecentMonth)
{
    SaveNote("NO/31/2026", "Hurtownia „Żółw”", 7, true);
    // Issued 400 days ago, so it lies outside the current month whatever day the test runs on. The
    // list must leave it out until a wider period is chosen.
    SaveNote("NO/1/2025", "Piekarnia Źródło", 7, true, true, 400);
    TInterestNotesListWnd& list = OpenList();
    EXPECT_TRUE(GuiTest::Child<QWidget>(list, "AdvancedFiltersPanel").isVisible());
    EXPECT_FALSE(GuiTest::Child<QWidget>(list, "PeriodFilter").isVisible()) << "the bar's period is the simple view's";
    EXPECT_FALSE(GuiTest::Child<QWidget>(list, "SidePanelFrame").isVisible()) << "the strip is the simple view's";
    ASSERT_EQ(list.Frame().GetRecordCount(), 1) << "this month's note";
    EXPECT_EQ(Shown(list, 0, NumberColumn), QStringLiteral("NO/31/2026"));
    // The other columns filter in their headers.
    EXPECT_TRUE(list.Filters().IsColumnFilterable(NumberColumn));
    EXPECT_TRUE(list.Filters().IsColumnFilterable(DueDateColumn));
    // These three are kept out of the header filters, in contrast to the number and the due date
    // checked above.
    for (const std::uint32_t held : {Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(), PaidColumn, RemainingColumn})
        EXPECT_FALSE(list.Filters().IsColumnFilterable(held)) << held;
    QTreeWidget& tree = *list.AdvancedPeriodFilter().Tree();
    tree.setFocus();
    // Home moves to the first entry of the tree, which stands for no limit of period. Moving there
    // is enough to ask again: both notes appear without any further click.
    QTest::keyClick(&tree, Qt::Key_Home);
    EXPECT_EQ(list.Frame().GetRecordCount(), 2) << "all notes";
    EXPECT_GE(RowOf(list, QStringLiteral("NO/1/2025")), 0);
}

TEST_F(InterestNotesListWndOverKvserver, TheSimpleViewShowsTheSidePanelStripBesideTheFiltersTheListAndTheSearch)
{
    SaveNote("NO/32/2026", "Hurtownia „Żółw”", 7, true);
    // Switched before the list is opened, because the view decides how it is shown: here it comes
    // up as a modal, so the checks have to run from a queued answer instead of after OpenList.
    xdi.SetMode(0);
    bool checked = false;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The simple view shows the list in a dialog of its own.
        auto* shown = qobject_cast<TInterestNotesListWnd*>(&modal);
        // The modal is either the list itself or a dialog around it. The cast gives null in the
        // second case, and the list is then searched for among the dialog's children.
        TInterestNotesListWnd& list = shown != nullptr ? *shown : *modal.findChild<TInterestNotesListWnd*>();
        auto& strip = GuiTest::Child<Velmocommons::TListSidePanel>(list, "SidePanelFrame");
        EXPECT_TRUE(strip.isVisible());
        // Compared by address: the strip must hold these very widgets of this list, since it is
        // meant to act on them and not on others of the same kind.
        EXPECT_EQ(strip.FilterPanel, &GuiTest::Child<QWidget>(list, "FiltersPanel"));
        EXPECT_EQ(strip.ResultFrame, &list.Frame());
        EXPECT_EQ(strip.SearchPanel, &GuiTest::Child<QWidget>(list, "SearchPanel"));
        EXPECT_TRUE(GuiTest::Child<QWidget>(list, "PeriodFilter").isVisible());
        EXPECT_FALSE(GuiTest::Child<QWidget>(list, "AdvancedFiltersPanel").isVisible());
        EXPECT_EQ(list.Frame().GetRecordCount(), 1);
        EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("InterestNotesListWndSimple")));
        // Set after the checks, so a handler that never ran or stopped early at a failure is
        // noticed once the window has closed.
        checked = true;
        // Closing the modal lets OpenList return. Without it the test would stay inside that call.
        modal.close();
    }});
    OpenList();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked);
}

} // namespace
