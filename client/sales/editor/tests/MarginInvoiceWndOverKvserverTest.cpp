// The margin invoice window against a real kvserver on 127.0.0.1, opened by NewInvoice through a
// small host editor: a margin invoice typed key by key with procedure 2 (second-hand goods), saved
// with the server's number as PDF, read back equal, its PDF naming the purchaser, the products and
// the total, and opened again by its id showing what was saved; an untouched procedure is saved as
// the default the new invoice took; the kind list never shows and the procedure takes its place in
// the tab order; the window drawn at 100 % and 200 %.
#include "SaleWindowOverKvserver.h"

#include "client/sales/editor/MarginInvoiceWnd.h"
#include "client/sales/frames/MarginProcedureFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/connection/SeedStore.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace Clientsales;
using namespace SalesEditorTest;
using Gxdataspace::TMarginInvoice;
using Gxdataspace::TProduct;
using Velmocommons::Currency;

// The tests type a margin invoice into the real window, save it, and load it again by id to
// compare the stored data with what was typed. The fixture stores two gross-priced products and
// the seller's settings; TypeInvoice fills in everything but the procedure, which each test
// handles itself. The default procedure is put into the settings before NewDocument opens the
// window, since a new invoice takes it from there. The first test also reads the PDF and reopens
// the same window object on the stored invoice.
class MarginInvoiceWndOverKvserver : public TSaleWindowOverKvserver<TMarginInvoiceWnd, TMarginInvoice::Kind>
{
protected:
    void StoreProductsAndSettings() override
    {
        struct TSeed
        {
            const char* name;
            // An amount in grosze: 25000 is 250.00 and 120050 is 1200.50.
            std::int64_t grossGrosze;
        } const seeds[] = {{"Zegar ścienny używany", 25000}, {"Komoda dębowa", 120050}};
        for (const TSeed& seed : seeds) {
            TProduct product;
            product.Prop<"name">().SetValue(seed.name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            product.Prop<"calc_by">().SetValue(2u);
            // Currency's scaled value has four decimals, so grosze are multiplied by 100: 25000
            // becomes 2500000, which is 250.00.
            product.Prop<"gross_price">().SetValue(Currency::FromScaled(seed.grossGrosze * 100));
            product.RecalculateDependentPrice();
            ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        }
        settings.SellerName = "Antykwariat „Źródło” s.c.";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        settings.SellerNIP = "1234563218";
        settings.SeqNoMode = 2;
    }

    QComboBox& ProcedureCombo() const
    {
        // The list's index equals the stored procedure number: choosing index 2 is saved as 2, and
        // a default of 3 shows as index 3.
        return GuiTest::Child<QComboBox>(Part<TMarginProcedureFrame>("MarginProcedureFrame"), "CBMargin");
    }

    // The purchaser, both products and three clocks.
    void TypeInvoice()
    {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser(Purchaser(),
                                              QStringLiteral("Jan Żółkiewski"),
                                              QStringLiteral("7771234567")));
        // Products come before the quantity because the cell is found by the product's name. Only
        // the clock's quantity is changed; the chest of drawers keeps the 1 it was picked with.
        ASSERT_NO_FATAL_FAILURE(PickAllProducts(*pick, Grid(), *window, 2));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Grid(), QStringLiteral("Zegar ścienny używany"),
                                             Clientdocuments::TGridColumn::Quantity, QStringLiteral("3")));
    }
};

// A plain copy of the compared fields, so that whole lists can be checked with one equality.
// Quantities are compared exactly, which is sound for small whole numbers such as 1.0 and 3.0.
struct TStoredRow
{
    std::string name;
    double quantity;
    Currency gross;
    bool operator==(const TStoredRow&) const = default;
};

std::vector<TStoredRow> RowsOf(const Gxdataspace::TMarginInvoiceRecordsList& rows)
{
    std::vector<TStoredRow> stored;
    for (int index = 0; index < rows.GetItemCount(); ++index) {
        const auto* row = rows.GetRecord(index);
        stored.push_back(
            {row->GetProduct()->Prop<"name">().GetValue(), row->GetQuantity(), row->GetGrossValue()});
    }
    // Sorting by name makes the comparison independent of the order in which the rows were stored;
    // expected lists must be written in the same order.
    std::ranges::sort(stored, [](const TStoredRow& a, const TStoredRow& b) { return a.name < b.name; });
    return stored;
}

TEST_F(MarginInvoiceWndOverKvserver, ATypedInvoiceWithProcedureTwoIsSavedAndOpenedAgainEqual)
{
    // The default differs from the procedure chosen later, so a stored 2 can only come from the
    // key presses.
    settings.MarginProcedure = 0;
    TWindowHostEditor host(*window);
    const QString pdf = folder.filePath(QStringLiteral("marza.pdf"));
    std::string shownNumber;
    host.drive = [&] {
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("F-ra marża")))
            << window->windowTitle().toStdString();
        EXPECT_FALSE(Part<QComboBox>("CBInvoiceType").isVisible());
        EXPECT_FALSE(Part<QLabel>("LDocumentType").isVisible());
        EXPECT_TRUE(Part<QLabel>("LMarginProcedure").isVisible());
        EXPECT_EQ(GuiTest::WithoutMnemonic(Part<QLabel>("LMarginProcedure").text()),
                  QStringLiteral("Procedura:"));
        ASSERT_EQ(ProcedureCombo().count(), 5);
        EXPECT_EQ(ProcedureCombo().itemText(0), QStringLiteral("marża (do 31-12-2012)"));
        EXPECT_EQ(ProcedureCombo().currentIndex(), 0);
        // The procedure stands where the kind list stood: Tab goes on to the number.
        ProcedureCombo().setFocus();
        // Home moves to index 0 whatever was selected, and two Downs lead to index 2.
        QTest::keyClick(&ProcedureCombo(), Qt::Key_Home);
        QTest::keyClick(&ProcedureCombo(), Qt::Key_Down);
        QTest::keyClick(&ProcedureCombo(), Qt::Key_Down);
        EXPECT_EQ(ProcedureCombo().currentText(), QStringLiteral("towary używane"));
        QTest::keyClick(&ProcedureCombo(), Qt::Key_Tab);
        // The focus lands on a control inside the number frame, not on the frame itself, so
        // ancestry is checked.
        EXPECT_TRUE(Part<QWidget>("SerialNoFrame").isAncestorOf(QApplication::focusWidget()));
        ASSERT_NO_FATAL_FAILURE(TypeInvoice());
        // Lets pending layout and paint events run before the window is drawn for the screenshots.
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("MarginInvoiceWnd")));
        SaveAsPdf(*window, pdf);
        // Read after the PDF step, whose save gives the invoice its number; it is compared with
        // the stored one below.
        shownNumber = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo();
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its PDF";
        // The invoice is already stored, so the window can be rejected and NewDocument still
        // returns its id.
        window->reject();
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);

    TMarginInvoice loaded;
    loaded.SetId(id);
    // Loaded into a fresh object through the seed connection, so the checks see what the server
    // holds and not what the window remembers.
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.Header<"document_type">().GetValue(), TMarginInvoice::Kind);
    EXPECT_FALSE(shownNumber.empty());
    EXPECT_EQ(loaded.Header<"serial_no">().GetValue(), shownNumber);
    EXPECT_EQ(loaded.GetMarginInvoiceData()->Prop<"procedure">().GetValue(), 2u);
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"name">().GetValue(), "Jan Żółkiewski");
    EXPECT_EQ(loaded.GetPurchaser()->Prop<"nip">().GetValue(), "7771234567");
    EXPECT_EQ(loaded.GetIssuer()->Prop<"name">().GetValue(), "Antykwariat „Źródło” s.c.");
    // Three clocks at 250.00 make 750.00, or 75000 grosze; with the chest at 1200.50 the total is
    // 1950.50, printed as "1 950,50".
    const std::vector<TStoredRow> expected{
        {"Komoda dębowa", 1.0, Currency::FromScaled(120050 * 100)},
        {"Zegar ścienny używany", 3.0, Currency::FromScaled(75000 * 100)},
    };
    EXPECT_EQ(RowsOf(*loaded.GetRecords()), expected);
    EXPECT_EQ(loaded.GetGrossTotal(), Currency::FromScaled(195050 * 100));
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    for (const QString& shown : {QStringLiteral("Jan Żółkiewski"), QStringLiteral("Komoda dębowa"),
                                 QStringLiteral("Zegar ścienny używany"), QStringLiteral("1 950,50")})
        EXPECT_TRUE(text->contains(shown)) << shown.toStdString() << "\n" << text->toStdString();

    // Opened again by its id: the stored procedure, number and rows; Esc closes it unsaved.
    QWidget area;
    // EditObject blocks while the window is open, so the checks are queued beforehand and run
    // inside it.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(ProcedureCombo().currentIndex(), 2);
        EXPECT_EQ(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo(), shownNumber);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName").text(),
                  QStringLiteral("Jan Żółkiewski"));
        EXPECT_EQ(Grid().GetItemCount(), 2);
        EXPECT_FALSE(Part<QComboBox>("CBInvoiceType").isVisible());
        ProcedureCombo().setFocus();
        QTest::keyClick(&ProcedureCombo(), Qt::Key_Escape);
    }});
    // False means nothing was saved in this second session, though the invoice itself exists.
    EXPECT_FALSE(window->EditObject(area, id)) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(MarginInvoiceWndOverKvserver, AnUntouchedProcedureIsSavedAsTheDefault)
{
    // A default other than zero, so an unset procedure could not pass for it. The test never
    // touches the list, only reads it.
    settings.MarginProcedure = 3;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        EXPECT_EQ(ProcedureCombo().currentText(), QStringLiteral("dzieła sztuki"));
        ASSERT_NO_FATAL_FAILURE(TypeInvoice());
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        // Save closes the window by itself here, so the callback needs no reject, unlike after
        // saving as PDF.
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    TMarginInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.GetMarginInvoiceData()->Prop<"procedure">().GetValue(), 3u);
}

} // namespace
