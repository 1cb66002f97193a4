// The sales register's own format dialog beside the one the other lists share: a window of its
// own under its own section, editing the register's format alone, its Default giving the register's
// defaults whatever the lists' are (Arial as the installed family that prints for it); the dialog
// drawn at 100 % and 200 %.
#include "client/framework/reports/PrintReportFormatWnd.h"
#include "client/framework/reports/ReportWindows.h"

#include "client/commons/reports/ReportFormats.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QFont>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;
using Clientcommons::TReportFormats;

TEST(SalesReportFormatWnd, TheRegisterEditsItsOwnFormatInItsOwnWindow)
{
    GuiTest::UseClientLanguages(1);
    TPrintReportFormatWnd& sales = ReportFormatWindow(&TReportFormats::SalesRegister);
    TPrintReportFormatWnd& lists = ReportFormatWindow();
    EXPECT_NE(&sales, &lists);
    EXPECT_EQ(&ReportFormatWindow(&TReportFormats::StockTaking), &lists);
    EXPECT_NE(dynamic_cast<TPrintSalesReportFormatWnd*>(&sales), nullptr);
    EXPECT_EQ(sales.objectName(), QStringLiteral("PrintSalesReportFormatWnd"));
    EXPECT_EQ(sales.windowTitle(), QStringLiteral("Print formatting"));
    GuiTest::UseClientLanguages(0);

    const TReportFormats before = Clientcommons::ReportFormats();
    Clientcommons::TReportFormat& register_ = Clientcommons::ReportFormats().SalesRegister;
    register_ = {"Arial", 11, 15, 15, 15, 15};
    GuiTest::AnswerModals({[](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("PrintSalesReportFormatWnd")));
        auto& size = GuiTest::Child<QSpinBox>(modal, "UDFontSize");
        EXPECT_EQ(size.value(), 11);
        size.setValue(12);
        QTest::keyClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::Key_Return);
    }});
    EXPECT_TRUE(sales.Edit(register_, Clientcommons::DefaultReportFormats().SalesRegister));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(register_.FontSize, 12);
    EXPECT_EQ(Clientcommons::ReportFormats().Lists, before.Lists) << "the other lists' format stays";

    // Default gives the register's defaults, not the lists'.
    GuiTest::AnswerModals({[](QWidget& modal) {
        GuiTest::Child<QPushButton>(modal, "BDefault").click();
        QTest::keyClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::Key_Return);
    }});
    EXPECT_TRUE(sales.Edit(register_, Clientcommons::DefaultReportFormats().SalesRegister));
    EXPECT_EQ(register_.FontSize, 8);
    EXPECT_EQ(register_.MarginLeft, 10);
    EXPECT_EQ(register_.MarginBottom, 10);
    EXPECT_EQ(register_.FontName, QFontInfo(QFont(QStringLiteral("Arial"))).family().toStdString())
        << "Arial, or the installed family that prints in its place";
    EXPECT_NE(Clientcommons::DefaultReportFormats().Lists.FontSize, 8);
    Clientcommons::ReportFormats() = before;
}

// The font is picked in a font list of the installed families, each drawn in its own face; the
// keyboard moves the choice, and OK stores the family chosen.
TEST(SalesReportFormatWnd, TheFontIsPickedFromTheInstalledFamiliesByKeys)
{
    GuiTest::UseClientLanguages(0);
    TPrintReportFormatWnd& lists = ReportFormatWindow();
    auto* fonts = dynamic_cast<QFontComboBox*>(&GuiTest::Child<QComboBox>(lists, "CBFonts"));
    ASSERT_NE(fonts, nullptr);
    EXPECT_FALSE(fonts->isEditable()) << "a typed name that is no font is never stored";
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    ASSERT_GT(fonts->count(), 0);
    for (int index = 0; index < fonts->count(); ++index)
        EXPECT_TRUE(families.contains(fonts->itemText(index))) << fonts->itemText(index).toStdString();

    const TReportFormats before = Clientcommons::ReportFormats();
    Clientcommons::TReportFormat format{fonts->itemText(0).toStdString(), 9, 10, 10, 10, 10};
    QString last;
    GuiTest::AnswerModals({[&last](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& combo = GuiTest::Child<QComboBox>(modal, "CBFonts");
        EXPECT_EQ(combo.currentIndex(), 0);
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_End);
        last = combo.itemText(combo.count() - 1);
        EXPECT_EQ(combo.currentText(), last);
        QTest::keyClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::Key_Return);
    }});
    EXPECT_TRUE(lists.Edit(format, Clientcommons::DefaultReportFormats().Lists));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(format.FontName, last.toStdString());
    EXPECT_EQ(format.FontSize, 9);
    Clientcommons::ReportFormats() = before;
}

} // namespace
