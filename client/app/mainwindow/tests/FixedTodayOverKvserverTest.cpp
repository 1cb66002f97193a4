// A test's fixed day over a real kvserver: a new VAT invoice opened by the main window's command
// takes the fixed day in its document, in its issue date field and in the data model's Now(), on
// either side of midnight at the year's end, and the fixture's own day is back once the fixed day
// ends.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/framework/frames/DateFrame.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/FixedToday.h"

#include <QAction>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

class FixedTodayOverKvserver : public MainWindowOverKvserver::TMainWindowOverKvserver
{
};

TEST_F(FixedTodayOverKvserver, ANewInvoiceTakesTheFixedDayAndTheFixturesDayComesBackAfterwards)
{
    // The window fixtures hold the day from their set-up.
    const std::optional<Velmocommons::TDateTime> before = Velmocommons::FixedNow();
    ASSERT_TRUE(before.has_value());
    struct TMomentCase
    {
        int year, month, day, hour, minute, second;
        const char* shown;
    };
    const TMomentCase cases[] = {
        {2026, 12, 31, 23, 59, 59, "31.12.2026"},
        {2027, 1, 1, 0, 0, 0, "01.01.2027"},
    };
    for (const TMomentCase& c : cases) {
        SCOPED_TRACE(c.shown);
        const Velmocommons::TDateTime day = *Velmocommons::TryEncodeDate(c.year, c.month, c.day);
        const Velmocommons::TDateTime moment = day + *Velmocommons::TryEncodeTime(c.hour, c.minute, c.second);
        Velmocommons::TDateTime issued = 0;
        Velmocommons::TDateTime fieldDate = 0;
        QString fieldText;
        {
            const TestSupport::TFixedToday fixed(moment);
            EXPECT_DOUBLE_EQ(Velmocommons::Now(), moment);
            GuiTest::AnswerModals({[&](QWidget& modal) {
                auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
                if (window == nullptr) {
                    modal.close();
                    FAIL() << "not the invoice: " << modal.metaObject()->className();
                }
                if (const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(window->Object()))
                    issued = invoice->Header<"date_of_issue">().GetValue();
                auto& field = GuiTest::Child<Velmocommons::TTDateFrame>(*window, "IssueDateFrame");
                fieldDate = field.GetDate();
                fieldText = GuiTest::Child<QLineEdit>(field, "EDate").text();
                modal.close();
            }});
            QAction* command = mainWindow.Action("ANewVAT");
            ASSERT_TRUE(command->isEnabled());
            command->trigger();
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
        }
        EXPECT_DOUBLE_EQ(std::floor(issued), day);
        EXPECT_DOUBLE_EQ(std::floor(fieldDate), day);
        EXPECT_EQ(fieldText, QString::fromLatin1(c.shown));
        EXPECT_EQ(Velmocommons::FixedNow(), before);
        EXPECT_DOUBLE_EQ(Velmocommons::Now(), *before);
    }
}

} // namespace
