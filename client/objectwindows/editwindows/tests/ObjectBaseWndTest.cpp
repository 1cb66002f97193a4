// The edit window base without a server: which controls SetControlsEnabled switches, the objects
// of the edit modes, the order of the input checks, the question before typed input is dropped,
// a read-only object, and a save that raises.
// Requests go to the window's connection, which records them and refuses them.
#include "client/commons/connection/ServerConnection.h"
#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using namespace Velmocommons;
using Gxdataspace::TCustomerAssistant;

constexpr unsigned FullName = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "full_name">();

// Records every request and answers it with the error the test chose.
class TRefusingConnection : public Clientcommons::TServerConnection
{
public:
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        requests.push_back(request);
        throw Datacore::EDatabaseError(code, "Serwer odrzucił żądanie.");
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return std::nullopt; }
    std::string ServerHost() const override { return {}; }
    std::vector<Datacore::TRequest> requests;
    int code = 8;
};

class TCountingHooks : public TEditWindowHooks
{
public:
    int AfterObjectToControls(QWidget&, Datacore::TBasicDataObject&, bool) override { return ++filled; }
    int AfterEditModeSet(QWidget&, Datacore::TBasicDataObject&) override { return ++modesSet; }
    bool ValidateObject(QWidget&, Datacore::TBasicDataObject& object, bool) override
    {
        ++validated;
        seenName = object.FindProperty(FullName)->AsUtf8();
        return agree;
    }
    int AfterObjectSaved(QWidget&, Datacore::TBasicDataObject&) override { return ++saved; }
    int WindowCreated(QWidget&) override { return 0; }
    bool ProvidePrintout(QWidget&, Datacore::TBasicDataObject&, std::vector<std::string>&) override
    {
        return false;
    }
    int filled = 0;
    int modesSet = 0;
    int validated = 0;
    int saved = 0;
    bool agree = true;
    std::string seenName;
};

// One line edit bound to the assistant's name; an empty name is refused.
class TNameWnd : public TObjectBaseWndEx
{
public:
    explicit TNameWnd(Clientcommons::TServerConnection& connection)
        : TObjectBaseWndEx("NameTestWnd", connection)
    {
        FObjectType = Gxdataspace::TCustomerAssistant::TypeId;
        FCaption = QStringLiteral("Osoba");
        edit = new QLineEdit(this);
        Body().addWidget(edit);
    }
    void ObjectToControls(bool) override { edit->setText(QString::fromStdString(Name())); }
    bool ApplyControls(bool validate) override
    {
        FObject->FindProperty(FullName)->SetAsUtf8(edit->text().trimmed().toStdString());
        ++applied;
        return !validate || !Name().empty();
    }
    void AfterObjectCreated() override { ++created; }
    std::string Name() const { return FObject->FindProperty(FullName)->AsUtf8(); }
    QLineEdit* edit = nullptr;
    int applied = 0;
    int created = 0;
};

class ObjectBaseWndTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        previousHooks = SetEditWindowHooks(&hooks);
    }
    void TearDown() override { SetEditWindowHooks(previousHooks); }
    TRefusingConnection client;
    TCountingHooks hooks;
    TEditWindowHooks* previousHooks = nullptr;
};

TEST_F(ObjectBaseWndTest, SetControlsEnabledSwitchesTheControlsNotTheirContainers)
{
    TNameWnd window{client};
    QWidget panel;
    auto* panelLayout = new QVBoxLayout(&panel);
    auto* group = new QGroupBox(QStringLiteral("Dane"), &panel);
    auto* groupLayout = new QVBoxLayout(group);
    auto* first = new QLineEdit(group);
    auto* second = new QLineEdit(group);
    auto* spin = new QSpinBox(group);
    groupLayout->addWidget(first);
    groupLayout->addWidget(second);
    groupLayout->addWidget(spin);
    auto* tabs = new QTabWidget(&panel);
    auto* page = new QWidget;
    auto* check = new QCheckBox(QStringLiteral("Aktywna"), page);
    (new QVBoxLayout(page))->addWidget(check);
    tabs->addTab(page, QStringLiteral("Strona"));
    panelLayout->addWidget(group);
    panelLayout->addWidget(tabs);

    window.SetControlsEnabled(panel, false);
    const std::pair<QWidget*, bool> expected[] = {
        {&panel, true}, {group, true},   {tabs, true},  {page, true},
        {first, false}, {second, false}, {spin, false}, {check, false},
    };
    for (const auto& [widget, enabled] : expected) {
        EXPECT_EQ(widget->isEnabled(), enabled) << widget->metaObject()->className();
    }
    window.SetControlsEnabled(panel, true);
    for (QWidget* widget : std::initializer_list<QWidget*>{first, second, spin, check}) {
        EXPECT_TRUE(widget->isEnabled());
    }
}

TEST_F(ObjectBaseWndTest, EachModeEditsItsObject)
{
    TNameWnd window{client};
    window.FObjectId = 0;
    window.SetEditMode(1);
    Datacore::TBasicDataObject* first = window.Object();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTypeId(), 105);
    EXPECT_EQ(first->GetId(), 0U);
    EXPECT_TRUE(window.BSave->isEnabled());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Osoba"));
    window.SetEditMode(1);
    EXPECT_EQ(window.created, 2);
    EXPECT_EQ(hooks.filled, 2);
    EXPECT_EQ(hooks.modesSet, 2);
    EXPECT_TRUE(client.requests.empty()) << "a new object is not loaded";

    TCustomerAssistant external;
    external.FindProperty(FullName)->SetAsUtf8("Żaneta Łęcka");
    window.FExternalObject = &external;
    window.SetEditMode(2);
    EXPECT_EQ(window.Object(), &external);
    EXPECT_EQ(window.edit->text(), QStringLiteral("Żaneta Łęcka"));
    EXPECT_EQ(window.created, 2);
}

TEST_F(ObjectBaseWndTest, TheExtensionsCheckEvenWhatTheWindowRefused)
{
    TNameWnd window{client};
    TCustomerAssistant external;
    window.FExternalObject = &external;
    window.SetEditMode(2);
    window.show();
    window.edit->setText(QStringLiteral("   "));
    hooks.agree = true;
    EXPECT_FALSE(window.ValidateInput(true));
    EXPECT_EQ(window.applied, 1);
    EXPECT_EQ(hooks.validated, 1);
    EXPECT_EQ(hooks.seenName, "");

    window.edit->setText(QStringLiteral(" Ósemka "));
    hooks.agree = false;
    QTest::mouseClick(window.BSave, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible()) << "the extension's veto keeps the window open";
    EXPECT_EQ(hooks.validated, 2);
    EXPECT_EQ(hooks.saved, 0);

    hooks.agree = true;
    QTest::mouseClick(window.BSave, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(external.FindProperty(FullName)->AsUtf8(), "Ósemka");
    EXPECT_EQ(hooks.saved, 1);
    EXPECT_TRUE(client.requests.empty()) << "mode 2 leaves saving to the caller";
}

// Before, Ctrl+S did nothing in the edit windows.
TEST_F(ObjectBaseWndTest, CtrlSSavesLikeSaveAndLeavesAReadOnlyObjectOpen)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        TNameWnd window{client};
        TCustomerAssistant external;
        external.SetReadOnly(readOnly);
        window.FExternalObject = &external;
        window.SetEditMode(2);
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        QWidget* typedInto = &window;
        if (!readOnly) {
            window.edit->setFocus();
            GuiTest::TypeText(window.edit, QStringLiteral("Żaneta Łuczak"));
            typedInto = window.edit;
        }
        QTest::keyClick(typedInto, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(window.isVisible(), readOnly);
        EXPECT_EQ(hooks.saved, 1) << "one save in all";
        if (!readOnly) {
            EXPECT_EQ(window.result(), QDialog::Accepted);
            EXPECT_EQ(external.FindProperty(FullName)->AsUtf8(), "Żaneta Łuczak");
        }
    }
}

// Before, Esc, Anuluj and the close box dropped typed work without a word.
TEST_F(ObjectBaseWndTest, EscCancelAndTheCloseBoxAskBeforeDroppingTypedInput)
{
    const std::pair<const char*, std::function<void(TNameWnd&)>> closers[] = {
        {"Esc", [](TNameWnd& window) { QTest::keyClick(window.edit, Qt::Key_Escape); }},
        {"Anuluj", [](TNameWnd& window) { QTest::keyClick(window.BCancel, Qt::Key_Space); }},
        {"close box", [](TNameWnd& window) { window.close(); }},
    };
    for (const auto& [name, closeWindow] : closers) {
        SCOPED_TRACE(name);
        TNameWnd window{client};
        TCustomerAssistant external;
        external.FindProperty(FullName)->SetAsUtf8("Jan Nowak");
        window.FExternalObject = &external;
        window.SetEditMode(2);
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        window.edit->setFocus();
        closeWindow(window);
        EXPECT_FALSE(window.isVisible()) << "an untouched window closes at once";

        window.SetEditMode(2);
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        window.edit->setFocus();
        GuiTest::TypeText(window.edit, QStringLiteral(" Łęcki"));
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        closeWindow(window);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(question.contains(QStringLiteral("porzucić"))) << question.toStdString();
        EXPECT_TRUE(window.isVisible()) << "No keeps the window";
        EXPECT_EQ(window.edit->text(), QStringLiteral("Jan Nowak Łęcki")) << "and what was typed";

        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        closeWindow(window);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(external.FindProperty(FullName)->AsUtf8(), "Jan Nowak") << "nothing was applied";
    }
    EXPECT_EQ(hooks.saved, 0);
}

// Before, a dialog of the window (made at its first opening) made Esc ask even when it was
// cancelled or left untouched; what a dialog takes with OK is typed work all the same.
TEST_F(ObjectBaseWndTest, EscAsksAfterADialogTookChangedInputWithOkOnly)
{
    struct TCase
    {
        const char* name;
        QString typed;
        bool ok;
        bool asks;
    };
    const TCase cases[] = {
        {"untouched, OK", {}, true, false},
        {"typed into, cancelled", QStringLiteral("Łódź"), false, false},
        {"typed into, OK", QStringLiteral("Łódź"), true, true},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TNameWnd window{client};
        TCustomerAssistant external;
        window.FExternalObject = &external;
        window.SetEditMode(2);
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        auto* dialog = new QDialog(&window);
        auto* remarks = new QLineEdit(dialog);
        GuiTest::AnswerModals({[&test, remarks](QWidget& modal) {
            GuiTest::TypeText(remarks, test.typed);
            if (test.ok)
                static_cast<QDialog&>(modal).accept();
            else
                static_cast<QDialog&>(modal).reject();
        }});
        dialog->exec();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        QString question;
        if (test.asks)
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        window.edit->setFocus();
        QTest::keyClick(window.edit, Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(window.isVisible(), test.asks) << "No keeps the window";
        EXPECT_EQ(question.contains(QStringLiteral("porzucić")), test.asks) << question.toStdString();
        if (window.isVisible()) {
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            window.close();
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
        }
    }
}

TEST_F(ObjectBaseWndTest, AReadOnlyObjectCannotBeSavedAndItsCancelUnlocksNothing)
{
    TNameWnd window{client};
    TCustomerAssistant external;
    external.SetId(12);
    external.SetReadOnly(true);
    external.FindProperty(FullName)->SetAsUtf8("Jan Nowak");
    window.FExternalObject = &external;
    window.FObjectId = 12;
    window.SetEditMode(3);
    window.show();
    EXPECT_FALSE(window.BSave->isEnabled());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Osoba [TYLKO ODCZYT]"));
    window.accept();
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    QTest::keyClick(window.edit, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(client.requests.empty());
}

TEST_F(ObjectBaseWndTest, AFailedSaveShowsItsMessageOnceAndKeepsTheWindowOpen)
{
    TNameWnd window{client};
    TCustomerAssistant prepared;
    window.FExternalObject = &prepared;
    window.FObjectId = 0;
    window.SetEditMode(3);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    GuiTest::TypeText(window.edit, QStringLiteral("Źdźbło"));
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    QTest::keyClick(window.edit, Qt::Key_Return);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Serwer odrzucił żądanie."));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.edit->text(), QStringLiteral("Źdźbło"));
    ASSERT_EQ(client.requests.size(), 1U);
    EXPECT_EQ(window.FObjectId, 0U);
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ObjectBaseWndEx")));
}

TEST_F(ObjectBaseWndTest, TheLoadAndTheLockReleaseGoThroughTheWindowsConnection)
{
    TCustomerAssistant stored;
    stored.SetId(12);
    stored.FindProperty(FullName)->SetAsUtf8("Jan Nowak");
    std::string xml;
    stored.WriteXml(xml, true, false);
    ClientTest::TRecordingServerConnection recording;
    recording.replies = {Datacore::SplitReplyLines(xml)};
    TNameWnd window{recording};
    window.FObjectId = 12;
    window.SetEditMode(1);
    EXPECT_EQ(window.edit->text(), QStringLiteral("Jan Nowak"));
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    QTest::keyClick(window.edit, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    const auto field = [](const Datacore::TRequest& request, std::string_view name) {
        for (const auto& [key, value] : request.Fields()) {
            if (key == name) {
                return value;
            }
        }
        return std::string();
    };
    ASSERT_EQ(recording.requests.size(), 2U);
    EXPECT_EQ(field(recording.requests[0], "action"), std::to_string(Protocol::ActionLoadObject));
    EXPECT_EQ(field(recording.requests[0], "mode"), "2") << "for editing when no other session holds it";
    EXPECT_EQ(field(recording.requests[0], "id"), "12");
    EXPECT_EQ(field(recording.requests[1], "action"), std::to_string(Protocol::ActionUnlockObjects));
    EXPECT_EQ(field(recording.requests[1], "id"), "12");
    EXPECT_TRUE(client.requests.empty()) << "only the window's own connection is used";
}

} // namespace
