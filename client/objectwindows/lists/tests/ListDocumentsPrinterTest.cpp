// The documents of a customers list over a real kvserver on 127.0.0.1 printed one by one to a PDF
// printer: the progress of the selected rows, a refused document skipped, Abort ending the run
// after the document at hand, and the window manager refusing a view switch meanwhile.
#include "client/objectwindows/lists/DocsProgressWnd.h"
#include "client/objectwindows/lists/ListDocumentsPrinter.h"
#include "client/objectwindows/lists/ObjectListWindowEx.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"

#include <QItemSelectionModel>
#include <QMdiArea>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>

namespace ListDocumentsPrinterTest {

using namespace Velmocommons;
using ClientTest::TLoggedInKvServer;

constexpr std::uint32_t CustomerId = Fieldnames::ColumnId<Gxdataspace::TCustomer, "id">();
constexpr std::uint32_t CustomerName = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();

// Prints each customer's name; refuses the names it is told to; a hook runs before each print.
class TCustomerPrintouts final : public TListDocumentsPrinter
{
public:
    using TListDocumentsPrinter::TListDocumentsPrinter;

    std::string refusedName;
    std::function<void(int printed)> beforePrint;
    std::vector<std::string> printed;
    std::vector<QString> statuses;

protected:
    bool AcceptDocument(Datacore::TBasicDataObject& object, std::string& status) override
    {
        const std::string name = object.FindProperty(CustomerName)->AsUtf8();
        status = name;
        return name != refusedName;
    }
    void BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup) override
    {
        statuses.push_back(ProgressWnd().GetStatus());
        if (beforePrint) {
            beforePrint(static_cast<int>(printed.size()));
        }
        const std::string name = object.FindProperty(CustomerName)->AsUtf8();
        printed.push_back(name);
        markup = {"<document><head><title>Kontrahent</title></head><body>",
                  "<p fontsize=\"14pt\">" + name + "</p>", "</body></document>"};
    }
};

class TCustomersDocumentsWindow : public TObjectListWindowEx
{
public:
    explicit TCustomersDocumentsWindow(Clientcommons::TServerConnection& connection)
        : TObjectListWindowEx("CustomersTestWnd", connection), printouts(*this)
    {
        Query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::CustomerDirectory));
        Query.SetOrderByColumn(CustomerName);
        Frame().KeyColumn = CustomerId;
        Frame().ClientSort = true;
        ObjectTypeId = Gxdataspace::TCustomer::TypeId;
        (new QVBoxLayout(this))->addWidget(&Frame());
    }
    bool Busy() const override { return printouts.Busy(); }

    TCustomerPrintouts printouts;
};

class ListDocumentsPrinterOverKvserver : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        Gxdataspace::RegisterDataModel();
        for (int i = 0; i < 10; ++i) {
            Gxdataspace::TCustomer customer;
            customer.FindProperty(CustomerName)->SetAsUtf8("Kontrahent " + std::to_string(i) + " Łódź");
            ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0});
        }
        QPrinter& printer = Docoutput::CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((folder / "wydruk.pdf").string()));
        area.resize(900, 500);
        xdi.MdiArea = &area;
        xdi.SetMode(1);
        area.show();
        xdi.ShowWindow(listWindow, [this] { return new TCustomersDocumentsWindow(server.recorder); }, 0);
        ASSERT_NE(listWindow, nullptr);
        window = static_cast<TCustomersDocumentsWindow*>(listWindow);
        ASSERT_EQ(window->Frame().GetRecordCount(), 10);
        QObject::connect(window->printouts.ProgressWnd().PBProgress, &QProgressBar::valueChanged,
                         [this](int value) { positions.push_back(value); });
    }
    void TearDown() override
    {
        Docoutput::CurrentPrinter().setOutputFileName({});
        xdi.DestroyAllWindows();
        std::filesystem::remove_all(folder);
    }

    // Selects the rows, with Ctrl as a user does.
    void SelectRows(const std::vector<int>& rows) const
    {
        QItemSelectionModel& selection = *window->Frame().List().selectionModel();
        selection.clearSelection();
        for (const int row : rows) {
            selection.select(window->Frame().Model().index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    std::string NameAt(int row) const
    {
        return "Kontrahent " + std::to_string(row) + " Łódź";
    }

    TLoggedInKvServer server;
    std::filesystem::path folder = TestSupport::FreshTestFolder("listdocuments");
    QMdiArea area;
    TXDI xdi;
    TListWindow* listWindow = nullptr;
    TCustomersDocumentsWindow* window = nullptr;
    std::vector<int> positions;
};

TEST_F(ListDocumentsPrinterOverKvserver, TheSelectedRowsPrintInTheShownOrderWithTheirProgress)
{
    SelectRows({1, 4, 6, 9});
    bool disabledMeanwhile = false;
    bool switchRefused = false;
    window->printouts.beforePrint = [&](int) {
        disabledMeanwhile = !window->isEnabled() && window->printouts.ProgressWnd().isVisible();
        switchRefused = !xdi.SetMode(0);
    };
    window->printouts.ProcessSelectedDocuments(true);

    EXPECT_EQ(window->printouts.printed, (std::vector<std::string>{NameAt(1), NameAt(4), NameAt(6), NameAt(9)}));
    EXPECT_EQ(window->printouts.statuses.front(), QString::fromStdString(NameAt(1)));
    std::erase(positions, 0);
    EXPECT_EQ(positions, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(switchRefused);
    EXPECT_EQ(xdi.Mode(), 1);
    EXPECT_NE(listWindow, nullptr);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->printouts.ProgressWnd().isVisible());
    EXPECT_FALSE(window->Busy());
    EXPECT_TRUE(std::filesystem::file_size(folder / "wydruk.pdf") > 0);
}

TEST_F(ListDocumentsPrinterOverKvserver, ARefusedDocumentIsSkippedAndStillCounted)
{
    SelectRows({0, 2, 3, 8});
    window->printouts.refusedName = NameAt(2);
    window->printouts.ProcessSelectedDocuments(true);

    EXPECT_EQ(window->printouts.printed, (std::vector<std::string>{NameAt(0), NameAt(3), NameAt(8)}));
    std::erase(positions, 0);
    EXPECT_EQ(positions, (std::vector<int>{25, 50, 75, 100}));
}

TEST_F(ListDocumentsPrinterOverKvserver, AbortAfterTheSecondDocumentEndsTheRun)
{
    window->printouts.beforePrint = [&](int printed) {
        if (printed == 1) {
            window->printouts.ProgressWnd().BAbort->click();
        }
    };
    window->printouts.ProcessSelectedDocuments(false);

    EXPECT_EQ(window->printouts.printed, (std::vector<std::string>{NameAt(0), NameAt(1)}));
    std::erase(positions, 0);
    EXPECT_EQ(positions, (std::vector<int>{10, 20}));
    EXPECT_TRUE(window->isEnabled());
    // The next run starts afresh.
    positions.clear();
    window->printouts.printed.clear();
    window->printouts.beforePrint = nullptr;
    SelectRows({5});
    window->printouts.ProcessSelectedDocuments(true);
    EXPECT_EQ(window->printouts.printed, std::vector<std::string>{NameAt(5)});
}

TEST_F(ListDocumentsPrinterOverKvserver, NothingSelectedPrintsNothing)
{
    SelectRows({});
    window->printouts.ProcessSelectedDocuments(true);

    EXPECT_TRUE(window->printouts.printed.empty());
    std::erase(positions, 0);
    EXPECT_TRUE(positions.empty());
}

} // namespace ListDocumentsPrinterTest
