// The custom fields frame's search panel driven by keys: the first hit is checked alone, the next
// hit goes on and the end warns once there is no more; a phrase nothing matches warns that nothing
// was found; an empty phrase does nothing; a changed phrase starts from the top again.
#include "client/dictionaries/parties/CustomFieldsFrame.h"
#include "client/objectwindows/objectsframe/ObjectsCheckSearchPanel.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/CustomField.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Clientdictionaries::TCustomFieldsFrame;

// Gives each test a fresh list of four fields and a shown, active frame over it. The helpers work
// the search panel through focus and key presses, as a user would, and read the result back from
// the check marks in the list.
class CustomFieldsSearch : public testing::Test
{
protected:
    // The model is registered once, before SetUp makes the first fields from it.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // The rows are picked for their overlaps: "krs" is in the names of rows 0 and 3, in
        // different case, "0000" in the values of rows 0, 1 and 3, and "00006" only in the value
        // of row 3.
        const std::vector<std::pair<std::string, std::string>> rows{
            {"KRS", "0000123456"}, {"BDO", "000012345"}, {"Kapitał zakładowy", "50 000 zł"}, {"krs oddziału", "0000654321"}};
        for (const auto& [name, value] : rows) {
            Gxdataspace::TCustomField& field = *fields.AddNew();
            // The same category as FCategory below, so that all four fields show as rows.
            field.Prop<"category">().SetValue(1u);
            field.Prop<"name">().SetValue(name);
            field.Prop<"value">().SetValue(value);
        }
        // Made once the shells are loaded: the panel's label reads its text when made.
        frame = std::make_unique<TCustomFieldsFrame>();
        // The category and the list must be set before RefreshItems, which builds the rows from
        // them.
        frame->FCategory = 1;
        frame->SetObjectList(&fields);
        frame->RefreshItems();
        frame->resize(900, 300);
        frame->show();
        // Key presses and focus need an active window, so a test does not go on without one.
        ASSERT_TRUE(GuiTest::ActivateWindow(*frame));
    }

    Velmocommons::TObjectsCheckSearchPanel& Panel() const
    {
        return GuiTest::Child<Velmocommons::TObjectsCheckSearchPanel>(*frame, "SearchPanel");
    }

    // Replaces the phrase by keys. The old text is selected and deleted first, so an empty phrase
    // leaves the field blank and a shorter one keeps nothing of the old.
    void TypePhrase(const QString& phrase)
    {
        Panel().ESearchPhrase->setFocus();
        Panel().ESearchPhrase->selectAll();
        QTest::keyClick(Panel().ESearchPhrase, Qt::Key_Backspace);
        GuiTest::TypeText(Panel().ESearchPhrase, phrase);
    }

    // Space on a search button; no warning comes.
    static void Press(QToolButton* button)
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }

    // The same where a warning comes: its text, answered with OK.
    static std::string PressToWarning(QToolButton* button)
    {
        QString warning;
        // Queued before the press, because the warning is modal and Press returns only after it is
        // closed.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
        Press(button);
        // Fails the test when the expected warning did not come.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return warning.toStdString();
    }

    // Row indexes in list order, so a comparison with {0} also proves that no other row is
    // checked.
    std::vector<int> CheckedRows() const
    {
        std::vector<int> rows;
        for (int row = 0; row < frame->GetItemCount(); ++row) {
            if (frame->ListView().Items().GetItems(row).Checked())
                rows.push_back(row);
        }
        return rows;
    }

    // Declared before the frame, so it is destroyed after the frame that was given its address.
    Gxdataspace::TCustomFieldsList fields;
    std::unique_ptr<TCustomFieldsFrame> frame;
};

// Walks the whole course of one phrase: row 0, then row 3, then the warning, then row 0 again.
TEST_F(CustomFieldsSearch, TheFirstHitIsCheckedTheNextGoesOnAndTheEndWarns)
{
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Panel().LSearchField->text(), QStringLiteral("Szukaj w:"));
    ASSERT_EQ(Panel().CBSearchField->count(), 2);
    EXPECT_EQ(Panel().CBSearchField->currentIndex(), 0);
    // With no phrase typed there is nothing to search for, so both buttons start disabled.
    EXPECT_FALSE(Panel().SBSearchItem->isEnabled());
    EXPECT_FALSE(Panel().SBSearchNextItem->isEnabled());
    // A row checked before the search is no longer checked after it.
    frame->ListView().Items().GetItems(2).SetChecked(true);

    TypePhrase(QStringLiteral("krs"));
    Press(Panel().SBSearchItem);
    EXPECT_EQ(CheckedRows(), std::vector<int>{0});
    EXPECT_TRUE(Panel().SBSearchNextItem->isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(*frame, QStringLiteral("CustomFieldsFrame_search")));
    Press(Panel().SBSearchNextItem);
    // The row found before is unchecked as the search moves on; rows 1 and 2 do not match.
    EXPECT_EQ(CheckedRows(), std::vector<int>{3});
    EXPECT_EQ(PressToWarning(Panel().SBSearchNextItem), "Nie znaleziono więcej pasujących rekordów.");
    // The last hit stays; the next search starts from the top.
    EXPECT_EQ(CheckedRows(), std::vector<int>{3});
    // After the warning only a new search is possible, and it does not continue from row 3.
    EXPECT_FALSE(Panel().SBSearchNextItem->isEnabled());
    Press(Panel().SBSearchItem);
    EXPECT_EQ(CheckedRows(), std::vector<int>{0});
}

// Searches the second field of the combo box and checks what resets the position: an edit of the
// phrase or a refresh of the rows, though neither changes the chosen field.
TEST_F(CustomFieldsSearch, TheChosenFieldIsSearchedAndAChangedPhraseStartsAgain)
{
    // Chosen by keys: the values.
    Panel().CBSearchField->setFocus();
    QTest::keyClick(Panel().CBSearchField, Qt::Key_Down);
    ASSERT_EQ(Panel().CBSearchField->currentIndex(), 1);
    TypePhrase(QStringLiteral("0000"));
    Press(Panel().SBSearchItem);
    EXPECT_EQ(CheckedRows(), std::vector<int>{0});
    Press(Panel().SBSearchNextItem);
    EXPECT_EQ(CheckedRows(), std::vector<int>{1});
    // Typed behind the existing text, so the phrase becomes "00006". The earlier hit on row 1
    // belonged to "0000", which is why going on is disabled until a new search is made.
    GuiTest::TypeText(Panel().ESearchPhrase, QStringLiteral("6"));
    EXPECT_FALSE(Panel().SBSearchNextItem->isEnabled());
    Press(Panel().SBSearchItem);
    EXPECT_EQ(CheckedRows(), std::vector<int>{3});
    // The field stays chosen over a refresh.
    frame->RefreshItems();
    EXPECT_EQ(Panel().CBSearchField->currentIndex(), 1);
    EXPECT_FALSE(Panel().SBSearchNextItem->isEnabled());
}

// Two cases that differ in their effect on row 1, checked beforehand: the empty phrase leaves its
// mark alone, the failed search removes it.
TEST_F(CustomFieldsSearch, NoMatchUnchecksEveryRowAndAnEmptyPhraseDoesNothing)
{
    frame->ListView().Items().GetItems(1).SetChecked(true);
    TypePhrase(QString());
    EXPECT_FALSE(Panel().SBSearchItem->isEnabled());
    // Called directly, since the disabled button takes no key. An empty phrase must not count as
    // found in every row.
    Panel().Search();
    EXPECT_EQ(CheckedRows(), std::vector<int>{1});

    TypePhrase(QStringLiteral("REGON"));
    EXPECT_EQ(PressToWarning(Panel().SBSearchItem), "Nie znaleziono pasującego rekordu.");
    EXPECT_EQ(CheckedRows(), std::vector<int>{});
    EXPECT_FALSE(Panel().SBSearchNextItem->isEnabled());
}

// The move and delete buttons act on checked rows, so a search hit can be moved or deleted without
// touching the list.
TEST_F(CustomFieldsSearch, TheButtonsBesideTheSearchMoveAndDeleteTheRowItFound)
{
    // Positions are mapped to the frame, so widgets with different parents can be compared.
    const auto place = [&](const char* name) {
        QWidget& widget = GuiTest::Child<QWidget>(*frame, name);
        return QRect(widget.mapTo(frame.get(), QPoint(0, 0)), widget.size());
    };
    // Each widget must begin to the right of the previous one's right edge, which rules out
    // overlaps as well as a wrong order.
    int left = place("BAdd").right();
    for (const char* name : {"BDelete", "SearchPanel", "SBUp", "SBDown"}) {
        EXPECT_GT(place(name).left(), left) << name << " stands after the one before it";
        left = place(name).right();
    }
    EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QPushButton>(*frame, "BDelete").text()),
              QStringLiteral("Usuń zaznaczone"));
    const auto name = [&](int row) { return frame->ListView().Items().GetItems(row).GetValues(1).toString(); };

    TypePhrase(QStringLiteral("BDO"));
    Press(Panel().SBSearchItem);
    ASSERT_EQ(CheckedRows(), std::vector<int>{1});
    // BDO goes from row 1 to row 0 and back. The second move works only if the row keeps its check
    // mark after the first.
    GuiTest::Child<QToolButton>(*frame, "SBUp").click();
    EXPECT_EQ(name(0), QStringLiteral("BDO"));
    GuiTest::Child<QToolButton>(*frame, "SBDown").click();
    EXPECT_EQ(name(1), QStringLiteral("BDO"));
    GuiTest::Child<QPushButton>(*frame, "BDelete").click();
    ASSERT_EQ(frame->GetItemCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_NE(name(row), QStringLiteral("BDO")) << row;
    }
}

} // namespace
