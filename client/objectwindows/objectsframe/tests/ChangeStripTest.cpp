// The change strip over a smart list: Change asks first, then writes only the rows that are
// enabled, visible and editable in the column.
#include "client/objectwindows/objectsframe/ObjectsChangeStripFrame.h"
#include "client/objectwindows/objectsframe/ObjectsMassChangeFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace Listcontrols;
using namespace Velmocommons;

// One row's three flags, and whether a confirmed change reaches it, which takes all three.
struct TRowCase
{
    bool enabled;
    bool visible;
    bool editable;
    bool changed;
};

TEST(ChangeStripTest, ChangeAsksFirstThenWritesOnlyUsableRows)
{
    // Each middle row lacks exactly one flag, so a failure points at one condition. The usable
    // last row shows that the loop goes on past the rows it skips.
    const std::vector<TRowCase> rows = {
        {true, true, true, true},   {false, true, true, false}, {true, false, true, false},
        {true, true, false, false}, {true, true, true, true},
    };
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* strip = new TObjectsChangeStripFrame;
    auto* list = new TSmartListView;
    // The layout is already installed on the window, so adding strip and list makes them its
    // children and they are destroyed with it.
    column->addWidget(strip);
    column->addWidget(list);
    TSmartListColumn& name = list->Columns().Add();
    name.SetCaption(QStringLiteral("Nazwa"));
    name.SetWidth(150);
    TSmartListColumn& quantity = list->Columns().Add();
    quantity.SetDataType(dtFloat);
    quantity.SetCaption(QStringLiteral("Ilość"));
    quantity.SetAlignment(Qt::AlignRight);
    quantity.SetWidth(80);
    for (const TRowCase& row : rows) {
        TSmartListItem& item = list->Items().Add();
        item.SetValues(0, QStringLiteral("Śruba M%1").arg(item.Index() + 4));
        item.SetValues(1, 1.0);
        item.SetEnabled(row.enabled);
        item.SetVisible(row.visible);
        item.SetCellEditable(1, row.editable);
    }
    strip->ListView = list;
    strip->ClearChangeFrames();
    // The default 2.0 differs from the rows' 1.0, so a default written into the rows by mere
    // display would show up in the checks below.
    TObjectsMassChangeFrame* frame = strip->AddChangeFrameWithValue(1, 2.0);
    ASSERT_NE(frame, nullptr);
    strip->BuildEditors();
    strip->UpdateStates();
    window.resize(420, 260);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    EXPECT_EQ(frame->ChangeButton()->text(), QStringLiteral("Zmień"));
    EXPECT_TRUE(frame->ChangeButton()->isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("change_strip")));

    auto* editor = qobject_cast<QLineEdit*>(frame->Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("2,00"));
    editor->setFocus();
    // Typing then replaces the default; without the selection the new digits would join "2,00".
    editor->selectAll();
    GuiTest::TypeText(editor, QStringLiteral("7,5"));

    // No keeps every row as it was. The question is asked in the interface's language (before, in
    // Polish in both).
    const std::pair<int, const char*> questions[] = {
        {1, "Are you sure you want to change the values?"},
        {0, "Na pewno zmienić wartości na liście?"},
    };
    for (const auto& [language, asked] : questions) {
        GuiTest::UseClientLanguages(language);
        QString question;
        // Armed before the click, because the click does not return until the question is closed.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::mouseClick(frame->ChangeButton(), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(question, QString::fromUtf8(asked));
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_EQ(list->Items().GetItems(i).GetValues(1), QVariant(1.0)) << i;
    }

    // The typed value has outlived both refusals: "7,5" arrives as the number 7.5 in rows 0 and 4,
    // and the three rows between them keep 1.0.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    QTest::mouseClick(frame->ChangeButton(), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    for (int i = 0; i < list->Count(); ++i)
        EXPECT_EQ(list->Items().GetItems(i).GetValues(1), QVariant(rows[i].changed ? 7.5 : 1.0)) << i;
}

// Goes through three states of one list: no rows, one disabled row, then a usable row beside it.
TEST(ChangeStripTest, ChangeIsDisabledWithoutUsableRows)
{
    // Declared before the strip, so it is destroyed after the strip that holds its address.
    TSmartListView list;
    list.Columns().Add().SetCaption(QStringLiteral("Nazwa"));
    TObjectsChangeStripFrame strip;
    EXPECT_EQ(strip.AddChangeFrame(0), nullptr) << "no frame without a list";
    strip.ListView = &list;
    TObjectsMassChangeFrame* frame = strip.AddChangeFrame(0);
    strip.BuildEditors();
    EXPECT_FALSE(frame->ChangeButton()->isEnabled());
    // A disabled row is enough for the editor but not for the button, since UpdateState counts
    // rows for the one and enabled, visible rows for the other.
    list.Items().Add().SetEnabled(false);
    strip.UpdateStates();
    EXPECT_FALSE(frame->ChangeButton()->isEnabled());
    EXPECT_TRUE(frame->Editor()->isEnabled());
    // A new row is enabled and visible from the start, so adding it is all the button needs.
    list.Items().Add();
    strip.UpdateStates();
    EXPECT_TRUE(frame->ChangeButton()->isEnabled());
}

} // namespace
