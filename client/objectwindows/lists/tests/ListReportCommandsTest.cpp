// The report actions of a customers list over a real kvserver on 127.0.0.1, the export windows
// typed with keys: CSV files in the chosen separators and charsets, with or without the heading
// row, of the selected rows only, never with a hidden column; a spreadsheet that parses as XML;
// a landscape PDF; and the list reports' format, saved through the format-changed handler.
#include "client/commons/reports/PdfSheets.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/framework/frames/choices/CharsetFrame.h"
#include "client/framework/frames/choices/CsvChoices.h"
#include "client/objectwindows/lists/ObjectListWindowEx.h"
#include "client/framework/reports/ExportReportWnd.h"
#include "client/framework/reports/PdfExportParamsWnd.h"
#include "client/framework/reports/PrintReportFormatWnd.h"
#include "client/framework/reports/ReportWindows.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/render/printing/Printing.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>

namespace ListReportCommandsTest {

using namespace Velmocommons;
using ClientTest::TLoggedInKvServer;

constexpr std::uint32_t CustomerId = Fieldnames::ColumnId<Gxdataspace::TCustomer, "id">();
constexpr std::uint32_t CustomerName = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t CustomerAddress = Fieldnames::ColumnId<Gxdataspace::TCustomer, "address">();

class TCustomersReportWindow : public TObjectListWindowEx
{
public:
    explicit TCustomersReportWindow(Clientcommons::TServerConnection& connection)
        : TObjectListWindowEx("CustomersTestWnd", connection)
    {
        setWindowTitle(QStringLiteral("Kontrahenci"));
        Query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::CustomerDirectory));
        Query.SetOrderByColumn(CustomerName);
        Frame().KeyColumn = CustomerId;
        Frame().ClientSort = true;
        Frame().HiddenColumns = {CustomerAddress};
        (new QVBoxLayout(this))->addWidget(&Frame());
    }
};

class ListReportCommandsOverKvserver : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        for (const char* name : {"Ząbek Sp. z o.o.", "Anna Nowak"}) {
            Gxdataspace::TCustomer customer;
            customer.FindProperty(CustomerName)->SetAsUtf8(name);
            customer.FindProperty(CustomerAddress)->SetAsUtf8("ul. Ukryta 1");
            ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0});
        }
        Docoutput::SetJobProgress(&quiet);
        window.resize(800, 400);
        window.show();
        window.PrepareQuery();
        window.RunQuery();
        ASSERT_EQ(window.Frame().GetRecordCount(), 2);
    }
    void TearDown() override
    {
        Docoutput::SetJobProgress(nullptr);
        std::filesystem::remove_all(folder);
    }

    // The window of the kind as a step opens it: the file name typed, the test's own choices, Enter.
    GuiTest::TModalAction Export(const std::filesystem::path& file,
                                 const std::function<void(TExportReportWnd&)>& choose = {})
    {
        return [file, choose](QWidget& modal) {
            auto& export_ = dynamic_cast<TExportReportWnd&>(modal);
            ASSERT_TRUE(GuiTest::ActivateWindow(export_));
            if (choose) {
                choose(export_);
            }
            QLineEdit& name = GuiTest::Child<QLineEdit>(export_, "EFile");
            name.setFocus();
            name.selectAll();
            GuiTest::TypeText(&name, QString::fromStdString(file.string()));
            QTest::keyClick(&name, Qt::Key_Return);
        };
    }
    std::string Exported(const char* action, const std::string& name,
                         const std::function<void(TExportReportWnd&)>& choose = {})
    {
        const std::filesystem::path file = folder / name;
        GuiTest::AnswerModals({Export(file, choose), GuiTest::Press(QMessageBox::Ok)});
        window.Action(action)->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return TestSupport::ReadFile(file);
    }

    TLoggedInKvServer server;
    GuiTest::TQuietProgress quiet;
    std::filesystem::path folder = TestSupport::FreshTestFolder("listreports");
    TCustomersReportWindow window{server.recorder};
};

struct TCsvCase
{
    const char* name;
    std::int32_t charset;
    char letter;
};

class ListReportCsvTest : public ListReportCommandsOverKvserver, public testing::WithParamInterface<TCsvCase>
{
};

TEST_P(ListReportCsvTest, WritesTheRowsInTheChosenCharsetWithTheHeadingRow)
{
    const std::string csv = Exported("ACsv", GetParam().name, [this](TExportReportWnd& export_) {
        QTest::mouseClick(&GuiTest::Child<QRadioButton>(export_, "RBAll"), Qt::LeftButton);
        QTest::mouseClick(&GuiTest::Child<QRadioButton>(export_, "RBSemicolon"), Qt::LeftButton);
        GuiTest::Child<QComboBox>(export_, "CBDecimalSeparator").setCurrentIndex(0);
        export_.findChild<TCharsetFrame*>()->SetCharset(GetParam().charset);
        GuiTest::Child<QCheckBox>(export_, "CBIncludeHeadingRow").setChecked(true);
    });
    const std::string zabek = std::string("Z") + GetParam().letter + "bek Sp. z o.o.";
    EXPECT_NE(csv.find(zabek), std::string::npos) << csv;
    EXPECT_NE(csv.find("Anna Nowak"), std::string::npos);
    EXPECT_EQ(csv.find("Ukryta"), std::string::npos) << "a hidden column is never reported";
    EXPECT_NE(csv.find(';'), std::string::npos);
    // Heading row, then a line per customer.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv;
}

INSTANTIATE_TEST_SUITE_P(Charsets, ListReportCsvTest,
                         testing::Values(TCsvCase{"cp1250.csv", 11, '\xB9'},
                                         TCsvCase{"latin2.csv", 2, '\xB1'}),
                         [](const testing::TestParamInfo<TCsvCase>& test) {
                             return std::string(test.param.charset == 11 ? "Cp1250" : "Iso88592");
                         });

TEST_F(ListReportCommandsOverKvserver, SelectedOnlyWithNothingSelectedWritesTheHeadingOnly)
{
    window.Frame().List().clearSelection();
    const std::string headed = Exported("ACsv", "heading.csv", [](TExportReportWnd& export_) {
        QTest::mouseClick(&GuiTest::Child<QRadioButton>(export_, "RBSelected"), Qt::LeftButton);
        GuiTest::Child<QCheckBox>(export_, "CBIncludeHeadingRow").setChecked(true);
    });
    EXPECT_EQ(std::count(headed.begin(), headed.end(), '\n'), 1) << headed;
    EXPECT_EQ(headed.find("Nowak"), std::string::npos);

    const std::string bare = Exported("ACsv", "bare.csv", [](TExportReportWnd& export_) {
        // The choices of the last export persist.
        EXPECT_TRUE(export_.GetSelectedOnly());
        GuiTest::Child<QCheckBox>(export_, "CBIncludeHeadingRow").setChecked(false);
    });
    EXPECT_TRUE(bare.empty()) << bare;
}

TEST_F(ListReportCommandsOverKvserver, TheColumnBoxesLeaveTheHiddenColumnOutAndKeepTheUsersChecks)
{
    const std::string first = Exported("AHtml", "first.html", [](TExportReportWnd& export_) {
        EXPECT_EQ(export_.findChild<QCheckBox*>(QStringLiteral("Column%1").arg(CustomerAddress)), nullptr);
        auto* name = export_.findChild<QCheckBox*>(QStringLiteral("Column%1").arg(CustomerName));
        ASSERT_NE(name, nullptr);
        name->setChecked(false);
    });
    EXPECT_EQ(first.find("Nowak"), std::string::npos);
    EXPECT_EQ(first.find("Ukryta"), std::string::npos);
    const std::string second = Exported("AHtml", "second.html", [](TExportReportWnd& export_) {
        EXPECT_FALSE(export_.GetSelectedColumns().contains(CustomerName));
        export_.findChild<QCheckBox*>(QStringLiteral("Column%1").arg(CustomerName))->setChecked(true);
    });
    EXPECT_NE(second.find("Ząbek"), std::string::npos);
    EXPECT_NE(second.find("</body>"), std::string::npos);
}

TEST_F(ListReportCommandsOverKvserver, TheSpreadsheetStartsWithTheUtf8MarkAndParses)
{
    const std::string sheet = Exported("AXls", "sheet.xls");
    ASSERT_GT(sheet.size(), 3U);
    EXPECT_EQ(sheet.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(sheet.find("Ząbek"), std::string::npos);
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QString::fromStdString((folder / "sheet.xls").string())});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST_F(ListReportCommandsOverKvserver, ALandscapePdfTakesTheSheetTurned)
{
    const Clientcommons::TPdfReportPage before = Clientcommons::PdfReportPage();
    const std::filesystem::path file = folder / "kontrahenci.pdf";
    GuiTest::AnswerModals(
        {[&](QWidget& modal) {
             auto& export_ = dynamic_cast<TExportReportWnd&>(modal);
             ASSERT_TRUE(GuiTest::ActivateWindow(export_));
             GuiTest::TypeText(&GuiTest::Child<QLineEdit>(export_, "EFile"),
                               QString::fromStdString(file.string()));
             // The parameters window, answered next, opens once this answer is done.
             QTimer::singleShot(0, &export_, [&export_] {
                 GuiTest::Child<QPushButton>(export_, "BParams").click();
                 EXPECT_TRUE(GuiTest::SaveScreenshots(export_, QStringLiteral("PdfReportWnd")));
                 GuiTest::Child<QPushButton>(export_, "BSave").click();
             });
         },
         [](QWidget& params) {
             auto& page = dynamic_cast<TPdfExportParamsWnd&>(params);
             EXPECT_TRUE(GuiTest::SaveScreenshots(page, QStringLiteral("PdfExportParamsWnd")));
             GuiTest::Child<QRadioButton>(page, "RBLandscape").setChecked(true);
             GuiTest::Child<QComboBox>(page, "CBFormat")
                 .setCurrentIndex(Clientcommons::PdfSheetIndex(210, 297));
             QTest::keyClick(&GuiTest::Child<QPushButton>(page, "BOK"), Qt::Key_Return);
         },
         GuiTest::Press(QMessageBox::Ok)});
    window.Action("APdf")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    Clientcommons::PdfReportPage() = before;

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // A4 turned: 841.89 x 595.28 points, which older pdfinfo rounds.
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("Page size: +(841\\.89|842) x 595(\\.28)? pts"))))
        << text.toStdString();
    const std::optional<QString> pages = GuiTest::PdfText(QString::fromStdString(file.string()));
    ASSERT_TRUE(pages.has_value());
    EXPECT_TRUE(pages->contains(QStringLiteral("Ząbek")));
}

TEST_F(ListReportCommandsOverKvserver, AConfirmedFormatIsKeptAndAnnouncedOnce)
{
    const Clientcommons::TReportFormats before = Clientcommons::ReportFormats();
    int announced = 0;
    Clientcommons::SetReportFormatChangedHandler([&] { ++announced; });
    GuiTest::AnswerModals({[](QWidget& modal) {
        auto& format = dynamic_cast<TPrintReportFormatWnd&>(modal);
        EXPECT_TRUE(GuiTest::SaveScreenshots(format, QStringLiteral("PrintReportFormatWnd")));
        GuiTest::Child<QSpinBox>(format, "UDFontSize").setValue(12);
        QTest::keyClick(&GuiTest::Child<QPushButton>(format, "BOK"), Qt::Key_Return);
    }});
    window.Action("APrintFormat")->trigger();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Clientcommons::ReportFormats().Lists.FontSize, 12);
    EXPECT_EQ(Clientcommons::ReportFormats().SalesRegister, before.SalesRegister);

    GuiTest::AnswerModals({[](QWidget& modal) {
        auto& format = dynamic_cast<TPrintReportFormatWnd&>(modal);
        GuiTest::Child<QPushButton>(format, "BDefault").click();
        QTest::keyClick(&format, Qt::Key_Escape);
    }});
    window.Action("APrintFormat")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Clientcommons::ReportFormats().Lists.FontSize, 12);
    Clientcommons::SetReportFormatChangedHandler({});
    Clientcommons::ReportFormats() = before;
}

// A font this machine lacks shows as the installed family that prints in its place, and OK stores
// that family, never an empty name.
TEST_F(ListReportCommandsOverKvserver, AStoredFontThatIsNotInstalledShowsAsTheOneThatPrints)
{
    const Clientcommons::TReportFormats before = Clientcommons::ReportFormats();
    Clientcommons::ReportFormats().Lists.FontName = "Nieistniejąca Czcionka";
    const QString standIn = QFontInfo(QFont(QStringLiteral("Nieistniejąca Czcionka"))).family();
    ASSERT_TRUE(QFontDatabase::families().contains(standIn)) << standIn.toStdString();
    GuiTest::AnswerModals({[&standIn](QWidget& modal) {
        auto& format = dynamic_cast<TPrintReportFormatWnd&>(modal);
        const auto& fonts = GuiTest::Child<QComboBox>(format, "CBFonts");
        EXPECT_GE(fonts.currentIndex(), 0);
        EXPECT_EQ(fonts.currentText(), standIn);
        QTest::keyClick(&GuiTest::Child<QPushButton>(format, "BOK"), Qt::Key_Return);
    }});
    window.Action("APrintFormat")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Clientcommons::ReportFormats().Lists.FontName, standIn.toStdString());
    Clientcommons::ReportFormats() = before;
}

TEST_F(ListReportCommandsOverKvserver, ThePrintWindowPrintsTheRowsOnThePrinter)
{
    const std::filesystem::path file = folder / "wydruk.pdf";
    GuiTest::UsePdfPrinter(QString::fromStdString(file.string()));
    GuiTest::AnswerModals({[](QWidget& modal) {
        auto& print = dynamic_cast<TExportReportWnd&>(modal);
        EXPECT_TRUE(GuiTest::SaveScreenshots(print, QStringLiteral("PrintReportWnd")));
        EXPECT_FALSE(GuiTest::Child<QGroupBox>(print, "GBFile").isVisible());
        QTest::keyClick(&GuiTest::Child<QPushButton>(print, "BPrint"), Qt::Key_Return);
    }});
    window.Action("APrint")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    Docoutput::CurrentPrinter().setOutputFileName({});
    const std::optional<QString> text = GuiTest::PdfText(QString::fromStdString(file.string()));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("Kontrahenci")));
    EXPECT_TRUE(text->contains(QStringLiteral("Anna Nowak")));
}

} // namespace ListReportCommandsTest
