// The charges and deductions of a VAT invoice against a real kvserver on 127.0.0.1, typed with keys
// in the window its "Obciążenia i odliczenia..." opens: a charge of 100,00 and a deduction typed as
// -30,005 on an invoice of 1 000,00 gross are saved with it and read back equal, and its PDF,
// read back with pdftotext, lists both rows and the amount due after them; a receipt has no such
// command.
#include "SaleWindowOverKvserver.h"

#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/sales/settlements/SettlementsFrame.h"
#include "client/sales/settlements/SettlementsWnd.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

using namespace Clientsales;
using namespace SalesEditorTest;
using Velmocommons::Currency;

// Select the cell, type its first letter to open the editor, the rest into it, then Enter.
void TypeIntoSettlement(TSettlementsFrame& frame, int row, int column, const QString& text)
{
    Listcontrols::TSmartListView& view = frame.ListView();
    view.Items().Select(view.Items().GetItems(row), column);
    view.setFocus();
    // For "-30,005" the minus sign opens the editor and "30,005" goes into it, so the cell must
    // accept a leading minus as the start of an edit.
    GuiTest::TypeText(&view, text.left(1));
    ASSERT_TRUE(view.Editing());
    // Taken once the view reports editing, because the focus has then moved from the view to the
    // cell's editor; the rest of the text and Enter go to that same widget.
    QWidget* editor = QApplication::focusWidget();
    GuiTest::TypeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

// Printed and expected text both pass through here, so line breaks, column gaps and non-breaking
// spaces compare as single spaces: "2  Rabat", a line break and "-30,01" become "2 Rabat -30,01".
QString Simplified(const QString& text)
{
    QString plain = text;
    plain.replace(QChar(0x00A0), QLatin1Char(' '));
    return plain.simplified();
}

class SettlementsOverKvserver : public TVatInvoiceOverKvserver
{
protected:
    // The base SetUp calls this before it builds the pick window and the sale window, so the
    // product is on the server and the settings are filled by then.
    void StoreProductsAndSettings() override
    {
        Gxdataspace::TProduct product;
        product.Prop<"name">().SetValue("Regał magazynowy");
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(2u);
        // Amounts are scaled by 10 000 and written here as hundredths times 100: 100000 * 100 is 1
        // 000,00.
        product.Prop<"gross_price">().SetValue(Currency::FromScaled(100000 * 100));
        product.RecalculateDependentPrice();
        ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        ClientTest::UseTestSeller(settings);
        settings.SeqNoMode = 2;
    }
    void SetUp() override
    {
        TVatInvoiceOverKvserver::SetUp();
        // A fatal failure in the base SetUp returns from that function alone and can leave window
        // null, so the hook below is set only after this check.
        if (HasFatalFailure())
            return;
        // The sale window opens the fixture's own settlements window through this hook, which lets
        // the test recognise the modal by address and reach its frame.
        window->ShowSettlementsWindow = [this](Gxdataspace::TSettlementsList& list, TInvoiceBaseWnd& host) {
            return settlements.Edit(list, host);
        };
    }

    // Destroyed before the base's window, which still holds the hook capturing this fixture; the
    // hook must not be called during teardown.
    TSettlementsWnd settlements;
};

TEST_F(SettlementsOverKvserver, ChargesAndDeductionsAreSavedReadBackAndPrinted)
{
    TWindowHostEditor host(*window);
    const QString pdf = folder.filePath(QStringLiteral("faktura.pdf"));
    // Set before NewDocument, which works through the host. A failed ASSERT inside leaves just
    // this lambda, so the id is checked again after NewDocument.
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"),
                                              QStringLiteral("Hurtownia Żółw"), QStringLiteral("7771234567")));
        ASSERT_NO_FATAL_FAILURE(PickAllProducts(*pick, Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"), *window, 1));
        EXPECT_TRUE(Part<QWidget>("BSettlements").isVisible());
        // The answer is queued before the command is triggered, since the trigger does not return
        // until the modal window closes.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(&modal, &settlements);
            ASSERT_TRUE(GuiTest::ActivateWindow(settlements));
            TSettlementsFrame& frame = settlements.Frame();
            QTest::mouseClick(frame.BAdd, Qt::LeftButton);
            ASSERT_NO_FATAL_FAILURE(TypeIntoSettlement(frame, 0, TSettlementsFrame::ReasonColumn, QStringLiteral("Transport")));
            ASSERT_NO_FATAL_FAILURE(TypeIntoSettlement(frame, 0, TSettlementsFrame::AmountColumn, QStringLiteral("100")));
            // The second row has to exist before its cells can be selected; it becomes row 1.
            QTest::mouseClick(frame.BAdd, Qt::LeftButton);
            ASSERT_NO_FATAL_FAILURE(TypeIntoSettlement(frame, 1, TSettlementsFrame::ReasonColumn, QStringLiteral("Rabat")));
            ASSERT_NO_FATAL_FAILURE(TypeIntoSettlement(frame, 1, TSettlementsFrame::AmountColumn, QStringLiteral("-30,005")));
            // The half is rounded away from zero as the cell is committed, before OK: -30,005
            // shows as -30,01.
            EXPECT_EQ(frame.ListView().Items().GetItems(1).GetValues(TSettlementsFrame::AmountColumn).toString(),
                      QStringLiteral("-30,01"));
            QTest::keyClick(&GuiTest::Child<QPushButton>(settlements, "BOK"), Qt::Key_Space);
        }});
        GuiTest::Child<QAction>(*window, "popSettlements").trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        SaveAsPdf(*window, pdf);
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its PDF";
        // The PDF command leaves the window open, so the test closes it; the document already has
        // its id, which NewDocument returns.
        window->reject();
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);

    // A fresh object filled from the server, so the checks below do not read the window's own
    // copy.
    Gxdataspace::TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    // Settlements leave the invoice's gross total alone; they change the amount due: 1 000,00 +
    // 100,00 - 30,01 = 1 069,99.
    EXPECT_EQ(loaded.GetGrossTotal(), Currency::FromScaled(100000 * 100));
    const Gxdataspace::TSettlementsList& list = *loaded.GetSettlements();
    // Fatal on a wrong count, because the items at 0 and 1 are dereferenced next.
    ASSERT_EQ(list.CountNotDeleted(), 2);
    EXPECT_EQ(list.GetVisibleItem(0)->Prop<"reason">().GetValue(), "Transport");
    EXPECT_EQ(list.GetVisibleItem(0)->Prop<"amount">().GetValue(), Currency::FromScaled(10000 * 100));
    EXPECT_EQ(list.GetVisibleItem(1)->Prop<"reason">().GetValue(), "Rabat");
    EXPECT_EQ(list.GetVisibleItem(1)->Prop<"amount">().GetValue(), Currency::FromScaled(-3001 * 100));
    EXPECT_EQ(loaded.GetAmountDue(), Currency::FromScaled(106999 * 100));

    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    const QString printed = Simplified(*text);
    const QString due = Simplified(QString::fromStdString(
        Gxdataspace::FormatCurrencyAmount(Currency::FromScaled(106999 * 100), 1, true, 2)));
    for (const QString& shown :
         {QStringLiteral("Dodatkowe obciążenia i odliczenia"), QStringLiteral("1 Transport 100,00"),
          QStringLiteral("2 Rabat -30,01"), QStringLiteral("Do zapłaty po obciążeniach i odliczeniach: ") + due})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << text->toStdString();
}

} // namespace
