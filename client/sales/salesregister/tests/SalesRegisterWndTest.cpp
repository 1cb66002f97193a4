// The VAT sales register over a real kvserver: opened through the window registry as the main
// window's command opens it, the dialog typed with keys, the rows and sums of March 2024, a
// refresh, a quarter, and the register printed to a PDF printer and saved as HTML and spreadsheet.
#include "client/commons/reports/ReportFormats.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/render/printing/Printing.h"
#include "client/sales/salesregister/NewSalesRegisterWnd.h"
#include "client/sales/salesregister/SalesRegisterListReport.h"
#include "client/sales/salesregister/SalesRegisterWindows.h"
#include "client/sales/salesregister/SalesRegisterWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/SettingsTestFolder.h"
#include "testsupport/files/TestFiles.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Clientsales::TNewSalesRegisterWnd;
using Clientsales::TSalesRegisterWnd;

// One invoice line: the net amount in grosze, so 5000 is 50,00, and the VAT rate in per cent,
// where -1 shows as "zw." in the register.
struct TRow
{
    std::int64_t netGrosze;
    double rate;
};

// Seeds a kvserver with invoices and opens the register's windows through a registry of its own,
// inside a real MDI area. Tests queue their answers with AnswerModals() first, because opening the
// dialog blocks in exec() until it is closed; after that Register() and Rows() read what is on
// screen. Rows() needs an open register, so check Register() for null before it.
class SalesRegisterOverKvserver : public ClientTest::TKvServerSettingsTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp() would only leave that function; the macro makes this
        // one stop as well, before invoices are saved.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerSettingsTest::SetUp());
        area.resize(1280, 720);
        xdi.MdiArea = &area;
        xdi.SetMode(1);
        area.show();
        Clientsales::RegisterSalesRegisterWindows(registry);
        Docoutput::SetJobProgress(&quiet);
        // March 2024 gives five rows: two for FV/1 with its two rates and one each for FV/2, FV/3
        // and MP/1. The April invoice lies outside both March and the first quarter, so either
        // period has to show the same five.
        Save("FV/1/03/2024", 1, "2024-03-05", {{10000, 23}, {5000, 8}});
        Save("FV/2/03/2024", 1, "2024-03-12", {{20000, 23}});
        Save("FV/3/03/2024", 1, "2024-03-20", {{3000, -1}});
        // A duplicate repeats a stored invoice.
        Save("FV/3/03/2024", 1, "2024-03-20", {{3000, -1}}, true);
        Save("MP/1/03/2024", 2, "2024-03-25", {{1000, 8}});
        Save("FV/1/04/2024", 1, "2024-04-02", {{40000, 23}});
    }

    void TearDown() override
    {
        // The progress object is a member of this fixture, so the global pointer to it is cleared
        // before the fixture goes away.
        Docoutput::SetJobProgress(nullptr);
        SettingsTestFolder::TearDown();
    }

    // Stores an invoice with one record for each row. The VAT date also serves as the date of
    // issue, so both fall in the same period, and the duplicate flag lets a test store a repeat of
    // a number.
    static void Save(const std::string& number, std::uint32_t kind, const std::string& vatDate,
                     const std::vector<TRow>& rows, bool duplicate = false)
    {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue(number);
        invoice.Header<"document_type">().SetValue(kind);
        invoice.Header<"duplicate">().SetValue(duplicate);
        invoice.Header<"date_of_issue">().SetValue(Velmocommons::SqlTextToDate(vatDate));
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.InvoiceData<"vat_date">().SetValue(Velmocommons::SqlTextToDate(vatDate));
        for (const TRow& row : rows) {
            auto& record = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*invoice.GetRecords()->AddNew());
            Gxdataspace::TProduct& product = *record.GetProduct();
            product.Prop<"name">().SetValue("Towar");
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(row.rate);
            product.Prop<"calc_by">().SetValue(Gxdataspace::CalcByNet);
            // The scaled value counts ten-thousandths, so grosze are multiplied by 100: 5000
            // becomes 500000, which is 50,00. Rate, CalcByNet and net price are all set before the
            // recalculation below, which works out the dependent price.
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(row.netGrosze * 100));
            product.RecalculateDependentPrice();
            record.SetQuantity(1.0);
            record.SetInserted(true);
        }
        ASSERT_GT(ConnectionTest::Seed().Save(invoice), 0u) << number;
    }

    // The dialog typed with keys: the mode, then the month or quarter and its year, then Enter.
    static GuiTest::TModalAction Choose(bool quarterly, const char* period, int year)
    {
        // Copies the arguments, since the action runs later, when the dialog is shown. The period
        // is copied as a pointer, so its text must live until then, as a string literal does.
        return [=](QWidget& modal) {
            GuiTest::ActivateWindow(modal);
            // The mode comes first: choosing it enables the matching period controls, and a
            // disabled list could not take the focus or the keys.
            auto& mode = GuiTest::Child<QRadioButton>(modal, quarterly ? "RBQuarter" : "RBMonth");
            mode.setFocus();
            QTest::keyClick(&mode, Qt::Key_Space);
            auto& combo = GuiTest::Child<QComboBox>(modal, quarterly ? "CBQuarter" : "CBMonth");
            combo.setFocus();
            // Home chooses the first item; typed letters search from there.
            QTest::keyClick(&combo, Qt::Key_Home);
            // An empty period keeps the first item, which is how the quarter test picks the first
            // quarter; "mar" moves on to "marzec".
            if (*period != '\0') {
                QTest::keyClicks(&combo, QString::fromUtf8(period));
            }
            auto& years = GuiTest::Child<QSpinBox>(modal, quarterly ? "EYearQ" : "EYearM");
            years.setFocus();
            QTest::keyClick(&years, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&years, QString::number(year));
            QTest::keyClick(&years, Qt::Key_Return);
        };
    }

    TSalesRegisterWnd* Register() const
    {
        // Null when no register is shown, which is how a test sees that Cancel opened none.
        return dynamic_cast<TSalesRegisterWnd*>(registry.Shown("SalesRegisterWnd"));
    }

    // The shown rows as "number|rate|net|VAT|gross".
    std::vector<std::string> Rows() const
    {
        const Velmocommons::TSelectResultFrame& frame = Register()->Frame();
        const QAbstractItemModel& model = *frame.List().model();
        std::vector<std::string> rows;
        for (int r = 0; r < model.rowCount(); ++r) {
            const Datacore::TSelectRecord& record = *frame.GetVisibleRecord(r);
            // The rate as its cell shows it, the amounts as the list formats them.
            std::string row = record.GetField(0)->GetText() + "|" + Clientsales::TSalesRegisterReport::RateText(record);
            // The last three of the 13 columns are net, VAT and gross; read from the model they
            // carry the list's format, as in "50,00|4,00|54,00".
            for (int c = 10; c < 13; ++c) {
                row += "|" + model.index(r, c).data().toString().toStdString();
            }
            rows.push_back(row);
        }
        return rows;
    }

    QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }

    // The register's export window as a user fills it: the file name typed, then Enter.
    static GuiTest::TModalAction SaveAs(const QString& path)
    {
        return [path](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& name = GuiTest::Child<QLineEdit>(modal, "EFile");
            name.setFocus();
            name.selectAll();
            GuiTest::TypeText(&name, path);
            QTest::keyClick(&name, Qt::Key_Return);
        };
    }

    // The register's print window: Print, by Enter.
    static GuiTest::TModalAction PrintFromWindow()
    {
        return [](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The name shows that the register's own print window opened and not that of another
            // list.
            EXPECT_EQ(modal.objectName(), QStringLiteral("PrintSalesReportWnd"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("PrintSalesReportWnd")));
            QTest::keyClick(&GuiTest::Child<QPushButton>(modal, "BPrint"), Qt::Key_Return);
        };
    }

    static QByteArray Read(const QString& path)
    {
        // A file that can't be opened reads as empty, so the searches in it fail as ordinary test
        // failures.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Companysettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    QMdiArea area;
    QWidget owner;
    std::function<bool(std::string&)> noSave;
    // Declared after the objects it is given, because members are built in this order and
    // destroyed in reverse: the registry goes first, while the area, the settings and the owner
    // still exist.
    Velmocommons::TWindowRegistry registry{server.recorder, settings, xdi, owner, noSave};
    GuiTest::TQuietProgress quiet;
    std::filesystem::path folder = TestSupport::FreshTestFolder("salesregister");
};

TEST_F(SalesRegisterOverKvserver, ShowsTheRowsOfTheMonthByRateAndSumsTheRateAmounts)
{
    // The first opening is photographed and cancelled, the second chooses March 2024; the answers
    // are used in the order given.
    GuiTest::AnswerModals({[](QWidget& modal) {
                               GuiTest::SaveScreenshots(modal, QStringLiteral("NewSalesRegisterWnd"));
                               static_cast<QDialog&>(modal).reject();
                           },
                           Choose(false, "mar", 2024)});
    registry.Open("NewSalesRegisterWnd");
    EXPECT_EQ(Register(), nullptr) << "Cancel opens no register";
    registry.Open("NewSalesRegisterWnd");
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_NE(Register(), nullptr);
    EXPECT_EQ(Register()->windowTitle(), QStringLiteral("Rejestr sprzedaży VAT marzec 2024"));
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 5u) << testing::PrintToString(rows);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("FV/1/03"); }), 2);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("FV/3/03"); }), 1)
        << "the duplicate is left out";
    EXPECT_NE(std::find(rows.begin(), rows.end(), "FV/3/03/2024|zw.|30,00|0,00|30,00"), rows.end())
        << testing::PrintToString(rows);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "FV/1/03/2024|8%|50,00|4,00|54,00"), rows.end())
        << testing::PrintToString(rows);

    // The request is the register's, with the dialog's choices.
    const Datacore::TRequest& request = server.recorder.requests.back();
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(request, "exaction"), "41");
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(request, "salesregister_start"), "2024-03-01");
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(request, "salesregister_end"), "2024-03-31");

    // Refresh asks for the register again and keeps the rows.
    const std::size_t sent = server.recorder.requests.size();
    Register()->findChild<QAction*>(QStringLiteral("ARefresh"))->trigger();
    // Exactly one more request: the refresh loads the register once and doesn't ask the server a
    // second time to show it.
    EXPECT_EQ(server.recorder.requests.size(), sent + 1);
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(server.recorder.requests.back(), "exaction"), "41");
    EXPECT_EQ(Rows(), rows);

    // A quarter through the window's own New.
    GuiTest::AnswerModals({Choose(true, "", 2024)});
    // The button triggers ANew, whose handler opens the kept dialog again. The answer is queued
    // before the click, as the click returns only after the dialog has closed.
    QTest::mouseClick(&GuiTest::Child<QPushButton>(*Register(), "Button1"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Register()->windowTitle(), QStringLiteral("Rejestr sprzedaży VAT I kwartał 2024"));
    EXPECT_EQ(Rows().size(), 5u);
    Register()->parentWidget()->resize(1260, 480);
    QCoreApplication::processEvents();
    EXPECT_TRUE(GuiTest::TextsWhole(*Register()->parentWidget()));
    EXPECT_TRUE(GuiTest::AmountsAlignedRight(*Register()->parentWidget()));
    GuiTest::SaveScreenshots(*Register()->parentWidget(), QStringLiteral("SalesRegisterWnd"));
}

TEST_F(SalesRegisterOverKvserver, PrintsAndSavesTheReportWithItemNumbersSumsAndTheRateSummary)
{
    GuiTest::AnswerModals({Choose(false, "mar", 2024)});
    registry.Open("NewSalesRegisterWnd");
    ASSERT_NE(Register(), nullptr);
    // ReportFormats() is shared by the tests of this process, so the size is set here instead of
    // relying on what an earlier test left.
    Clientcommons::ReportFormats().SalesRegister.FontSize = 8;

    const QString pdf = Path("register.pdf");
    GuiTest::UsePdfPrinter(pdf);
    GuiTest::AnswerModals({PrintFromWindow()});
    Register()->findChild<QAction*>(QStringLiteral("APrint"))->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("Lp."))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("Podsumowanie wg stawek:"))) << text->toStdString();
    const qsizetype summary = text->indexOf(QStringLiteral("Podsumowanie wg stawek:"));
    // Each search starts at the hit before it, so 23% is taken from the summary and not from the
    // rows above, and "8%" cannot match ahead of it. A missing text gives -1, which breaks the
    // chain of comparisons.
    const qsizetype rate23 = text->indexOf(QStringLiteral("23%"), summary);
    const qsizetype rate8 = text->indexOf(QStringLiteral("8%"), rate23);
    const qsizetype exempt = text->indexOf(QStringLiteral("zw."), rate8);
    const qsizetype total = text->indexOf(QStringLiteral("Razem"), exempt);
    EXPECT_TRUE(rate23 > summary && rate8 > rate23 && exempt > rate8 && total > exempt) << text->toStdString();
    // The sums row and the total: 300 + 50 + 30 + 10 net.
    EXPECT_GE(text->count(QStringLiteral("390,00")), 2) << text->toStdString();

    const QString html = Path("register.html");
    QString notice;
    // Two modal windows follow each other: the export window and the message that the file was
    // saved, whose text is kept in the notice.
    GuiTest::AnswerModals({SaveAs(html), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    Register()->findChild<QAction*>(QStringLiteral("AHtml"))->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(notice, QStringLiteral("Zestawienie zostało pomyślnie zapisane."));
    const QByteArray page = Read(html);
    const qsizetype header = page.indexOf("Podsumowanie wg stawek:");
    ASSERT_GE(header, 0) << page.toStdString();
    EXPECT_LT(header, page.indexOf("</body>"));
    EXPECT_TRUE(page.contains("Lp."));

    const QString sheet = Path("register.xls");
    GuiTest::AnswerModals({SaveAs(sheet), GuiTest::Press(QMessageBox::Ok)});
    Register()->findChild<QAction*>(QStringLiteral("AXls"))->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    const QByteArray workbook = Read(sheet);
    // The file starts with the UTF-8 byte order mark. It carries the data rows without the item
    // numbers, summary and sums that the printed report has.
    ASSERT_TRUE(workbook.startsWith("\xEF\xBB\xBF")) << workbook.left(40).toStdString();
    EXPECT_FALSE(workbook.contains("Lp."));
    EXPECT_FALSE(workbook.contains("Podsumowanie"));
    EXPECT_FALSE(workbook.contains("390,00"));
    EXPECT_TRUE(workbook.contains("2024-03-05T00:00:00.000")) << workbook.toStdString();
}

TEST_F(SalesRegisterOverKvserver, PrintsItsNumbersDatesAndAmountsUnbroken)
{
    // Rounding shows in these figures: 1 040,65 at 23% has 239,3495 tax, shown as 239,35, with 1
    // 280,00 gross; 10 037,15 has 2 308,5445 tax, shown as 2 308,54, with 12 345,69 gross. 520,00
    // at 8% gives 561,60 gross, and 123,45 is exempt and stays as it is.
    Save("FV/1/12/2026", 1, "2026-12-29", {{104065, 23}});
    Save("FV/12/12/2026", 1, "2026-12-30", {{1003715, 23}, {52000, 8}, {12345, -1}});
    GuiTest::AnswerModals({Choose(false, "gru", 2026)});
    registry.Open("NewSalesRegisterWnd");
    ASSERT_NE(Register(), nullptr);
    // One row for the invoice with a single rate and three for the one with three; the seeded
    // invoices of 2024 stay out.
    ASSERT_EQ(Rows().size(), 4u) << testing::PrintToString(Rows());

    const QString pdf = Path("december.pdf");
    GuiTest::UsePdfPrinter(pdf);
    GuiTest::AnswerModals({PrintFromWindow()});
    Register()->findChild<QAction*>(QStringLiteral("APrint"))->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    // One way of writing the thousands apart, whichever space the amounts take.
    text->replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* whole : {"FV/1/12/2026", "FV/12/12/2026", "29.12.2026", "30.12.2026", "1 280,00", "239,35",
                              "12 345,69", "2 308,54", "561,60", "123,45"}) {
        // A text broken over two lines in its cell would not be found whole, so a column that is
        // too narrow fails here.
        EXPECT_TRUE(text->contains(QString::fromUtf8(whole))) << whole << " in\n" << text->toStdString();
    }
}

TEST_F(SalesRegisterOverKvserver, TheRegistersFontSizeLeavesOtherListsAlone)
{
    GuiTest::AnswerModals({Choose(false, "mar", 2024)});
    registry.Open("NewSalesRegisterWnd");
    ASSERT_NE(Register(), nullptr);
    // The size 12 differs from both the register's default of 8 and the list's 9, so finding it
    // shows which format a report took.
    Clientcommons::ReportFormats().SalesRegister.FontSize = 12;
    const auto markupOf = [](Velmocommons::TListReport& report) {
        std::vector<std::string> lines;
        // EXPECT, because ASSERT returns without a value and can't be used in a lambda that
        // returns a string.
        EXPECT_TRUE(report.Build(Docoutput::tsDocRender, {.Title = "R"}, Docoutput::TFixedSheetSizeSource{}, lines));
        std::string text;
        for (const std::string& line : lines) {
            text += line;
        }
        return text;
    };
    // Both reports are built over the same frame, so a difference between them comes from the
    // report class and its format.
    Clientsales::TSalesRegisterReport registerReport(Register()->Frame());
    Velmocommons::TListReport listReport(Register()->Frame());
    const std::string registerMarkup = markupOf(registerReport);
    const std::string listMarkup = markupOf(listReport);
    // Put back once both markups are built, as the formats are shared with tests that run after
    // this one.
    Clientcommons::ReportFormats().SalesRegister.FontSize = 8;
    EXPECT_NE(registerMarkup.find("12pt"), std::string::npos);
    EXPECT_EQ(listMarkup.find("12pt"), std::string::npos);
    EXPECT_NE(listMarkup.find("9pt"), std::string::npos);
    EXPECT_EQ(Clientcommons::DefaultReportFormats().SalesRegister.FontSize, 8);
    // The list's own report has neither item numbers nor the rate summary.
    EXPECT_EQ(listMarkup.find("Lp."), std::string::npos);
    EXPECT_EQ(listMarkup.find("Podsumowanie"), std::string::npos);
}

} // namespace
