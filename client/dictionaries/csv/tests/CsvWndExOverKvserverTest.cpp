// The data exchange window with the issue-date range against a real kvserver on 127.0.0.1: of
// three VAT invoices of January, February and March, an export over February's range, typed with
// keys, writes only February's; with the invoice record's product ticked the query asks for one row
// per item; the range is enabled only for an export of documents, following the part and the
// operation; Tab round the window with its range; the window at 100 % and 200 %.
#include "client/dictionaries/csv/CsvWndEx.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/datacore/csv/CsvExchangeUtility.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/invoices/RegInvoiceRecord.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/CsvWindowSteps.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace CsvWndExTest {
namespace {

using Clientdictionaries::TCsvWndEx;
using Protocol::TPredefinedQuery;
using GuiTest::ChooseByKeys;

// Column ids taken from the data model by property name; the tests tick the columns by them.
const std::uint32_t SerialNoColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
const std::uint32_t ProductColumn = Fieldnames::ColumnId<Gxdataspace::TRegInvoiceRecord, "product">();

// Stores one invoice for each of three months and opens the window on the same server.
class CsvWndExOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        ASSERT_TRUE(folder.isValid());
        ASSERT_NO_FATAL_FAILURE(StoreInvoice("FV/1/2024", 1));
        ASSERT_NO_FATAL_FAILURE(StoreInvoice("FV/2/2024", 2));
        ASSERT_NO_FATAL_FAILURE(StoreInvoice("FV/3/2024", 3));
        // Replaces the opening of a finished file, so no outside program can start during a test.
        window.OpenFile = [](const QUrl&) { return true; };
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
    }

    // A VAT invoice of one row, issued on the 15th of the month of 2024.
    static void StoreInvoice(const char* number, int month)
    {
        GxdataspaceTest::TTestVatDocument document;
        Gxdataspace::TRegularInvoice& invoice = document.invoice;
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"serial_no">().SetValue(number);
        // The 15th lies well inside any month, so the ranges typed below hold one invoice each.
        // TryEncodeDate gives an optional, which is dereferenced at once because the day is valid
        // for the months used.
        invoice.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2024, month, 15));
        invoice.Header<"base_currency">().SetValue(1u);
        Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
        buyer.Prop<"name">().SetValue("Hurtownia Żółć");
        buyer.Prop<"country">().SetValue(161u);
        GxdataspaceTest::AddRow(*document.records, {12300, 23, 1, Gxdataspace::CalcByGross})->SetInserted(true);
        // This ASSERT leaves only the helper. SetUp therefore wraps the calls in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_GT(ConnectionTest::Seed().Save(invoice), 0u);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(window, name); }

    // The part's entry: the position of its item in the catalogue.
    int EntryOf(TPredefinedQuery query) const
    {
        // The query's code identifies an item. The position found also serves as the row in
        // CBDatabase, so the combo must list the items in catalogue order.
        for (int i = 0; i < exchange.GetItemCount(); ++i) {
            if (exchange.GetItem(i)->QueryId == static_cast<unsigned>(Protocol::Code(query))) {
                return i;
            }
        }
        return -1;
    }
    void TickOnly(const std::vector<std::uint32_t>& columns)
    {
        GuiTest::TickOnly(Part<QListWidget>("ColumnsList"), columns);
    }
    static void TypeInto(QLineEdit& edit, const QString& text)
    {
        GuiTest::RetypeText(edit, text);
        // Tab takes the focus away and so ends the entry as a user would.
        QTest::keyClick(&edit, Qt::Key_Tab);
    }
    void TypeRange(const QString& start, const QString& end)
    {
        // The dates are typed into the EDate field inside each frame, since the frame itself is
        // not the line edit.
        TypeInto(GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("StartDateFrame"), "EDate"), start);
        TypeInto(GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("EndDateFrame"), "EDate"), end);
    }
    bool RangeEnabled() const
    {
        // True only if the label and both dates are enabled. False proves no more than that one of
        // them is disabled.
        return Part<QLabel>("LIssueDateRange").isEnabled() && Part<Velmocommons::TTDateFrame>("StartDateFrame").isEnabled() &&
               Part<Velmocommons::TTDateFrame>("EndDateFrame").isEnabled();
    }
    // Exports to the file and answers the notice; the file's lines.
    QList<QByteArray> Export(const QString& name)
    {
        const QString path = folder.filePath(name);
        auto& file = Part<QLineEdit>("EFile");
        GuiTest::RetypeText(file, path);
        QString notice;
        // Queued before Return is pressed, as the export ends with a modal notice.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
        QTest::keyClick(&file, Qt::Key_Return);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(notice.toStdString(), Velmocommons::GTL_LngStr("CSVWNDEX", "ExportSuccessful"));
        // Closing the notice must bring the window back before further keys are sent to it.
        EXPECT_TRUE(GuiTest::ActivateWindow(window));
        QFile written(path);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        // A final line break leaves an empty last element: a heading and one record give 3
        // elements. The carriage return stays at the end of a line.
        return written.readAll().split('\n');
    }

    QTemporaryDir folder;
    Velmocommons::TXDI windows;
    Datacore::TCsvExchangeUtility exchange;
    // Declared last, so it is destroyed before the exchange and the window manager it was given.
    TCsvWndEx window{server.recorder, exchange, windows};
};

TEST_F(CsvWndExOverKvserver, ExportsOnlyTheInvoicesOfTheRange)
{
    const int invoices = EntryOf(TPredefinedQuery::VatInvoicesExport);
    ASSERT_GE(invoices, 0);
    ChooseByKeys(Part<QComboBox>("CBDatabase"), invoices);
    EXPECT_TRUE(RangeEnabled());
    EXPECT_FALSE(Part<QComboBox>("CBOperationType").isEnabled()) << "invoices are only exported";
    // 2024 is a leap year, so the 29th is the last day of February.
    TypeRange(QStringLiteral("01.02.2024"), QStringLiteral("29.02.2024"));
    TickOnly({SerialNoColumn});
    // Keeps the file from being shown after the export.
    Part<QCheckBox>("CBShowFile").setChecked(false);
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("CsvWndEx")));

    const QList<QByteArray> lines = Export(QStringLiteral("luty.csv"));
    ASSERT_EQ(lines.size(), 3) << "the heading, one invoice and the end";
    // Only the February invoice, with the line's carriage return still on it.
    EXPECT_EQ(lines[1], QByteArray("FV/2/2024\r"));
    const Datacore::TCsvExchangeItem& item = *exchange.GetItem(invoices);
    // The typed dates reach the query in year-month-day form. The third parameter is 0 while no
    // column of the invoice's items is ticked.
    EXPECT_EQ(item.QueryParameters, (std::vector<std::string>{"2024-02-01", "2024-02-29", "0"}));

    // The product belongs to an invoice's item, not to its header, and ticking it changes the
    // third parameter to 10.
    TickOnly({SerialNoColumn, ProductColumn});
    TypeRange(QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024"));
    const QList<QByteArray> rows = Export(QStringLiteral("marzec.csv"));
    // The same item object is read again: the second export has replaced the parameters of the
    // first.
    EXPECT_EQ(item.QueryParameters, (std::vector<std::string>{"2024-03-01", "2024-03-31", "10"})) << "one row per item";
    // Still 3 elements, because the March invoice has a single item.
    ASSERT_EQ(rows.size(), 3);
    // Only the beginning is compared, as the product's text follows the comma.
    EXPECT_TRUE(rows[1].startsWith("FV/3/2024,")) << rows[1].toStdString();
}

// Changes the part and the operation in turn and checks the range after each change.
TEST_F(CsvWndExOverKvserver, TheRangeServesExportsOfDocumentsOnly)
{
    const int customers = EntryOf(TPredefinedQuery::CustomersExport);
    const int invoices = EntryOf(TPredefinedQuery::VatInvoicesExport);
    ASSERT_GE(customers, 0);
    ChooseByKeys(Part<QComboBox>("CBDatabase"), invoices);
    EXPECT_TRUE(RangeEnabled());
    ChooseByKeys(Part<QComboBox>("CBDatabase"), customers);
    EXPECT_FALSE(RangeEnabled()) << "customers are no documents";
    EXPECT_TRUE(Part<QComboBox>("CBOperationType").isEnabled());
    // Moves customers off the export at index 0. This also prepares the next step, where choosing
    // invoices has to bring the operation back.
    ChooseByKeys(Part<QComboBox>("CBOperationType"), 1);
    EXPECT_FALSE(RangeEnabled());
    ChooseByKeys(Part<QComboBox>("CBDatabase"), invoices);
    // The switch happens by itself: index 1 was left from the customers, and choosing invoices
    // resets it to 0.
    EXPECT_EQ(Part<QComboBox>("CBOperationType").currentIndex(), 0) << "invoices switch to the export";
    EXPECT_TRUE(RangeEnabled());
}

// Invoices are chosen first because disabled fields take no focus, and the range is enabled for
// them.
TEST_F(CsvWndExOverKvserver, TabGoesRoundThroughTheRange)
{
    ChooseByKeys(Part<QComboBox>("CBDatabase"), EntryOf(TPredefinedQuery::VatInvoicesExport));
    const GuiTest::TTabRound round = GuiTest::PressTabRound(Part<QComboBox>("CBDatabase"));
    // The round must come back to its first stop without being caught in a widget on the way.
    EXPECT_EQ(round.StuckAt, nullptr);
    EXPECT_EQ(round.ReturnedTo, round.Visited.front()) << GuiTest::WidgetPaths(round.Visited).toStdString();
    // Catches a widget that can take the focus but was left out of the order.
    EXPECT_TRUE(GuiTest::UnreachedStops(window, round).empty())
        << GuiTest::WidgetPaths(GuiTest::UnreachedStops(window, round)).toStdString();
    // The focus lands on the line edit inside the frame, so that is what is looked for. It shows
    // that the range is part of the round.
    EXPECT_NE(std::ranges::find(round.Visited, &GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>("EndDateFrame"), "EDate")), round.Visited.end())
        << GuiTest::WidgetPaths(round.Visited).toStdString();
}

} // namespace
} // namespace CsvWndExTest
