// The product editor against a real kvserver on 127.0.0.1: a new product typed key by key gets
// the company defaults, its prices follow the typed base price and are stored as shown; a price
// still being typed when Save is clicked is taken first; Save refuses input in field order and a
// second product of the same name or fiscal name, keeping the window open with the input; the
// annex 15 marker is ticked by its letter and stored.
#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TProduct;
using Velmocommons::Currency;

// Currency is scaled by 10000, so hundredths need a further factor of 100: 91337 becomes 9133700,
// which is 913.37.
Currency Hundredths(std::int64_t value)
{
    return Currency::FromScaled(value * 100);
}

// Seeds one fiscal product whose name and fiscal name the refusal cases collide with; the tests
// then work on products of their own.
class ProductWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        TProduct existing;
        existing.Prop<"name">().SetValue("Młotek ślusarski");
        existing.Prop<"unit_type">().SetValue("szt.");
        existing.Prop<"fiscal">().SetValue(true);
        existing.Prop<"fiscal_name">().SetValue("MLOTEK");
        existingId = ConnectionTest::Seed().Save(existing, {.dictionaryParam = 1});
    }
    void OpenNew(TProductWnd& editor)
    {
        // Id 0 stands for a new product. It is set before SetEditMode, which fills the controls,
        // and a successful save replaces it with the stored id.
        editor.FObjectId = 0;
        editor.SetEditMode(1);
        editor.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    }
    // Loads a fresh copy from the store, so the checks see what was saved and not what the editor
    // holds.
    static std::unique_ptr<TProduct> Stored(std::uint32_t id)
    {
        auto product = std::make_unique<TProduct>();
        product->SetId(id);
        ConnectionTest::Seed().Load(*product);
        return product;
    }

    std::uint32_t existingId = 0;
};

// Follows one product from the keyboard to the store and back. The order of the steps counts: the
// price typed last decides the base price, and the pictures are taken of the state reached by
// then.
TEST_F(ProductWndOverKvserver, ANewProductIsSavedWithThePricesItShows)
{
    TProductWnd editor{server.connection};
    OpenNew(editor);
    EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(editor, "EName"));
    EXPECT_EQ(GuiTest::Child<QComboBox>(editor, "CBUnitType").currentText(), QStringLiteral("szt."));
    EXPECT_EQ(GuiTest::Child<QComboBox>(editor, "CBTaxRate").currentText(), QStringLiteral("23"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ENetPrice").text(), QStringLiteral("0,00"));

    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Wkręt żółty 4×40"));
    QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EName"), Qt::Key_Tab);
    // Walks the tab order: the name, its translations button, one more stop, then the net price.
    ASSERT_EQ(QApplication::focusWidget(), &GuiTest::Child<QToolButton>(editor, "SBTranslatedValues"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(editor, "ENetPrice"));
    // The field already shows 0,00; selecting it makes the typed text replace that instead of
    // joining it.
    GuiTest::Child<QLineEdit>(editor, "ENetPrice").selectAll();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ENetPrice"), QStringLiteral("10"));
    QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ENetPrice"), Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible()) << "Enter in a price recalculates, it does not save";
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ENetPrice").text(), QStringLiteral("10,00"));
    // At the 23 % rate 10.00 × 1.23 = 12.30.
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EGrossPrice").text(), QStringLiteral("12,30"));
    // Dark red marks the base price, the one typed; dark blue marks the price worked out from it.
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ENetPrice").palette().color(QPalette::Text),
              QColor(128, 0, 0));

    // Leaving an unchanged price recalculates nothing; a changed one becomes the base price.
    QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ENetPrice"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(editor, "EGrossPrice"));
    QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EGrossPrice"), Qt::Key_Tab);
    // Still blue after the focus has passed through it, so merely visiting the gross price does
    // not make it the base.
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EGrossPrice").palette().color(QPalette::Text),
              QColor(0, 0, 128));
    GuiTest::Child<QLineEdit>(editor, "EGrossPrice").setFocus();
    GuiTest::Child<QLineEdit>(editor, "EGrossPrice").selectAll();
    // The space between thousands is accepted on input and dropped on display.
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EGrossPrice"), QStringLiteral("1 123,45"));
    QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EGrossPrice"), Qt::Key_Tab);
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EGrossPrice").text(), QStringLiteral("1123,45"));
    // Now the net price is derived: 1123.45 / 1.23 = 913.374, rounded to 913.37.
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ENetPrice").text(), QStringLiteral("913,37"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EGrossPrice").palette().color(QPalette::Text),
              QColor(128, 0, 0));

    GuiTest::Child<QCheckBox>(editor, "CBFiscal").setFocus();
    QTest::keyClick(&GuiTest::Child<QCheckBox>(editor, "CBFiscal"), Qt::Key_Space);
    EXPECT_TRUE(GuiTest::Child<QLineEdit>(editor, "EFiscalName").isEnabled());
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EFiscalName"), QStringLiteral("WKRET ZOLTY"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("ProductWnd")));
    // Compares the editor as filled up to here, on the page open now; changing an input or the
    // page before this line changes the picture.
    GuiTest::ExpectMatchesGoldenImage(editor, QString::fromStdString(TestSupport::SourceFolder() + "/golden/ProductWnd.png"));
    GuiTest::Child<QTabWidget>(editor, "PGC")
        .setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSProductGroups"));
    GuiTest::Child<Clientdictionaries::TProductGroupsDictionaryFrame>(editor, "ProductGroupsDictionaryFrame")
        .SetValue(0x1001);
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("ProductWndGroups")));
    // Enter in this field saves and closes, unlike Enter in a price, which only recalculates.
    GuiTest::Child<QLineEdit>(editor, "EFiscalName").setFocus();
    QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "EFiscalName"), Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    ASSERT_NE(editor.FObjectId, 0U);

    const auto stored = Stored(editor.FObjectId);
    EXPECT_EQ(stored->Prop<"name">().GetValue(), "Wkręt żółty 4×40");
    EXPECT_EQ(stored->Prop<"unit_type">().GetValue(), "szt.");
    EXPECT_EQ(stored->Prop<"tax_rate">().GetValue(), 23);
    EXPECT_EQ(stored->Prop<"net_price">().GetValue(), Hundredths(91337));
    EXPECT_EQ(stored->Prop<"gross_price">().GetValue(), Hundredths(112345));
    // 2 records the gross price as the base, since it was typed last; the test with a typed net
    // price stores 1.
    EXPECT_EQ(stored->Prop<"calc_by">().GetValue(), 2u);
    EXPECT_EQ(stored->Prop<"price_resolution">().GetValue(), 2u);
    EXPECT_TRUE(stored->Prop<"fiscal">().GetValue());
    EXPECT_EQ(stored->Prop<"fiscal_name">().GetValue(), "WKRET ZOLTY");
    // 0x1001 is 0x1000 + 0x1. The bit number does not give the group number throughout: 0x100 has
    // no group, so 0x1000, the thirteenth bit, is GTU_12.
    EXPECT_EQ(stored->Prop<"groups">().GetValue(), 0x1001u) << "GTU_01 and GTU_12";

    // Opened again, the product shows what was stored, and an unchanged Save keeps it so.
    TProductWnd again{server.connection};
    // The controls are filled by SetEditMode already, which is why they can be read before show.
    again.FObjectId = editor.FObjectId;
    again.SetEditMode(1);
    EXPECT_EQ(GuiTest::Child<Clientdictionaries::TProductGroupsDictionaryFrame>(
                  again, "ProductGroupsDictionaryFrame")
                  .GetValue(),
              0x1001u);
    EXPECT_EQ(GuiTest::Child<QLineEdit>(again, "EGrossPrice").text(), QStringLiteral("1123,45"));
    again.show();
    again.BSave->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    const auto resaved = Stored(editor.FObjectId);
    // Saving without a change must not recalculate the pair into other amounts.
    EXPECT_EQ(resaved->Prop<"net_price">().GetValue(), Hundredths(91337));
    EXPECT_EQ(resaved->Prop<"gross_price">().GetValue(), Hundredths(112345));
    EXPECT_EQ(resaved->Prop<"groups">().GetValue(), 0x1001u);
}

// The annex 15 marker, from the keys: Ctrl+Tab to the statutory page, its letter, Enter.
TEST_F(ProductWndOverKvserver, AProductOfAnnex15IsMarkedFromTheKeys)
{
    TProductWnd editor{server.connection};
    OpenNew(editor);
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Pręt żebrowany ø12"));
    const auto& pages = GuiTest::Child<QTabWidget>(editor, "PGC");
    QWidget& groupsPage = GuiTest::Child<QWidget>(editor, "TSProductGroups");
    // The page count bounds the loop, so a page that cannot be reached fails the check below
    // instead of looping forever. The key goes to whatever has the focus at that moment, as the
    // focus may move with the page.
    for (int i = 0; i < pages.count() && pages.currentWidget() != &groupsPage; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(pages.currentWidget(), &groupsPage);
    auto& box = GuiTest::Child<QCheckBox>(editor, "CBAttachment15");
    EXPECT_EQ(GuiTest::WithoutMnemonic(box.text()), QStringLiteral("Produkt z załącznika nr 15 do Ustawy"));
    EXPECT_FALSE(box.isChecked());
    // A check box's letter clicks it as a press and a release a moment later.
    QTest::keyClick(&editor, Qt::Key_P, Qt::AltModifier);
    // The tick comes only once events are processed, so this waits for it; a plain check here
    // could run too early.
    QTRY_VERIFY(box.isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &box);
    // Enter on the check box saves the product, so the whole path needs no mouse.
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(Stored(editor.FObjectId)->Prop<"attachment_15">().GetValue());

    TProductWnd again{server.connection};
    again.FObjectId = editor.FObjectId;
    again.SetEditMode(1);
    EXPECT_TRUE(GuiTest::Child<QCheckBox>(again, "CBAttachment15").isChecked());
}

// The net price is neither left nor confirmed with Enter, and click() on a button does not move
// the focus, so the editor itself has to take the pending text when saving.
TEST_F(ProductWndOverKvserver, SaveTakesThePriceStillBeingTyped)
{
    TProductWnd editor{server.connection};
    OpenNew(editor);
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Kabel"));
    GuiTest::Child<QLineEdit>(editor, "ENetPrice").setFocus();
    GuiTest::Child<QLineEdit>(editor, "ENetPrice").selectAll();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ENetPrice"), QStringLiteral("-12,125"));
    editor.BSave->click();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    const auto stored = Stored(editor.FObjectId);
    // From -12,125 the sign is dropped and all three decimals are kept: 12.125 × 10000 = 121250.
    EXPECT_EQ(stored->Prop<"net_price">().GetValue(), Currency::FromScaled(121250))
        << "kept as its absolute value";
    // Three decimals do not fit a resolution of 2, so the price is stored with 4.
    EXPECT_EQ(stored->Prop<"price_resolution">().GetValue(), 4u);
    EXPECT_EQ(stored->Prop<"calc_by">().GetValue(), 1u);
}

TEST_F(ProductWndOverKvserver, SaveRefusesInFieldOrderAndKeepsTheInput)
{
    struct TCase
    {
        QString name;
        QString unit;
        bool fiscal;
        QString fiscalName;
        QString message;
        const char* focus;
    };
    // The first case breaks several rules at once, and each later one mends the field refused
    // before it, which pins the order: name, unit, fiscal name, then the clashes. Blanks count as
    // empty. The clashes ignore case and outer blanks: " mlotek " meets the seeded "MLOTEK". The
    // last case is not fiscal, so its empty fiscal name is no obstacle.
    const TCase cases[] = {
        {QStringLiteral(" "), QString(), true, QString(), QStringLiteral("Należy podać nazwę towaru."),
         "EName"},
        {QStringLiteral("Śruba"), QStringLiteral("  "), true, QString(),
         QStringLiteral("Należy podać jednostkę miary."), "CBUnitType"},
        {QStringLiteral("Śruba"), QStringLiteral("kg"), true, QStringLiteral("  "),
         QStringLiteral(
             "Jeśli towar ma być dodawany do wydruków fiskalnych (paragonów), należy podać jego nazwę "
             "fiskalną."),
         "EFiscalName"},
        {QStringLiteral("Śruba"), QStringLiteral("kg"), true, QStringLiteral(" mlotek "),
         QStringLiteral("Podana nazwa fiskalna jest już używana."), "EFiscalName"},
        {QStringLiteral(" młOTEK ślusarski "), QStringLiteral("kg"), false, QString(),
         QStringLiteral("Baza danych zawiera już inny towar o tej samej nazwie."), "EName"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "/" + c.unit.toStdString());
        // A new editor for each case, so no input or focus is carried over from the one before.
        TProductWnd editor{server.connection};
        OpenNew(editor);
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), c.name);
        GuiTest::Child<QComboBox>(editor, "CBUnitType").setEditText(c.unit);
        GuiTest::Child<QCheckBox>(editor, "CBFiscal").setChecked(c.fiscal);
        GuiTest::Child<QLineEdit>(editor, "EFiscalName").setText(c.fiscalName);
        // The focus starts on a box that no case expects, so finding it on the refused field
        // proves that the refusal moved it. Enter on this box starts the save.
        GuiTest::Child<QCheckBox>(editor, "CBActive").setFocus();
        QString message;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::keyClick(&GuiTest::Child<QCheckBox>(editor, "CBActive"), Qt::Key_Return);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(editor.isVisible());
        const QWidget* focused = editor.focusWidget();
        ASSERT_NE(focused, nullptr);
        // An editable combo box may report its inner line edit as the focused widget; it is mapped
        // to the combo box, whose name the table holds.
        if (focused->parentWidget() == &GuiTest::Child<QComboBox>(editor, "CBUnitType")) {
            focused = &GuiTest::Child<QComboBox>(editor, "CBUnitType");
        }
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(c.focus));
        // The name must be as typed, blanks included: the checks trim for comparing but leave the
        // field alone.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EName").text(), c.name);
        EXPECT_EQ(editor.FObjectId, 0U);
        // Closing with unsaved input raises a question, so its answer is queued before reject;
        // unanswered, the question would hold up the test.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        editor.reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }
}

} // namespace
