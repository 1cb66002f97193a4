// The saved reminders' and demands' list over a real kvserver on 127.0.0.1 in the multi-window
// view: all documents, the reminders or the demands by the kind combo, each with its caption; a
// clone is selected in the refreshed list; three selected documents, one without its recipient's
// address, print two (a demand by the demand's template) and warn once. The advanced view's period
// is the side panel's tree, asked together with the kind. The list drawn at 100 % and 200 %.
#include "client/accountingdocs/reminders/ReminderTypeFrame.h"
#include "client/accountingdocs/reminders/RemindersListWnd.h"

#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"
#include "client/render/printing/Printing.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/NotesListOverKvserver.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using Clientaccountingdocs::TRemindersListWnd;
using Gxdataspace::TReminder;

// Runs each test against a list window opened by the base class. The tests save their documents
// before OpenList, so the counts checked right after opening already include them.
class RemindersListWndOverKvserver : public ClientTest::TNotesListOverKvserver<TRemindersListWnd>
{
protected:
    // A document of the kind issued today for the recipient, with one overdue invoice.
    std::uint32_t SaveReminder(const std::string& number, std::uint32_t kind, const std::string& recipient,
                               bool withAddress = true, int issuedDaysAgo = 0)
    {
        TReminder reminder;
        reminder.Header<"document_type">().SetValue(kind);
        reminder.Header<"serial_no">().SetValue(number);
        // Counted back from today, so the default 0 falls in the current month on whatever day the
        // test runs, while 400 is more than a year back.
        reminder.Header<"date_of_issue">().SetValue(today - issuedDaysAgo);
        reminder.Header<"base_currency">().SetValue(1u);
        reminder.GetIssuer()->Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
        reminder.GetIssuer()->Prop<"address">().SetValue("ul. Długa 1, 00-001 Warszawa");
        reminder.GetIssuer()->Prop<"nip">().SetValue("1234563218");
        reminder.GetRecipient()->Prop<"name">().SetValue(recipient);
        // An empty address leaves the document listed like the others but makes it incomplete for
        // printing.
        reminder.GetRecipient()->Prop<"address">().SetValue(withAddress ? "ul. Łąkowa 5, 90-001 Łódź" : "");
        reminder.GetRecipient()->Prop<"country">().SetValue(1u);
        Gxdataspace::TReminderRecord& record = *reminder.GetRecords()->AddNew();
        record.SetInserted(true);
        record.Prop<"document_seq_no">().SetValue("FV/" + number);
        // Both invoice dates count from today and not from the date of issue, so with the maturity
        // at today - 20 the invoice is 20 days overdue even in a document issued 400 days ago.
        record.Prop<"document_date">().SetValue(today - 40);
        record.Prop<"total_amount">().SetValue(Velmocommons::Currency::FromDouble(1000));
        record.Prop<"payment_maturity">().SetValue(today - 20);
        return ConnectionTest::Seed().Save(reminder);
    }
};

// One reminder and two demands give each choice a different count, 3, 1 or 2, so a choice that
// filters by the wrong kind can't pass.
TEST_F(RemindersListWndOverKvserver, TheKindComboListsAllRemindersOrDemandsWithTheirCaptions)
{
    SaveReminder("PR/1/2026", Gxdataspace::KindReminder, "Hurtownia „Żółw”");
    SaveReminder("WZ/1/2026", Gxdataspace::KindDemandForPayment, "Kawiarnia Łąka");
    SaveReminder("WZ/2/2026", Gxdataspace::KindDemandForPayment, "Piekarnia Źródło");
    TRemindersListWnd& list = OpenList();
    // The cases depend on their order, as each key moves on from the entry the previous one left:
    // Down goes from all documents to the reminders, the second Down to the demands, and Home back
    // to the first entry.
    struct TCase
    {
        int key;
        int rows;
        const char* caption;
    } const cases[] = {
        {Qt::Key_Down, 1, "Zapisane przypomnienia o zapłacie (łącznie: 3 / widocznych: 1)"},
        {Qt::Key_Down, 2, "Zapisane wezwania do zapłaty (łącznie: 3 / widocznych: 2)"},
        {Qt::Key_Home, 3, "Zapisane przypomnienia i wezwania do zapłaty (łącznie: 3 / widocznych: 3)"},
    };
    EXPECT_EQ(list.Frame().GetRecordCount(), 3);
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("RemindersListWnd")));
    QComboBox& kind = GuiTest::Child<QComboBox>(list.KindFrame(), "CBReminderType");
    for (const TCase& c : cases) {
        kind.setFocus();
        // The key is handled before keyClick returns and the checks follow without waiting, so the
        // list has to be refreshed within the change of the combo.
        QTest::keyClick(&kind, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(list.Frame().GetRecordCount(), c.rows) << c.caption;
        // In the caption the total stays at 3 under every kind and only the visible number follows
        // the filter.
        EXPECT_EQ(list.windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST_F(RemindersListWndOverKvserver, AClonedDocumentIsSelectedInTheRefreshedList)
{
    const std::uint32_t source =
        SaveReminder("WZ/3/2026", Gxdataspace::KindDemandForPayment, "Hurtownia „Żółw”");
    TRemindersListWnd& list = OpenList();
    ClientTest::TSavingEditor<TReminder> editor("PR/KLON/2026");
    // Starts at 0 so that a handler which never ran fails the later check that the clone's id is
    // above the source's.
    std::uint32_t cloned = 0;
    // The handler holds editor and cloned by reference, so it must not be called once the test
    // body has ended.
    list.CloneReminder = [&](std::uint32_t id) {
        const Clientcommons::TFactoryContext context{settings,
                                                     editor,
                                                     ConnectionTest::Seed().Store(),
                                                     Clientcommons::CompanyCountryRule(),
                                                     &Gxdataspace::Currencies(),
                                                     0};
        // CloneReminder reports the kind through this argument; it must be the source's kind,
        // although the editor is given a number beginning with PR.
        Gxdataspace::TDocumentType kind{};
        cloned = Clientcommons::CloneReminder(id, kind, context);
        EXPECT_EQ(kind, Gxdataspace::KindDemandForPayment);
        return cloned;
    };
    ASSERT_EQ(list.Frame().GetRecordCount(), 1);
    // The list opened with its row selected, before the handler was set.
    list.UpdateActions();
    list.Frame().SelectAll();
    EXPECT_TRUE(list.Action("AClone")->isEnabled());
    // A disabled action ignores trigger, so the one row has to be selected and the action enabled
    // first.
    list.Action("AClone")->trigger();
    ASSERT_GT(cloned, source);
    ASSERT_EQ(list.Frame().GetRecordCount(), 2);
    // The refresh must not leave the source selected: exactly one row is selected and its key is
    // the clone's.
    const std::vector<Datacore::TSelectRecord*> selected = list.Frame().SelectedRecords();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(list.Frame().KeyOf(*selected.front()), cloned);
    list.Frame().SelectAll();
    EXPECT_FALSE(list.Action("AClone")->isEnabled()) << "two rows clone nothing";
}

TEST_F(RemindersListWndOverKvserver, ASelectionWithAnIncompleteDocumentPrintsTheOthersAndWarnsOnce)
{
    SaveReminder("PR/2/2026", Gxdataspace::KindReminder, "Hurtownia „Żółw”");
    SaveReminder("WZ/4/2026", Gxdataspace::KindDemandForPayment, "Kawiarnia Łąka", false);
    SaveReminder("WZ/5/2026", Gxdataspace::KindDemandForPayment, "Piekarnia Źródło");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("wezwania.pdf"));
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    TRemindersListWnd& list = OpenList();
    ASSERT_EQ(list.Frame().GetRecordCount(), 3);
    list.Frame().SelectAll();
    QString warning;
    int warnings = 0;
    // The answer is prepared before printing because a modal warning would hold PrintDocuments
    // until it is closed.
    GuiTest::AnswerModals({GuiTest::CountWarning(warnings, warning)});
    // Three are selected and WZ/4/2026 has no address, so 3 - 1 = 2 are printed, and the number
    // returned counts those.
    EXPECT_EQ(list.PrintDocuments(), 2);
    // Takes back the pointer to the local progress before that object is destroyed.
    Docoutput::SetJobProgress(nullptr);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(warning,
              QString::fromStdString(Velmocommons::GTL_LngStr("REMINDERSLISTWND", "CantPrintIncomplete")));
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    // The file holds the last document printed: the demand, by the demand's own template.
    EXPECT_TRUE(text->contains(QStringLiteral("WEZWANIE DO ZAPŁATY nr"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("WZ/5/2026")));
}

TEST_F(RemindersListWndOverKvserver, TheAdvancedViewsSidePanelChoosesThePeriodTogetherWithTheKind)
{
    SaveReminder("PR/5/2026", Gxdataspace::KindReminder, "Hurtownia „Żółw”");
    SaveReminder("WZ/5/2026", Gxdataspace::KindDemandForPayment, "Kawiarnia Łąka");
    // Issued 400 days ago, it is outside the month shown on opening, so 2 of the 3 are listed
    // until the period is widened.
    SaveReminder("WZ/1/2025", Gxdataspace::KindDemandForPayment, "Piekarnia Źródło", true, 400);
    TRemindersListWnd& list = OpenList();
    EXPECT_TRUE(GuiTest::Child<QWidget>(list, "AdvancedFiltersPanel").isVisible());
    EXPECT_FALSE(GuiTest::Child<QWidget>(list, "PeriodFilter").isVisible()) << "the bar's period is the simple view's";
    EXPECT_EQ(list.Frame().GetRecordCount(), 2) << "this month's documents";
    // The other columns filter in their headers.
    EXPECT_TRUE(list.Filters().IsColumnFilterable(Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">()));
    for (const std::uint32_t held : {Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(),
                                     Fieldnames::ComputedFieldId<"reminder_delayed_amount">(),
                                     Fieldnames::ComputedFieldId<"reminder_total_amount">()})
        EXPECT_FALSE(list.Filters().IsColumnFilterable(held)) << held;

    QTreeWidget& tree = *list.AdvancedPeriodFilter().Tree();
    tree.setFocus();
    // Home moves to the tree's first item, which lifts the period limit and brings WZ/1/2025 into
    // the list.
    QTest::keyClick(&tree, Qt::Key_Home);
    EXPECT_EQ(list.Frame().GetRecordCount(), 3) << "all documents";
    QComboBox& kind = GuiTest::Child<QComboBox>(list.KindFrame(), "CBReminderType");
    kind.setFocus();
    // End picks the last kind, the demands, while the tree keeps its choice: WZ/5/2026 and
    // WZ/1/2025 make 2. Had the change of kind put the period back to this month, only 1 would be
    // left.
    QTest::keyClick(&kind, Qt::Key_End);
    EXPECT_EQ(list.Frame().GetRecordCount(), 2) << "the demands of all periods";
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Zapisane wezwania do zapłaty (łącznie: 3 / widocznych: 2)"));
}

} // namespace
