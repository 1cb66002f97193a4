// The payments frame offscreen over an invoice's payments: the rows and columns with and without
// the extended columns, the method cell empty for skip, adding and editing through the payment
// dialog the columns call for (confirmed or cancelled), and deleting a new payment entirely and a
// stored one by its mark.
#include "client/sales/frames/PaymentDialog.h"
#include "client/sales/frames/PaymentsFrame.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;
using Velmocommons::Currency;

// Takes the place of both payment dialogs. Edit answers at once from the fields below, so no
// window opens and a test sets the user's answer before it calls the frame.
class TAnsweringDialog : public TPaymentDialog
{
public:
    bool Edit(Gxdataspace::TPayment& payment) override
    {
        // Cancelled calls count as well, which the total of three in the adding test relies on.
        ++shown;
        // The payment is changed only on confirmation, so a cancelled edit leaves it as it came.
        if (confirm)
            payment.Prop<"remarks">().SetValue(remarks);
        return confirm;
    }

    bool confirm = true;
    std::string remarks = "z dialogu";
    int shown = 0;
};

// Adds a payment that looks as if it had been loaded from the store. The list keeps it; the caller
// gets a reference.
Gxdataspace::TPayment& Stored(Gxdataspace::TPaymentsListBase& list, std::int64_t amount, std::uint32_t mode)
{
    Gxdataspace::TPayment& payment = *list.AddNew();
    // A payment from AddNew counts as new. Clearing that flag makes deletion mark the payment
    // instead of taking it out of the list.
    payment.SetInserted(false);
    // The date is a day number: 45366 shows in the grid as 15.03.2024.
    payment.Prop<"date">().SetValue(45366);
    payment.Prop<"amount">().SetValue(Currency::FromScaled(amount));
    payment.Prop<"payment_mode">().SetValue(mode);
    payment.Prop<"on_invoice">().SetValue(mode == 1);
    payment.Prop<"remarks">().SetValue("wpłata częściowa");
    return payment;
}

class PaymentsFrameTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        Stored(list, 12345670000, 1);
        Stored(list, 5000000, 7);
        // The third payment is stored and then marked as deleted, so the list holds three payments
        // while the grid shows two. The counts in the tests build on this difference.
        list.MarkDeletedOrRemove(&Stored(list, 10000, 0));
        // The rows are not loaded here: each test calls Reload itself, after choosing the columns
        // where it needs other ones.
        frame.SetPayments(&list);
        frame.SetPaymentDialogs(&simple, &extended);
        frame.resize(560, 180);
        frame.show();
    }

    // The row must exist, because topLevelItem gives null past the end.
    QString Cell(int row, int column) const { return frame.PaymentsList->topLevelItem(row)->text(column).trimmed(); }

    Gxdataspace::TRegularInvoice invoice;
    Gxdataspace::TPaymentsListBase& list = *invoice.GetPayments();
    TAnsweringDialog simple;
    TAnsweringDialog extended;
    // Declared last, so it is destroyed first, while the list and the dialogs whose addresses it
    // was given still exist.
    TPaymentsFrame frame;
};

TEST_F(PaymentsFrameTest, RowsAndColumnsWithAndWithoutTheExtendedOnes)
{
    struct TCase
    {
        bool extended;
        QStringList captions;
    };
    for (const TCase& c : {TCase{false, {QStringLiteral("Data"), QStringLiteral("Kwota"), QStringLiteral("Uwagi")}},
                           TCase{true, {QStringLiteral("Data"), QStringLiteral("Kwota"), QStringLiteral("Metoda"),
                                        QStringLiteral("KSeF"), QStringLiteral("Zaliczka"), QStringLiteral("Uwagi")}}}) {
        // The columns are chosen before the reload, and the two passes share one frame, so the
        // second also checks the change from three columns to six.
        frame.SetExtendedColumns(c.extended);
        frame.Reload();
        ASSERT_EQ(frame.PaymentsList->columnCount(), c.captions.size());
        for (int column = 0; column < c.captions.size(); ++column)
            EXPECT_EQ(frame.PaymentsList->headerItem()->text(column), c.captions[column]);
        EXPECT_EQ(frame.GetItemCount(), 2) << "the deleted payment has no row";
        EXPECT_EQ(Cell(0, 0), QStringLiteral("15.03.2024"));
        EXPECT_EQ(Cell(0, 1), QString::fromStdString(Velmocommons::CurrencyToText(Currency::FromScaled(12345670000), 2)));
        // The remarks are the last column in both layouts: index 2 of three, index 5 of six.
        EXPECT_EQ(Cell(0, c.extended ? 5 : 2), QStringLiteral("wpłata częściowa"));
        if (c.extended) {
            // Row 0 was stored with mode 1, which reads "przelew". Row 1 has mode 7, the skip
            // mode, and its cell stays empty.
            EXPECT_EQ(Cell(0, 2), QStringLiteral("przelew"));
            EXPECT_EQ(Cell(1, 2), QString()) << "skip shows no method";
            // This column's flag is read from the item's data under Qt::UserRole + 1, not from the
            // cell's text.
            EXPECT_TRUE(frame.PaymentsList->topLevelItem(0)->data(3, Qt::UserRole + 1).toBool());
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(frame, c.extended ? QStringLiteral("PaymentsFrame_Extended")
                                                               : QStringLiteral("PaymentsFrame")));
    }
}

TEST_F(PaymentsFrameTest, ASelectedRowShowsItsTextOnTheHighlight)
{
    frame.Reload();
    QTreeWidgetItem& row = *frame.PaymentsList->topLevelItem(0);
    frame.PaymentsList->setCurrentItem(&row);
    row.setSelected(true);
    QCoreApplication::processEvents();
    const QImage picture = frame.PaymentsList->viewport()->grab().toImage();
    // Cutting the row's area to the picture keeps the pixel reads below inside the image.
    const QRect area = frame.PaymentsList->visualItemRect(&row).intersected(picture.rect());
    ASSERT_FALSE(area.isEmpty());
    const QPalette& palette = frame.PaymentsList->palette();
    // The window may be active or not when it is drawn, and a palette can have different colours
    // for the two states, so either one counts.
    const auto isOneOf = [](QRgb pixel, QPalette::ColorRole role, const QPalette& colours) {
        return pixel == colours.color(QPalette::Active, role).rgb() || pixel == colours.color(QPalette::Inactive, role).rgb();
    };
    int highlight = 0;
    int text = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            highlight += isOneOf(pixel, QPalette::Highlight, palette) ? 1 : 0;
            text += isOneOf(pixel, QPalette::HighlightedText, palette) ? 1 : 0;
        }
    }
    // For a row of 500 by 20 pixels, more than 5000 must have the highlight colour, and more than
    // 20 but fewer than 5000 the text colour. The upper limit rules out a row filled with the text
    // colour. Smoothed letter edges match neither colour, so the lower limit is small.
    const int pixels = area.width() * area.height();
    EXPECT_GT(highlight, pixels / 2) << "the selected row lies on the highlight";
    EXPECT_GT(text, 20) << "its texts show on it";
    EXPECT_LT(text, pixels / 2);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("PaymentsFrame_Selected")));
}

TEST_F(PaymentsFrameTest, AddingAndEditingGoThroughTheColumnsDialog)
{
    frame.SetExtendedColumns(true);
    frame.Reload();
    // The extended columns are on, so the extended dialog must be asked and the simple one left
    // alone. The new payment becomes row 2, while the list grows from three to four, as the
    // payment marked deleted still counts there.
    EXPECT_TRUE(frame.AddPaymentWithDialog(Currency::FromScaled(990000), true, 4));
    EXPECT_EQ(extended.shown, 1);
    EXPECT_EQ(simple.shown, 0);
    ASSERT_EQ(frame.GetItemCount(), 3);
    Gxdataspace::TPayment& added = *frame.GetItem(2);
    EXPECT_TRUE(added.IsInserted());
    EXPECT_EQ(added.Prop<"payment_mode">().GetValue(), 4u);
    EXPECT_EQ(Cell(2, 5), QStringLiteral("z dialogu"));
    EXPECT_EQ(list.GetItemCount(), 4);

    // The dialog is shown a second time but refuses, so the new payment must not stay in the list.
    extended.confirm = false;
    EXPECT_FALSE(frame.AddPaymentWithDialog(Currency::FromScaled(10000), false, 0));
    EXPECT_EQ(list.GetItemCount(), 4) << "a cancelled payment is not kept";

    frame.PaymentsList->setFocus();
    // Row 1 is made the current one for the edit. This is the third time the dialog is shown.
    frame.PaymentsList->setCurrentItem(frame.PaymentsList->topLevelItem(1));
    extended.confirm = true;
    extended.remarks = "poprawione";
    EXPECT_TRUE(frame.EditSelectedPayment());
    EXPECT_EQ(Cell(1, 5), QStringLiteral("poprawione"));

    // No dialog is asked, so the count stays at three: one added, one cancelled, one edited. The
    // payment becomes row 3, after the two stored ones and the one added above.
    frame.AddFullPayment(Currency::FromScaled(250000), false, 12);
    EXPECT_EQ(extended.shown, 3) << "a full payment needs no dialog";
    EXPECT_EQ(Cell(3, 2), QStringLiteral("płatność mobilna"));
}

TEST_F(PaymentsFrameTest, DeletingRemovesNewPaymentsAndMarksStoredOnes)
{
    frame.Reload();
    frame.AddFullPayment(Currency::FromScaled(10000), false, 0);
    ASSERT_EQ(frame.GetItemCount(), 3);
    // The pointer is taken while the payment still has a row. It stays usable after the deletion
    // because a stored payment is only marked and remains in the list.
    Gxdataspace::TPayment* stored = frame.GetItem(0);
    frame.PaymentsList->topLevelItem(0)->setSelected(true);
    // Row 2 is the payment just added, so one deletion covers a stored payment and a new one
    // together.
    frame.PaymentsList->topLevelItem(2)->setSelected(true);
    EXPECT_EQ(frame.GetSelectedCount(), 2);
    frame.DeleteSelectedPayments();
    EXPECT_EQ(frame.GetItemCount(), 1);
    EXPECT_TRUE(stored->IsDeleted());
    // The list had three payments and gained one. Only the new one leaves it, which gives three
    // again, while the grid drops from three rows to one.
    EXPECT_EQ(list.GetItemCount(), 3) << "the new one left the list, the stored one stays marked";
}

} // namespace
