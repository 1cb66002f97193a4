// The invoices list's reports over a real kvserver on 127.0.0.1: the title follows the view, and the
// amounts summary ticked in the document HTML window adds one sums line under the rows, while the
// PDF window keeps its own box unticked.
#include "client/framework/reports/ExportReportWnd.h"
#include "client/framework/reports/ReportWindows.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace InvoicesListReportTest {

using InvoiceListsTest::InvoicesListWndOverKvserver;
using Velmocommons::TExportReportWnd;

// The HTML report of the list's rows, the summary box as asked; the title the window showed.
std::string HtmlReport(Clientinvoicelists::TInvoicesListWnd& list, const std::filesystem::path& file,
                       bool summary, QString& title)
{
    GuiTest::AnswerModals(
        {[&](QWidget& modal) {
             auto& window = dynamic_cast<TExportReportWnd&>(modal);
             ASSERT_TRUE(GuiTest::ActivateWindow(window));
             title = GuiTest::Child<QLineEdit>(window, "ETitle").text();
             auto& box = GuiTest::Child<QCheckBox>(window, "CBSummary");
             EXPECT_TRUE(box.isVisible());
             box.setChecked(summary);
             EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("DocumentsHtmlReportWnd")));
             auto& name = GuiTest::Child<QLineEdit>(window, "EFile");
             name.setFocus();
             name.selectAll();
             GuiTest::TypeText(&name, QString::fromStdString(file.string()));
             QTest::keyClick(&name, Qt::Key_Return);
         },
         GuiTest::Press(QMessageBox::Ok)});
    list.findChild<QAction*>(QStringLiteral("AHtml"))->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    return TestSupport::ReadFile(file);
}

std::size_t Rows(const std::string& html)
{
    std::size_t count = 0;
    for (std::size_t at = html.find("<tr"); at != std::string::npos; at = html.find("<tr", at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(InvoicesListWndOverKvserver, TheReportIsTitledByTheViewAndSumsOnlyWhenAsked)
{
    SaveInvoice("FV/1/2026", false);
    SaveInvoice("fv/1/2026", true);
    SaveInvoice("FV/2/2026", false);
    Clientinvoicelists::TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->SetViewKind(1);
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    const std::filesystem::path folder = TestSupport::FreshTestFolder("invoicesreport");
    QString title;
    const std::string plain = HtmlReport(*list, folder / "plain.html", false, title);
    EXPECT_EQ(title, QStringLiteral("Zapisane faktury VAT"));
    EXPECT_NE(plain.find("Zapisane faktury VAT"), std::string::npos);
    const std::string summed = HtmlReport(*list, folder / "summed.html", true, title);
    EXPECT_EQ(Rows(summed), Rows(plain) + 1);
    // Each document window keeps its own box.
    EXPECT_FALSE(
        GuiTest::Child<QCheckBox>(Velmocommons::ExportReportWindow(Velmocommons::TExportKind::Pdf,
                                                                   Velmocommons::TReportWindowSet::Documents),
                                  "CBSummary")
            .isChecked());
    std::filesystem::remove_all(folder);
}

} // namespace InvoicesListReportTest
