// The main window's daily report commands over a real kvserver: "Raport dzienny" in the new
// documents' menu opens the daily report window on a new report, and its duplicate command opens
// one whose number search picks the stored report among the daily reports; the duplicate's date
// typed with keys, Save stores a duplicate of the report with its number and rows.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/windows/InvoicesPickWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/dailyreport/DailyReportWnd.h"
#include "shared/datamodel/dailyreports/DailyRecordsList.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using Gxdataspace::TDailyReport;

// Both tests trigger a main window action that blocks in a modal window, so the answers to the
// modals are queued before the trigger and their findings are carried out in local variables,
// checked once the window has closed.
class DailyReportCommands : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    void BeforeLogIn() override
    {
        // The same name and address that SaveReport gives the stored report's seller.
        settings.SellerName = "Piekarnia „Źródło” sp. z o.o.";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
    }

    // A summary of today's sales at 23 % and 8 %, issued today: the pick lists this month's.
    static std::uint32_t SaveReport()
    {
        // floor drops the time of day, leaving the whole day that the date fields hold.
        const double today = std::floor(Velmocommons::Now());
        TDailyReport report;
        report.Header<"serial_no">().SetValue("RD/1/2026");
        report.Header<"date_of_issue">().SetValue(today);
        report.Header<"base_currency">().SetValue(1u);
        report.GetDateOfSaleProperty()->SetValue(today);
        // The type that the duplicate test meets again as the checked RBSummary button and as 2 in
        // the saved duplicate.
        report.GetReportTypeProperty()->SetValue(2u);
        report.GetSeller()->Prop<"name">().SetValue("Piekarnia „Źródło” sp. z o.o.");
        report.GetSeller()->Prop<"address">().SetValue("ul. Długa 1, 00-001 Warszawa");
        // Net amount and VAT rate of each row; the gross total at the end of the duplicate test is
        // worked out from these two pairs.
        for (const auto& [net, rate] : {std::pair{10000, 23.0}, {500, 8.0}}) {
            GxdataspaceTest::TRowSpec row{net, rate};
            row.name = rate == 8.0 ? "Chleb żytni" : "Krzesło dębowe";
            GxdataspaceTest::AddRow(*report.GetRecords(), row)->SetInserted(true);
        }
        return ConnectionTest::Seed().Save(report);
    }
};

TEST_F(DailyReportCommands, TheNewCommandOpensTheReportWindowOnANewReport)
{
    QAction* command = mainWindow.Action("ANewDaily");
    ASSERT_TRUE(command->isEnabled()) << "the window is built";
    // Both start with the value that the test does not expect, so an answer that never gets to
    // read the report fails the checks below.
    std::uint32_t shownKind = 0;
    bool duplicate = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TDailyReportWnd*>(&modal);
        ASSERT_NE(window, nullptr) << modal.metaObject()->className();
        auto* report = dynamic_cast<TDailyReport*>(window->Object());
        ASSERT_NE(report, nullptr);
        shownKind = report->Header<"document_type">().GetValue();
        duplicate = report->Header<"duplicate">().GetValue();
        EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "DuplicateFrame").isVisible());
        // The radio button has no use for Escape, so the key goes on to its parents and closes the
        // window; trigger() returns only then.
        QTest::keyClick(&GuiTest::Child<QRadioButton>(modal, "RBDetailed"), Qt::Key_Escape);
    }});
    command->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shownKind, TDailyReport::Kind);
    EXPECT_FALSE(duplicate);
}

TEST_F(DailyReportCommands, ADuplicatePicksTheStoredReportAndIsSavedWithItsNumberAndRows)
{
    const std::uint32_t storedId = SaveReport();
    ASSERT_GT(storedId, 0u);
    QAction* command = mainWindow.Action("ADuplicateDaily");
    ASSERT_TRUE(command->isEnabled());
    std::set<std::uint32_t> listedKinds;
    // -1 tells a pick that never opened from one that listed no rows.
    int listedRows = -1;
    // Answers the number search's pick. Each failure is recorded and the pick closed, since a pick
    // left open would keep the report window's answer waiting in the click that opened it.
    const GuiTest::TModalAction pickStored = [&](QWidget& modal) {
        auto* pick = modal.findChild<Clientinvoicelists::TInvoicesPickWnd*>();
        if (pick == nullptr) {
            ADD_FAILURE() << "not the invoices pick: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        // Copied out while the pick is open; the test compares them after the windows have closed.
        listedKinds = pick->DocumentKinds;
        listedRows = pick->Frame().GetRecordCount();
        // Selected by id rather than by position, and the count then proves that the id is among
        // the listed rows.
        pick->Frame().SelectByKey(storedId);
        if (pick->Frame().GetSelectedCount() != 1) {
            ADD_FAILURE() << "the stored report is not listed";
            modal.close();
            return;
        }
        QTest::mouseClick(pick->findChild<QPushButton*>(QStringLiteral("BPick")), Qt::LeftButton);
    };
    std::uint32_t savedId = 0;
    std::string shownNumber;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TDailyReportWnd*>(&modal);
        ASSERT_NE(window, nullptr) << modal.metaObject()->className();
        EXPECT_TRUE(GuiTest::Child<QWidget>(modal, "DuplicateFrame").isVisible());
        // Answered from inside this answer: the pick is modal over the report window.
        GuiTest::AnswerModals({pickStored});
        auto& number = GuiTest::Child<Clientnumbering::TSerialNoFrame>(modal, "SerialNoFrame");
        // The click returns only when the pick has closed, so the number and the report type read
        // next are those taken over from the stored report.
        QTest::mouseClick(&GuiTest::Child<QToolButton>(number, "SBSearch"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        shownNumber = number.GetSerialNo();
        EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBSummary").isChecked()) << "the stored type";
        QLineEdit& date = GuiTest::Child<QLineEdit>(GuiTest::Child<Velmocommons::TTDateFrame>(modal, "DuplicateFrame"), "EDate");
        date.setFocus();
        // With the whole text selected, the typed date replaces what the field holds instead of
        // being added to it.
        date.selectAll();
        QTest::keyClicks(&date, "30.06.2026");
        // Tab takes the focus out of the field, which finishes the edit before Save is clicked.
        QTest::keyClick(&date, Qt::Key_Tab);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BSave"), Qt::LeftButton);
        // Read after the click on Save and while the window's object can still be reached: this is
        // the id of the duplicate just stored.
        savedId = window->Object()->GetId();
    }});
    command->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Equality with a set of one kind: the search must offer daily reports and no other documents.
    EXPECT_EQ(listedKinds, std::set<std::uint32_t>{TDailyReport::Kind});
    EXPECT_EQ(listedRows, 1) << "the stored report";
    EXPECT_EQ(shownNumber, "RD/1/2026");
    ASSERT_GT(savedId, 0u);
    // A different id shows that the duplicate became a document of its own and did not overwrite
    // the stored report.
    EXPECT_NE(savedId, storedId);

    // Loaded afresh by id, so the checks below see what the server stored and not what the window
    // held.
    TDailyReport saved;
    saved.SetId(savedId);
    ConnectionTest::Seed().Load(saved);
    EXPECT_TRUE(saved.Header<"duplicate">().GetValue());
    EXPECT_EQ(saved.Header<"serial_no">().GetValue(), "RD/1/2026");
    EXPECT_EQ(saved.Header<"duplicate_date">().GetValue(), *Velmocommons::TryEncodeDate(2026, 6, 30));
    EXPECT_EQ(saved.GetReportTypeProperty()->GetValue(), 2u);
    EXPECT_EQ(saved.GetRecords()->GetItemCount(), 2);
    // 10000 net at 23 % is 12300 gross and 500 at 8 % is 540, together 12840; times 100 for the
    // scale of Currency that makes 1284000.
    EXPECT_EQ(saved.GetGrossTotal(), Velmocommons::Currency::FromScaled((12300 + 540) * 100));
}

} // namespace
