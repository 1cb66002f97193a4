// A receipt item's translations against a real kvserver on 127.0.0.1: Alt+Enter in the name cell
// opens the receipt's translations dialog, which offers the name and the unit only; an English
// name typed there and accepted is stored with the receipt and printed on its English PDF, while
// Esc asks before the typed name is dropped and leaves the item's texts as they were; the dialog
// at 100 % and 200 %.
#include "ReceiptOverKvserver.h"

#include "client/dictionaries/translations/TranslatedValuesFrame.h"
#include "client/documents/dialogs/ReceiptTranslatedValuesWnd.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/datamodel/receipts/ReceiptRecord.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/connection/SeedStore.h"

namespace ReceiptTranslationsTest {

using namespace Clientsales;
using namespace SalesEditorTest;
using Gxdataspace::TProduct;
using Gxdataspace::TReceipt;

// Opens the translations dialog from a receipt's grid and follows an English name from the
// product, through the dialog, to the stored receipt and its PDF. This number selects English both
// as the receipt's language and in lookups of translated values. The product gets its English
// texts before it is stored, the receipt takes them over with the picked item, and the dialog then
// changes the item's. Both tests fill the receipt with TypeEnglishReceipt and pass
// OpenTranslations what to do in the dialog.
constexpr std::uint32_t English = 1;

// Adds English texts to the fixture's product and holds the steps both tests share. Helpers that
// assert are void, as gtest requires, and are called through ASSERT_NO_FATAL_FAILURE so that their
// failure also ends the caller.
class ReceiptTranslationsOverKvserver : public TReceiptOverKvserver
{
protected:
    // Called by StoreProductsAndSettings just before the product is saved, so these texts are in
    // the dictionary when the item is picked.
    void CompleteProduct(TProduct& product) override
    {
        Gxdataspace::TTranslatedValuesList& values = *product.GetTranslatedValues();
        // FindValue may return null, so the list is completed first to have an entry for each text
        // set below; the entries left empty are removed again before the save.
        values.CompleteValues();
        values.FindValue(TProduct::ColumnId<"name">(), English)->SetValue("Maths tutoring");
        values.FindValue(TProduct::ColumnId<"unit_type">(), English)->SetValue("hour");
        values.RemoveEmptyValues();
    }

    // The purchaser typed and the product picked; the receipt printed in English.
    void TypeEnglishReceipt()
    {
        // The purchaser has no NIP, so a later save asks nothing about it.
        ASSERT_NO_FATAL_FAILURE(TypePurchaser(Purchaser(), QStringLiteral("Zofia Gęślą"), QString()));
        ASSERT_NO_FATAL_FAILURE(PickAllProducts(*pick, Grid(), *window, 1));
        // Set directly on the edited object and not through the window, as the language control is
        // not what is tested here.
        dynamic_cast<TReceipt&>(*window->Object()).Header<"language">().SetValue(English);
    }

    // Alt+Enter in the item's name cell with answer for the dialog it opens.
    void OpenTranslations(const GuiTest::TModalAction& answer)
    {
        GuiTest::AnswerModals({answer});
        Listcontrols::TSmartListView& list = Grid().ListView();
        // The column is looked up by its meaning, so the helper does not depend on where the name
        // stands in the grid.
        list.Items().Select(list.Items().GetItems(0), Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return, Qt::AltModifier);
        // Polls instead of checking once, so the dialog may also open a little after the key press
        // has returned.
        QTRY_VERIFY(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    // The English name typed over the product's in the dialog's English row.
    static void TypeEnglishName(QWidget& dialog, const QString& name)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
        auto& frame =
            GuiTest::Child<Clientdictionaries::TTranslatedValuesFrame>(dialog, "TranslatedValuesFrame");
        Listcontrols::TSmartListView& view = frame.ListView();
        ASSERT_GT(frame.GetItemCount(), 1);
        // Row 1 is the English one; the check below confirms it by the product's own English name
        // in column 1, after the language in column 0.
        Listcontrols::TSmartListItem& row = view.Items().GetItems(1);
        EXPECT_EQ(row.GetValues(1).toString(), QStringLiteral("Maths tutoring"));
        view.Items().Select(row, 1);
        view.setFocus();
        // The first letter only opens the cell's editor. What the editor then holds is selected
        // and replaced by the whole name, so "Algebra" does not end up as "AAlgebra" or attached
        // to the old text.
        GuiTest::TypeText(&view, name.left(1));
        ASSERT_TRUE(view.Editing());
        auto* editor = qobject_cast<QLineEdit*>(dialog.focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        GuiTest::TypeText(editor, name);
        // Return goes to the cell's editor to finish the cell; the dialog stays open and the
        // caller decides how it is closed.
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Gives an empty string when the item has no English name, so a lost translation shows as a
    // failed comparison and not as a crash.
    static std::string EnglishName(const Gxdataspace::TReceiptRecord& record)
    {
        const Gxdataspace::TTranslatedValue* value =
            record.GetProduct()->GetTranslatedValues()->FindValue(TProduct::ColumnId<"name">(), English);
        return value != nullptr ? value->GetValue() : std::string();
    }
};

TEST_F(ReceiptTranslationsOverKvserver, AnAcceptedEnglishNameIsStoredAndPrinted)
{
    TWindowHostEditor host(*window);
    const QString pdf = folder.filePath(QStringLiteral("rachunek.pdf"));
    QStringList captions;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeEnglishReceipt());
        ASSERT_NO_FATAL_FAILURE(OpenTranslations([&](QWidget& dialog) {
            ASSERT_NE(dynamic_cast<Clientdocuments::TReceiptTranslatedValuesWnd*>(&dialog), nullptr);
            const Listcontrols::TSmartListColumns& columns =
                GuiTest::Child<Clientdictionaries::TTranslatedValuesFrame>(dialog, "TranslatedValuesFrame")
                    .ListView()
                    .Columns();
            // Collected while the dialog exists and compared only after the window has closed.
            for (int i = 0; i < columns.Count(); ++i)
                captions << columns.GetColumns(i).Caption();
            ASSERT_NO_FATAL_FAILURE(TypeEnglishName(dialog, QStringLiteral("Private maths lessons")));
            EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("ReceiptTranslatedValuesWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(dialog, "BOK"), Qt::LeftButton);
        }));
        SaveAsPdf(*window, pdf);
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its PDF";
        window->reject();
    };
    const std::uint32_t id = NewDocument(host);
    ASSERT_GT(id, 0u);
    // The language column, the name and the unit; no symbol.
    ASSERT_EQ(captions.size(), 3);
    // The language column's own caption is skipped; the two after it must be exactly these, in
    // this order.
    EXPECT_EQ(captions.mid(1), QStringList({QStringLiteral("Nazwa"), QStringLiteral("Jedn. miary")}));

    TReceipt loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 1);
    EXPECT_EQ(EnglishName(*loaded.GetRecords()->GetRecord(0)), "Private maths lessons");
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("Private maths lessons"))) << text->toStdString();
    // The unit was not touched in the dialog, so "hour" can come only from the product's
    // translation and shows that accepting a new name keeps the other text.
    EXPECT_TRUE(text->contains(QStringLiteral("hour"))) << text->toStdString();
}

TEST_F(ReceiptTranslationsOverKvserver, EscAsksAndKeepsTheItemsTexts)
{
    TWindowHostEditor host(*window);
    std::string kept;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeEnglishReceipt());
        ASSERT_NO_FATAL_FAILURE(OpenTranslations([&](QWidget& dialog) {
            ASSERT_NO_FATAL_FAILURE(TypeEnglishName(dialog, QStringLiteral("Algebra")));
            // Nested on purpose: this runs inside the answer to the translations dialog, and Esc
            // there raises a further question that needs its own answer beforehand.
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "asked before the name is dropped";
            EXPECT_FALSE(dialog.isVisible());
        }));
        const auto& receipt = dynamic_cast<TReceipt&>(*window->Object());
        // Read after the dialog has closed but before the window does, while the receipt still
        // holds its item.
        kept = EnglishName(*receipt.GetRecords()->GetRecord(0));
        // The receipt itself was typed and never saved, so closing the window asks as well; this
        // is a second question, separate from the dialog's.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
    };
    EXPECT_EQ(NewDocument(host), 0u);
    EXPECT_EQ(kept, "Maths tutoring");
}

} // namespace ReceiptTranslationsTest
