// The smart list's rows through their buttons and the caller's calls: moves and their veto,
// deleting with and without the question, sorting, a bit set edited in its window, and an edit
// that ends when the focus leaves the list.
#include "client/listcontrols/smartlist/SmartListMultiSelWnd.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

// Rows named by letters, with the actions column.
struct TNamedRows
{
    explicit TNamedRows(const QString& names)
    {
        TSmartListColumn& name = view.Columns().Add();
        name.SetCaption(QStringLiteral("Nazwa"));
        name.SetWidth(120);
        view.Columns().Add().SetDataType(dtCheck);
        TSmartListColumn& actions = view.Columns().Add();
        actions.SetDataType(dtActions);
        actions.SetWidth(80);
        for (const QChar letter : names)
            view.Items().Add().SetValues(0, QString(letter));
        view.Items().OnItemDeleted = [this](TSmartListItems&) { ++deleted; };
        view.resize(260, 200);
        view.show();
    }

    QString Names()
    {
        QString names;
        for (int i = 0; i < view.Count(); ++i)
            names += view.Items().GetItems(i).GetValues(0).toString();
        return names;
    }

    QToolButton* Button(int row, const QString& name)
    {
        QWidget* widget = view.RowOf(view.Items().GetItems(row));
        return widget ? widget->findChild<QToolButton*>(name) : nullptr;
    }

    TSmartListView view;
    int deleted = 0;
};

TEST(SmartListItemsTest, RowButtonsMoveUnlessVetoed)
{
    struct TCase
    {
        const char* name;
        int row;
        const char* button;
        QString veto;
        QString expected;
        int asked;
    };
    const std::vector<TCase> cases = {
        {"up", 2, "UpButton", {}, QStringLiteral("ACBD"), 1},
        {"down", 0, "DownButton", {}, QStringLiteral("BACD"), 1},
        {"up on the first", 0, "UpButton", {}, QStringLiteral("ABCD"), 0},
        {"down on the last", 3, "DownButton", {}, QStringLiteral("ABCD"), 0},
        {"vetoed", 1, "DownButton", QStringLiteral("B"), QStringLiteral("ABCD"), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TNamedRows rows(QStringLiteral("ABCD"));
        int asked = 0;
        rows.view.OnItemMove = [&](TSmartListItems&, TSmartListItem& item, int, bool& allow) {
            ++asked;
            allow = item.GetValues(0).toString() != c.veto;
        };
        QToolButton* button = rows.Button(c.row, QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(rows.Names(), c.expected);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(SmartListItemsTest, DeletingAsksWhenToldAndTellsOnce)
{
    TNamedRows rows(QStringLiteral("ABCD"));
    rows.view.DeleteConfirmation = true;
    QString question;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    rows.Button(1, QStringLiteral("DeleteButton"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question, QStringLiteral("Na pewno usunąć rekord?"));
    EXPECT_EQ(rows.Names(), QStringLiteral("ABCD"));
    EXPECT_EQ(rows.deleted, 0);

    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    rows.Button(1, QStringLiteral("DeleteButton"))->click();
    EXPECT_EQ(rows.Names(), QStringLiteral("ACD"));
    EXPECT_EQ(rows.deleted, 1);

    rows.view.OnItemDelete = [](TSmartListItems&, TSmartListItem&, bool& allow) { allow = false; };
    rows.view.DeleteConfirmation = false;
    rows.Button(0, QStringLiteral("DeleteButton"))->click();
    EXPECT_EQ(rows.Names(), QStringLiteral("ACD"));

    rows.view.Items().DeleteChecked();
    EXPECT_EQ(rows.deleted, 2) << "no checked rows still tells once";
    rows.view.Items().GetItems(0).SetChecked(true);
    rows.view.Items().GetItems(2).SetChecked(true);
    rows.view.Items().DeleteChecked();
    EXPECT_EQ(rows.Names(), QStringLiteral("C"));
    EXPECT_EQ(rows.deleted, 3);
}

TEST(SmartListItemsTest, SortOrdersByTheCallersComparison)
{
    TNamedRows rows(QStringLiteral("CADB"));
    rows.view.Sort();
    EXPECT_EQ(rows.Names(), QStringLiteral("CADB")) << "no comparison, no order";
    rows.view.OnCompare = [](TSmartListView&, TSmartListItem& a, TSmartListItem& b, int& compare) {
        compare = a.GetValues(0).toString().compare(b.GetValues(0).toString());
    };
    rows.view.Sort();
    EXPECT_EQ(rows.Names(), QStringLiteral("ABCD"));
    EXPECT_EQ(
        rows.view.RowOf(rows.view.Items().GetItems(0))->findChild<QToolButton*>(QStringLiteral("UpButton")) !=
            nullptr,
        true);
}

TEST(SmartListItemsTest, ABitSetIsEditedInItsWindow)
{
    TSmartListView view;
    TSmartListColumn& payments = view.Columns().Add();
    payments.SetCaption(QStringLiteral("Płatności"));
    payments.SetWidth(200);
    payments.SetDataType(dtBitSet);
    payments.ShowEditButton = true;
    payments.Dictionary.Add(1, "gotówka");
    payments.Dictionary.Add(2, "przelew");
    payments.Dictionary.Add(4, "karta");
    TSmartListItem& item = view.Items().Add();
    item.SetValues(0, 5);
    int changes = 0;
    view.OnValueChanged = [&](TSmartListView&, TSmartListItem&, int) { ++changes; };
    view.resize(240, 120);
    view.show();
    EXPECT_EQ(view.EditorOf({0, 0}), nullptr) << "a bit set has no editor";

    std::vector<bool> shown;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& window = dynamic_cast<TSmartListMultiSelWnd&>(modal);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Płatności"));
        for (int i = 0; i < window.ListBox()->count(); ++i)
            shown.push_back(window.ListBox()->item(i)->isSelected());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("smartlist_bitset_window")));
        window.ListBox()->item(0)->setSelected(false);
        window.ListBox()->item(1)->setSelected(true);
        window.findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    }});
    view.RowOf(item)->findChild<QToolButton*>(QStringLiteral("EditButton"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(item.GetValues(0).toInt(), 6);
    EXPECT_EQ(changes, 3) << "once for clearing, once per chosen entry";

    GuiTest::AnswerModals({[](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    view.RowOf(item)->findChild<QToolButton*>(QStringLiteral("EditButton"))->click();
    EXPECT_EQ(item.GetValues(0).toInt(), 6);
    EXPECT_EQ(changes, 3);
}

TEST(SmartListItemsTest, LeavingTheListEndsTheEdit)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new TSmartListView;
    auto* other = new QLineEdit;
    layout->addWidget(view);
    layout->addWidget(other);
    view->SetNavigationMode(nmGrid);
    view->Columns().Add().SetWidth(100);
    view->Items().Add().SetValues(0, QStringLiteral("ala"));
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    view->Items().Select(view->Items().GetItems(0), 0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_TRUE(view->Editing());
    other->setFocus();
    EXPECT_FALSE(view->Editing());
    EXPECT_EQ(view->Items().GetItems(0).GetValues(0), QVariant(QStringLiteral("ala")));
}

} // namespace

namespace {

TEST(SmartListItemsTest, ASelectionHandlerSeesTheRemovedRowGone)
{
    TNamedRows rows(QStringLiteral("abc"));
    rows.view.SetNavigationMode(nmGrid);
    rows.view.Items().Select(rows.view.Items().GetItems(2), 0);
    QString seen;
    // The handler lays the rows out again, as a frame whose buttons change size does.
    rows.view.OnSelectionChanged = [&](TSmartListView& view) {
        view.Arrange();
        seen = rows.Names();
    };
    rows.view.Clear();
    EXPECT_EQ(seen, QStringLiteral("ab"));
    EXPECT_EQ(rows.view.Count(), 0);
    rows.view.Items().Add().SetValues(0, QStringLiteral("d"));
    rows.view.Arrange();
    EXPECT_NE(rows.view.RowOf(rows.view.Items().GetItems(0)), nullptr);
}

} // namespace
