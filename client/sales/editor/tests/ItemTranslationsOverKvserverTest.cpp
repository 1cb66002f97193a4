// Translated item texts of a VAT invoice printed in English, against a real kvserver on
// 127.0.0.1: a picked product brings its stored English name and unit to the printout; an English
// name typed for the item through its options (Alt+Enter in the name cell, then the translations
// dialog) is printed instead, and cancelling the options undoes what the translations dialog
// accepted; the item's dialog at 100 % and 200 %.
#include "SaleWindowOverKvserver.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/translations/TranslatedValuesFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/render/printing/Printing.h"
#include "client/documents/dialogs/ExtendedItemOptionsWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;
using Gxdataspace::TProduct;
using SalesEditorTest::TVatInvoiceOverKvserver;
using SalesEditorTest::TypeInto;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;

// The tests follow an item's English texts from the stored product, through the invoice's dialogs,
// into the text of a printed PDF. The fixture stores one product with two translations and routes
// printing to a file. Each test puts its steps in the host editor's drive callback, which runs
// while NewDocument has the window open, and checks the collected texts afterwards.
// TypeEnglishInvoice has to run first, because TypeItemsEnglishName works on the item it adds.
// PrintAndRead prints to the same path each time, so a printout's text is read before the next
// print.
constexpr std::uint32_t English = 1;

class ItemTranslationsOverKvserver : public TVatInvoiceOverKvserver
{
protected:
    void StoreProductsAndSettings() override
    {
        // The job progress is kept as a bare pointer to a fixture member, so TearDown takes it
        // back before that member is destroyed.
        Docoutput::SetJobProgress(&progress);
        GuiTest::UsePdfPrinter(PrintedPath());
        TProduct product;
        product.Prop<"name">().SetValue("Łożysko kulkowe 6204");
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(1u);
        // The scaled amount has four decimal places: 4000 grosze * 100 = 400000, a net price of
        // 40.00. The rate and price are set before the recalculation that depends on them.
        product.Prop<"net_price">().SetValue(Currency::FromScaled(4000 * 100));
        product.RecalculateDependentPrice();
        Gxdataspace::TTranslatedValuesList& values = *product.GetTranslatedValues();
        // FindValue's result is dereferenced at once, so the list is completed first. Empty
        // entries go only after both texts are set; removing them earlier would take away the
        // entries being filled.
        values.CompleteValues();
        values.FindValue(TProduct::ColumnId<"name">(), English)->SetValue("Ball bearing 6204");
        values.FindValue(TProduct::ColumnId<"unit_type">(), English)->SetValue("pcs");
        values.RemoveEmptyValues();
        ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        ClientTest::UseTestSeller(settings);
        settings.SeqNoMode = 0;
    }
    void TearDown() override { Docoutput::SetJobProgress(nullptr); }

    QString PrintedPath() const { return folder.filePath(QStringLiteral("wydruk.pdf")); }

    // The number, the purchaser and the product picked; the invoice printed in English.
    void TypeEnglishInvoice()
    {
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"), QStringLiteral("FV/7/2024"));
        Clientdictionaries::TCustomerFrame& frame = Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(frame, QStringLiteral("Spółdzielnia „Źródło”"),
                                                           QStringLiteral("ul. Żwirki 3, 90-001 Łódź"),
                                                           QStringLiteral("7251801126")));
        // The answer is queued before the click because the modal dialog runs inside the click,
        // which returns only once the dialog has closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The fixture stores a single product, so selecting everything in the list picks
            // exactly that one.
            ASSERT_EQ(pick->Frame().GetRecordCount(), 1);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(Grid(), "BAddFromList"), Qt::LeftButton);
        // A failed ASSERT inside the answer leaves only the lambda, so the outcome is checked
        // again here and through the item count.
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(Grid().GetItemCount(), 1);
        // The language goes straight into the document, not through a control, and only after the
        // product was picked. The English printout therefore relies on translations the item
        // already carries, not on the language at picking time.
        dynamic_cast<Gxdataspace::TRegularInvoice&>(*window->Object()).Header<"language">().SetValue(English);
    }

    // Alt+Enter in the name cell opens the item options; their translations button the item's
    // translations, where the English name is typed and accepted; then the options are accepted or
    // cancelled.
    void TypeItemsEnglishName(const QString& name, bool accept)
    {
        Listcontrols::TSmartListView& list = Grid().ListView();
        // Prepared here but queued only once the options dialog is up. It always accepts the
        // translations; the accept argument decides about the options dialog alone.
        const GuiTest::TModalAction typeName = [&](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            auto& frame = GuiTest::Child<Clientdictionaries::TTranslatedValuesFrame>(dialog, "TranslatedValuesFrame");
            Listcontrols::TSmartListView& view = frame.ListView();
            ASSERT_EQ(frame.GetItemCount(), 7);
            // Row 1, column 1 holds the English name and must still be the product's own. After a
            // call that accepted another name, a second call on the same item would fail here.
            EXPECT_EQ(view.Items().GetItems(1).GetValues(1).toString(), QStringLiteral("Ball bearing 6204"));
            view.Items().Select(view.Items().GetItems(1), 1);
            view.setFocus();
            // The typed letter only opens the cell's editor. It is then selected and replaced by
            // the name, and Return commits the cell before the dialog's OK is pressed.
            GuiTest::TypeText(&view, QStringLiteral("x"));
            ASSERT_TRUE(view.Editing());
            // The in-place editor takes the focus, so it is reached through the dialog's focus
            // widget; the cast gives null if anything else has it.
            auto* editor = qobject_cast<QLineEdit*>(dialog.focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            GuiTest::TypeText(editor, name);
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("RegularTranslatedValuesWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(dialog, "BOK"), Qt::LeftButton);
        };
        // The translations dialog opens while the options' answer runs: it is answered on its own.
        GuiTest::AnswerModals({[&](QWidget& options) {
            ASSERT_TRUE(GuiTest::ActivateWindow(options));
            auto& translations = GuiTest::Child<QToolButton>(options, "SBTranslatedValues");
            ASSERT_TRUE(translations.isEnabled());
            GuiTest::AnswerModals({typeName});
            // Space presses a button only when it has the focus and is enabled, hence the check
            // above and this call.
            translations.setFocus();
            QTest::keyClick(&translations, Qt::Key_Space);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            auto& optionsWnd = dynamic_cast<Clientdocuments::TExtendedItemOptionsWnd&>(options);
            // The translations dialog has been accepted and closed by now, so pressing Cancel here
            // tests that the outer dialog discards a change the inner one took.
            QTest::mouseClick(accept ? optionsWnd.BOK : optionsWnd.BCancel, Qt::LeftButton);
        }});
        // Alt+Enter acts on the selected cell, so the name column's position is looked up in the
        // grid's rules instead of being assumed.
        list.Items().Select(list.Items().GetItems(0), Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return, Qt::AltModifier);
        // Polls while events are processed, so the options may also open after the key press has
        // returned.
        QTRY_VERIFY(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    QString PrintAndRead()
    {
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        // An unreadable PDF gives an empty string, which the callers' checks for present texts
        // catch.
        EXPECT_TRUE(window->Printed());
        const std::optional<QString> text = GuiTest::PdfText(PrintedPath());
        return text.value_or(QString());
    }

    void Discard() { QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape); }

    GuiTest::TQuietProgress progress;

};

TEST_F(ItemTranslationsOverKvserver, AnEnglishPrintoutShowsTheProductsTranslationsThenTheItemsOwn)
{
    TWindowHostEditor host(*window);
    QString productsTexts;
    QString itemsTexts;
    // The lambda fills strings declared outside it, so they are still there to be checked when
    // NewDocument returns.
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeEnglishInvoice());
        productsTexts = PrintAndRead();
        ASSERT_NO_FATAL_FAILURE(TypeItemsEnglishName(QStringLiteral("Sealed ball bearing"), true));
        itemsTexts = PrintAndRead();
        Discard();
    };
    // The window is left with Escape, so the id above zero comes from the save that printing makes
    // first.
    ASSERT_GT(NewDocument(host), 0u);
    EXPECT_TRUE(productsTexts.contains(QStringLiteral("Ball bearing 6204"))) << productsTexts.toStdString();
    EXPECT_TRUE(productsTexts.contains(QStringLiteral("pcs"))) << productsTexts.toStdString();
    EXPECT_FALSE(productsTexts.contains(QStringLiteral("Łożysko"))) << productsTexts.toStdString();
    EXPECT_TRUE(itemsTexts.contains(QStringLiteral("Sealed ball bearing"))) << itemsTexts.toStdString();
    // The search is case-sensitive, so the new name "Sealed ball bearing" does not itself contain
    // "Ball bearing 6204"; a match would mean the product's text was still printed.
    EXPECT_FALSE(itemsTexts.contains(QStringLiteral("Ball bearing 6204"))) << itemsTexts.toStdString();
}

TEST_F(ItemTranslationsOverKvserver, CancellingTheItemOptionsUndoesTheAcceptedTranslation)
{
    TWindowHostEditor host(*window);
    QString printed;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeEnglishInvoice());
        ASSERT_NO_FATAL_FAILURE(TypeItemsEnglishName(QStringLiteral("Sealed ball bearing"), false));
        printed = PrintAndRead();
        Discard();
    };
    ASSERT_GT(NewDocument(host), 0u);
    // The product's name must be back, which also shows that the PDF had text; without this, the
    // absence of "Sealed" would prove nothing.
    EXPECT_TRUE(printed.contains(QStringLiteral("Ball bearing 6204"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Sealed"))) << printed.toStdString();
}

} // namespace
