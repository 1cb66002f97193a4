// A product's translations against a real kvserver on 127.0.0.1, typed with keys: the product
// window's button opens seven rows, PL to U3; an English name and unit typed and accepted are
// saved with the product and nothing else is stored; opened again they show, and a cleared one
// is deleted with the product's next save; Cancel asks before typed cells are discarded and leaves
// the list as it was; the grid's widths follow the product's weights; the dialog at 100 % and 200 %.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/translations/ProductTranslatedValuesWnd.h"
#include "client/dictionaries/translations/TranslatedValuesFrame.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TProduct;

// Rows follow the languages PL, EN, DE and so on, from 0. Grid column 0 is the language, so the
// name is 1 and the unit 3, with the description between them.
constexpr int EnglishRow = 1;
constexpr int NameColumn = 1;
constexpr int UnitColumn = 3;

// Column id and language to text, of the entries not marked deleted.
using TTexts = std::map<std::pair<std::uint32_t, std::uint32_t>, std::string>;

// Flattens a list into a map so that a whole list can be compared in one expectation, whatever the
// order of its entries. Entries marked deleted are left out, so a cleared text counts as gone.
TTexts Texts(const Gxdataspace::TTranslatedValuesList& list)
{
    TTexts texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (const Gxdataspace::TTranslatedValue* value = list.GetItem(i); value != nullptr && value->IsNotDeleted())
            texts[{value->Prop<"column">().GetValue(), value->Prop<"language">().GetValue()}] = value->GetValue();
    return texts;
}

// Select the cell, type a letter to open its editor, then replace the editor's text with text
// (none: cleared) and press Enter.
void TypeIntoCell(TTranslatedValuesFrame& frame, int row, int column, const QString& text)
{
    Listcontrols::TSmartListView& view = frame.ListView();
    view.Items().Select(view.Items().GetItems(row), column);
    view.setFocus();
    // The letter only serves to open the editor and is erased below, so an empty text really
    // leaves the cell empty.
    GuiTest::TypeText(&view, QStringLiteral("x"));
    ASSERT_TRUE(view.Editing());
    // The editor is reached through the focus, as a user's keys would reach it, so the helper also
    // fails if opening it does not move the focus there.
    QWidget* editor = view.window()->focusWidget();
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    GuiTest::TypeText(line, text);
    // Enter closes the editor and leaves the text in the cell. The entry in the list changes only
    // when the dialog is accepted.
    QTest::keyClick(line, Qt::Key_Return);
}

// Gives each test a stored product without translations and the helpers to reach its dialog. The
// helpers use fatal assertions, which leave only the helper itself, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class ProductTranslatedValuesOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // Without a working server the seeding below makes no sense, so a fatal failure in the
        // base ends the set-up here.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        TProduct product;
        product.Prop<"name">().SetValue("Młotek ślusarski");
        product.Prop<"unit_type">().SetValue("szt.");
        productId = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
    }
    void Open(TProductWnd& editor)
    {
        // The id and mode are set before show(), so that the window opens on the seeded product.
        editor.FObjectId = productId;
        editor.SetEditMode(1);
        editor.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    }
    // Tab from the name to the translations button, Space opens the dialog.
    void OpenTranslations(TProductWnd& editor)
    {
        auto& name = GuiTest::Child<QLineEdit>(editor, "EName");
        name.setFocus();
        QTest::keyClick(&name, Qt::Key_Tab);
        // Checks the tab order too: the button must come right after the name, or Space would go
        // to another control.
        ASSERT_EQ(QApplication::focusWidget(), &GuiTest::Child<QToolButton>(editor, "SBTranslatedValues"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    // Loads into a fresh product, so the result shows what the server stored and not what the
    // window still holds in memory.
    TTexts StoredTexts() const
    {
        TProduct stored;
        stored.SetId(productId);
        ConnectionTest::Seed().Load(stored);
        return Texts(*stored.GetTranslatedValues());
    }
    static TTranslatedValuesFrame& FrameOf(QWidget& modal)
    {
        return GuiTest::Child<TTranslatedValuesFrame>(modal, "TranslatedValuesFrame");
    }

    std::uint32_t productId = 0;
};

TEST_F(ProductTranslatedValuesOverKvserver, TypedEnglishTextsAreSavedWithTheProductAndEmptyRowsAreNot)
{
    const std::uint32_t name = TProduct::ColumnId<"name">();
    const std::uint32_t unit = TProduct::ColumnId<"unit_type">();
    TProductWnd editor{server.connection};
    ASSERT_NO_FATAL_FAILURE(Open(editor));
    // The answer is registered before the key press that opens the dialog, because the modal
    // dialog must be handled while it is running.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(modal.windowTitle(), QStringLiteral("Alternatywne tłumaczenia pól danych dla wielu języków wydruku"));
        TTranslatedValuesFrame& frame = FrameOf(modal);
        Listcontrols::TSmartListView& view = frame.ListView();
        // The product has no stored translations, so all seven rows come from the entries that
        // showing the dialog adds.
        ASSERT_EQ(frame.GetItemCount(), 7);
        QStringList languages;
        for (int row = 0; row < 7; ++row)
            languages << view.Items().GetItems(row).GetValues(0).toString();
        EXPECT_EQ(languages, (QStringList{"PL", "EN", "DE", "NL", "U1", "U2", "U3"}));
        ASSERT_EQ(view.Columns().Count(), 4);
        EXPECT_EQ(view.Columns().GetColumns(NameColumn).Caption(), QStringLiteral("Nazwa"));
        EXPECT_EQ(view.Columns().GetColumns(UnitColumn).Caption(), QStringLiteral("Jedn. miary"));
        // 0.1 : 0.5 : 0.25 : 0.25 of the width.
        const int nameWidth = view.Columns().GetColumns(NameColumn).Width();
        // The language column has a fifth of the name's share. Multiplying by 5 also multiplies a
        // rounding error of one pixel, hence the tolerance of 5; the unit has half the share,
        // hence 2 and 2.
        EXPECT_NEAR(view.Columns().GetColumns(0).Width() * 5.0, nameWidth, 5.0);
        EXPECT_NEAR(view.Columns().GetColumns(UnitColumn).Width() * 2.0, nameWidth, 2.0);
        // The spaces around the name are deliberate: the stored text is expected without them, as
        // ItemToObject trims it.
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(frame, EnglishRow, NameColumn, QStringLiteral("  Locksmith's hammer ")));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(frame, EnglishRow, UnitColumn, QStringLiteral("pcs")));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ProductTranslatedValuesWnd")));
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
        EXPECT_FALSE(modal.isVisible());
    }});
    ASSERT_NO_FATAL_FAILURE(OpenTranslations(editor));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    editor.BSave->click();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    // Of the 21 entries the dialog held, only the two with text may reach the server. The 1 in
    // each key is the language code of English.
    EXPECT_EQ(StoredTexts(), (TTexts{{{name, 1}, "Locksmith's hammer"}, {{unit, 1}, "pcs"}}));

    // Opened again, the texts show; the unit cleared goes with the next save.
    TProductWnd again{server.connection};
    ASSERT_NO_FATAL_FAILURE(Open(again));
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TTranslatedValuesFrame& frame = FrameOf(modal);
        Listcontrols::TSmartListView& view = frame.ListView();
        ASSERT_EQ(frame.GetItemCount(), 7);
        EXPECT_EQ(view.Items().GetItems(EnglishRow).GetValues(NameColumn).toString(), QStringLiteral("Locksmith's hammer"));
        // An empty text makes the helper clear the cell, which must turn the stored unit into a
        // deletion at the next save.
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(frame, EnglishRow, UnitColumn, QString()));
        EXPECT_EQ(view.Items().GetItems(EnglishRow).GetValues(UnitColumn).toString(), QString());
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
    }});
    ASSERT_NO_FATAL_FAILURE(OpenTranslations(again));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    again.BSave->click();
    ASSERT_EQ(again.result(), QDialog::Accepted);
    // The name was not touched in the second round and must survive it; only the unit disappears.
    EXPECT_EQ(StoredTexts(), (TTexts{{{name, 1}, "Locksmith's hammer"}}));
}

// Runs the dialog on its own, without the product window, so that the list can be examined
// directly after the dialog closes.
TEST_F(ProductTranslatedValuesOverKvserver, CancelAsksBeforeTypedCellsGoAndLeavesTheListAsItWas)
{
    TProduct product;
    product.SetId(productId);
    ConnectionTest::Seed().Load(product);
    TProductTranslatedValuesWnd dialog;
    dialog.SetProduct(&product);
    // Two modals are expected in this order: the dialog itself and, on top of it, the question
    // whether to discard the typed cells.
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_EQ(&modal, &dialog);
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               ASSERT_NO_FATAL_FAILURE(
                                   TypeIntoCell(FrameOf(modal), 2, NameColumn, QStringLiteral("Schlosserhammer")));
                               // The cell editor was already closed by Enter, so Escape cancels
                               // the dialog rather than the edit.
                               QTest::keyClick(&FrameOf(modal).ListView(), Qt::Key_Escape);
                           },
                           GuiTest::DiscardTypedInput()});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // Fails if the discard question never appeared, as its answer would then still be waiting.
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Zero also proves that the German text did not reach its entry, since an entry with text
    // would not be removed as empty.
    EXPECT_EQ(product.GetTranslatedValues()->GetItemCount(), 0) << "the empty entries the showing added are gone";
}

} // namespace
