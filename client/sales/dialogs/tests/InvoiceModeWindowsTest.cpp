// The calculation method's windows and the corrected kind window offscreen: the information
// window in display mode opening a picture enlarged, the chart window closed by a click or Esc,
// and the corrected kind chosen with keys, kept for the next correction, or cancelled.
#include "client/documents/invoicemode/InvoiceModeChartWnd.h"
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"
#include "client/sales/dialogs/NewCrtInvoiceCITypeWnd.h"
#include "client/documents/invoicemode/InvoiceModeSelectionFrame.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// Each test shows its window with exec, which returns only when the window closes, so the clicks
// and key presses are handed to AnswerModals beforehand and run while the window is open.
class InvoiceModeWindowsTest : public testing::Test
{
protected:
    // The titles and captions compared below are Polish literals, so the language is set before
    // each test.
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(InvoiceModeWindowsTest, TheInfoWindowShowsTitlesAndOpensThePictureEnlarged)
{
    Clientdocuments::TInvoiceModeInfoWnd window;
    QString caption;
    bool chartShown = false;
    GuiTest::AnswerModals({[&](QWidget&) {
        Clientdocuments::TInvoiceModeSelectionFrame& frame = *window.InvoiceModeSelectionFrame;
        // In this window the modes are only described: the radio button is hidden and a plain
        // label stands in its place.
        EXPECT_FALSE(GuiTest::Child<QRadioButton>(frame, "RBNetInvoice").isVisible());
        EXPECT_TRUE(GuiTest::Child<QLabel>(frame, "LNetInvoice").isVisible());
        EXPECT_FALSE(GuiTest::Child<QLabel>(frame, "NetImage").pixmap().isNull())
            << "the window's texts keep the pictures";
        EXPECT_FALSE(GuiTest::Child<QLabel>(frame, "LNetInvoiceHint").text().contains(QStringLiteral("||||")));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("InvoiceModeInfoWnd")));
        // The answer for the chart has to be registered before the click that opens it, because
        // that click does not return until the chart is closed.
        GuiTest::AnswerModals({[&](QWidget& chart) {
            chartShown = &chart == window.ChartWnd;
            // Copied while the chart is open and compared after exec, together with chartShown,
            // which stays false if the picture never opened the chart.
            caption = window.ChartWnd->LCaption->text();
            EXPECT_TRUE(GuiTest::SaveScreenshots(chart, QStringLiteral("InvoiceModeChartWnd")));
            QTest::mouseClick(window.ChartWnd->LLegalNote, Qt::LeftButton);
        }});
        QTest::mouseClick(&GuiTest::Child<QLabel>(frame, "NetImage"), Qt::LeftButton);
        // Reached once the chart is closed; Esc then rejects the information window itself.
        QTest::keyClick(&window, Qt::Key_Escape);
    }});
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(chartShown);
    EXPECT_EQ(caption, QStringLiteral("Faktura netto - schemat poglądowy"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Metoda obliczeń na fakturach - informacja"));
}

TEST_F(InvoiceModeWindowsTest, TheChartClosesOnEscapeAndKeepsItsPicture)
{
    Clientdocuments::TInvoiceModeChartWnd chart;
    chart.SetChartCaption(QStringLiteral("Faktura brutto - schemat poglądowy"));
    chart.LoadChart("GROSSINVOICECHART");
    // The image keeps its own pixels, so it can still be compared after the label is given another
    // picture.
    const QImage picture = chart.Image->pixmap().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 128, 0));
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 2), QColor(128, 128, 128));
    // An unknown name must leave the loaded picture in place, not clear the label.
    chart.LoadChart("NOSUCHCHART");
    EXPECT_EQ(chart.Image->pixmap().toImage(), picture);
    GuiTest::AnswerModals({[&](QWidget&) { QTest::keyClick(&chart, Qt::Key_Escape); }});
    EXPECT_EQ(chart.exec(), QDialog::Rejected);
}

TEST_F(InvoiceModeWindowsTest, TheCorrectedKindIsChosenAndKept)
{
    // One window serves all cases, so each case starts from the kind the previous one left.
    TNewCrtInvoiceCITypeWnd window;
    EXPECT_EQ(window.GetCorrectedKind(), 1u);
    struct TCase
    {
        // Positive values press Down, negative ones Up, and zero leaves the check where it was.
        int downs;
        bool ok;
        std::uint32_t kind;
    };
    // Arrow keys move the check; the last choice stays for the next correction.
    for (const TCase& c : {TCase{3, true, 3}, TCase{0, true, 3}, TCase{-1, true, 9}, TCase{-2, false, 1}}) {
        // From kind 1 three Downs reach 3; the next case only confirms 3; one Up gives 9; two more
        // Ups give 1, and Esc follows. The kind is then 1 and not the accepted 9, so a caller has
        // to look at the result of exec first.
        GuiTest::AnswerModals({[&](QWidget&) {
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            QRadioButton* checked = nullptr;
            for (QRadioButton* radio : {window.RBVat, window.RBVatMP, window.RBMargin, window.RBVatRR}) {
                if (radio->isChecked())
                    checked = radio;
            }
            checked->setFocus();
            // The focus moves with the check, so the focused widget is asked for again before
            // every key.
            for (int i = 0; i < std::abs(c.downs); ++i)
                QTest::keyClick(window.focusWidget(), c.downs > 0 ? Qt::Key_Down : Qt::Key_Up);
            if (c.downs == 3) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("NewCrtInvoiceCITypeWnd")));
            }
            QTest::keyClick(window.focusWidget(), c.ok ? Qt::Key_Return : Qt::Key_Escape);
        }});
        EXPECT_EQ(window.exec() == QDialog::Accepted, c.ok);
        EXPECT_EQ(window.GetCorrectedKind(), c.kind) << c.downs;
    }
}

} // namespace
