// The window-text pass: a widget tree takes its texts from the active shell and takes them again
// after the language changes.
#include "shared/foundation/translation/GuiTransl.h"
#include "client/framework/windows/AboutWnd.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "client/framework/forms/WindowTexts.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace Velmocommons {

// A window of every kind of component the pass serves; it states its section [SAMPLEWND], which its
// class name does not give.
class TFormUnderTest : public TBaseForm
{
    Q_OBJECT

public:
    // The members exist before this body runs, as their initialisers go first; the body names and
    // nests them. The object names match the shell's keys, so renaming one here means renaming its
    // key in ShellText.
    explicit TFormUnderTest(QWidget* parent = nullptr)
        : TBaseForm("SampleWnd", parent)
    {
        auto* layout = new QVBoxLayout(this);
        Add(layout, LName, "LName");
        Add(layout, BOk, "BOk");
        Add(layout, CBActive, "CBActive");
        Add(layout, GBGroup, "GBGroup");
        Add(layout, TBTool, "TBTool");
        Add(layout, CBKind, "CBKind");
        Add(layout, CBShort, "CBShort");
        Add(layout, Grid, "Grid");
        Add(layout, Tree, "Tree");
        Add(layout, Tabs, "Tabs");
        Add(layout, Frame, "Frame");
        Add(layout, LUntranslated, "LUntranslated");
        // LFrameLabel sits one level below the window, inside Frame, so its text arrives only if
        // the pass goes down into nested widgets.
        auto* frameLayout = new QVBoxLayout(Frame);
        frameLayout->addWidget(LFrameLabel);
        LFrameLabel->setObjectName(QStringLiteral("LFrameLabel"));
        TabFirst->setObjectName(QStringLiteral("TabFirst"));
        Tabs->addTab(TabFirst, QStringLiteral("first"));
        // This page gets no object name, so no key can match it and ExpectTexts still finds
        // "second" after each load.
        Tabs->addTab(new QWidget, QStringLiteral("second"));
        ActSave->setObjectName(QStringLiteral("ActSave"));
        addAction(ActSave);
        MFile->setObjectName(QStringLiteral("MFile"));
        for (int i = 0; i < 3; ++i) {
            // The data 0, 10, 20 differs from the row index, so a pass that rebuilt the items
            // instead of renaming them would show up in ExpectTexts.
            CBKind->addItem(QStringLiteral("kind %1").arg(i), i * 10);
            CBShort->addItem(QStringLiteral("short %1").arg(i));
        }
        Grid->setColumnCount(3);
        // Tree shares Grid's three-entry column list but has two columns, so the third entry has
        // no place to go.
        Tree->setColumnCount(2);
        LUntranslated->setText(QStringLiteral("as designed"));
        Child->setObjectName(QStringLiteral("ChildWnd"));
        // The same object name as the window's own label, on purpose: if the outer pass reached
        // into the child form, the outer LName text would replace "child's own".
        ChildLabel->setObjectName(QStringLiteral("LName"));
        ChildLabel->setText(QStringLiteral("child's own"));
    }

    void OnBeforeShellLoad() override { ++BeforeCalls; }
    void OnShellLoaded() override
    {
        ++AfterCalls;
        // Reads the label inside the hook, so Composed carries the new name only when the hook
        // runs after the texts are set. With LName at "Name:" it becomes "Name: *".
        Composed = LName->text() + QStringLiteral(" *");
    }

    QLabel* LName = new QLabel;
    QPushButton* BOk = new QPushButton;
    QCheckBox* CBActive = new QCheckBox;
    QGroupBox* GBGroup = new QGroupBox;
    QToolButton* TBTool = new QToolButton;
    QComboBox* CBKind = new QComboBox;
    QComboBox* CBShort = new QComboBox;
    QTableWidget* Grid = new QTableWidget;
    QTreeWidget* Tree = new QTreeWidget;
    QTabWidget* Tabs = new QTabWidget;
    QWidget* TabFirst = new QWidget;
    QFrame* Frame = new QFrame;
    QLabel* LFrameLabel = new QLabel;
    QLabel* LUntranslated = new QLabel;
    QAction* ActSave = new QAction(this);
    QMenu* MFile = new QMenu(this);
    // A form of its own with its own section name, parented to this window but left out of the
    // layout.
    TBaseForm* Child = new TBaseForm("ChildWnd", this);
    QLabel* ChildLabel = new QLabel(Child);
    int BeforeCalls = 0;
    int AfterCalls = 0;
    QString Composed;

private:
    // The layout is already installed on the window, so addWidget also makes the window the parent
    // and thereby the owner of each widget, which was created without one.
    template <typename Widget> void Add(QVBoxLayout* layout, Widget* widget, const char* name)
    {
        widget->setObjectName(QLatin1String(name));
        layout->addWidget(widget);
    }
};

// A window bound for its showing to what its caller lends it.
class TLentObjectForm : public TFormUnderTest
{
public:
    // While such a window is hidden, GTL_UpdateAll leaves its texts alone and marks them as
    // waiting; a direct GTL_UpdateMe still applies them.
    bool TakesTextsWhileHidden() const override { return false; }
};

} // namespace Velmocommons

namespace {

using namespace Velmocommons;

// One language's texts, used twice: ShellText writes them into the shell file and ExpectTexts
// compares the widgets with them. The strings are UTF-8 bytes and need fromUtf8 before a
// comparison.
struct TSampleTexts
{
    const char* Symbol;
    const char* Caption;
    const char* Name;
    const char* Ok;
    const char* Active;
    const char* Group;
    // The leading "@" sends the text to the tool tip and is not shown; the button's face stays
    // empty.
    const char* ToolHint;
    const char* Kinds; // list
    // Goes to both Grid and Tree, as %9 stands twice in ShellText.
    const char* Columns;
    const char* TabFirst;
    const char* Save;
    const char* File;
    const char* FrameLabel; // from the included section
};

// The values follow the field order of TSampleTexts, so a field added in the middle shifts every
// text after it. Kinds and Columns need three entries, since ExpectTexts reads the indexes 0 to 2.
constexpr TSampleTexts PolishTexts{"PL",          "Próbka",      "Nazwa:",  "Dobrze", "Aktywny", "Grupa",
                                   "@Narzędzie",  "pierwszy;drugi;trzeci;", "Kod;Nazwa;Cena;", "Pierwsza",
                                   "Zapisz",      "Plik",        "Etykieta ramki"};
constexpr TSampleTexts EnglishTexts{"EN",    "Sample",          "Name:", "Fine",  "Active", "Group", "@Tool",
                                    "first;second;third;", "Code;Name;Price;", "First", "Save",  "File",
                                    "Frame label"};

// Builds a whole shell file in memory. SAMPLEFRAME is pulled in by $include and repeats the key
// LName with another text, which shows that the window's own section wins over the included one.
// LUntranslated has no key at all.
QString ShellText(const TSampleTexts& t)
{
    // Each arg call fills the lowest numbers still open: the first takes nine texts for %1 to %9,
    // the second four for %10 to %13. A number that stands twice, such as %1, gets the same text
    // in both places.
    return QString::fromUtf8("\xEF\xBB\xBF[HEAD]\r\nSymbol=%1\r\nName=%1\r\n\r\n"
                             "[SAMPLEWND]\r\n$include=SAMPLEFRAME;\r\nSampleWnd=%2\r\nLName=%3\r\nBOk=%4\r\n"
                             "CBActive=%5\r\nGBGroup=%6\r\nTBTool=%7\r\nCBKind=%8\r\nCBShort=only;\r\n"
                             "Grid=%9\r\nTree=%9\r\nTabFirst=%10\r\nActSave=%11\r\nMFile=%12\r\n\r\n"
                             "[SAMPLEFRAME]\r\nLFrameLabel=%13\r\nLName=not this one\r\n")
        .arg(QLatin1String(t.Symbol), QString::fromUtf8(t.Caption), QString::fromUtf8(t.Name),
             QString::fromUtf8(t.Ok), QString::fromUtf8(t.Active), QString::fromUtf8(t.Group),
             QString::fromUtf8(t.ToolHint), QString::fromUtf8(t.Kinds), QString::fromUtf8(t.Columns))
        .arg(QString::fromUtf8(t.TabFirst), QString::fromUtf8(t.Save), QString::fromUtf8(t.File),
             QString::fromUtf8(t.FrameLabel));
}

// Index 1 of "first;second;third;" gives "second". The closing semicolon adds an empty fourth
// entry, so valid indexes run from 0 to 3; at() does not accept one beyond them.
QString Item(const char* list, int index)
{
    return QString::fromUtf8(list).split(QLatin1Char(';')).at(index);
}

class WindowTextsTest : public testing::TestWithParam<TSampleTexts>
{
protected:
    // A failed assertion here keeps the test body from running, so no test goes on without its
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        InitGUITransl();
    }

    // Writes the texts as a file named after their symbol, such as PL.lng, and makes it the active
    // shell. It changes no window: the texts move only with GTL_UpdateMe or GTL_UpdateAll.
    void LoadShell(const TSampleTexts& texts)
    {
        const QString path = Dir.filePath(QLatin1String(texts.Symbol) + QStringLiteral(".lng"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ShellText(texts).toUtf8());
        // Closing flushes the buffered bytes; GTL_LoadShell opens the file by its path and could
        // otherwise read it incomplete.
        file.close();
        ASSERT_TRUE(GTL_LoadShell(path.toStdString())) << GTL_LastLoadError();
    }

    // Checks every component of the window against one language. It expects the hooks to have run
    // too, since it also compares Composed.
    static void ExpectTexts(const TFormUnderTest& window, const TSampleTexts& t)
    {
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(t.Caption));
        EXPECT_EQ(window.LName->text(), QString::fromUtf8(t.Name));
        // The shell holds plain "Fine"; the pass puts the marker in, giving "&Fine". Label, group,
        // action and menu texts are expected without one.
        EXPECT_EQ(window.BOk->text(), QStringLiteral("&") + QString::fromUtf8(t.Ok)) << "with its mnemonic";
        EXPECT_EQ(window.CBActive->text(), QStringLiteral("&") + QString::fromUtf8(t.Active)) << "with its mnemonic";
        EXPECT_EQ(window.GBGroup->title(), QString::fromUtf8(t.Group));
        // Adding 1 steps over the single byte "@", so "@Tool" is compared as "Tool".
        EXPECT_EQ(window.TBTool->toolTip(), QString::fromUtf8(t.ToolHint + 1));
        EXPECT_TRUE(window.TBTool->text().isEmpty());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(window.CBKind->itemText(i), Item(t.Kinds, i));
            EXPECT_EQ(window.CBKind->itemData(i).toInt(), i * 10); // the item keeps its data
            EXPECT_EQ(window.Grid->model()->headerData(i, Qt::Horizontal).toString(), Item(t.Columns, i));
        }
        EXPECT_EQ(window.Tree->headerItem()->text(0), Item(t.Columns, 0));
        EXPECT_EQ(window.Tree->headerItem()->text(1), Item(t.Columns, 1));
        EXPECT_EQ(window.Tree->headerItem()->text(2), QString()); // a column the tree lacks
        // A tab takes a letter as the other texts do.
        EXPECT_EQ(WithoutMnemonicMarker(window.Tabs->tabText(0)), QString::fromUtf8(t.TabFirst));
        // The marker is removed before comparing, because a nameless tab keeps its wording but may
        // still be given a letter.
        EXPECT_EQ(WithoutMnemonicMarker(window.Tabs->tabText(1)), QStringLiteral("second"));
        EXPECT_EQ(window.ActSave->text(), QString::fromUtf8(t.Save));
        EXPECT_EQ(window.MFile->title(), QString::fromUtf8(t.File));
        EXPECT_EQ(window.LFrameLabel->text(), QString::fromUtf8(t.FrameLabel));
        // A shorter list renames the first items only; keys the section lacks change nothing.
        EXPECT_EQ(window.CBShort->itemText(0), QStringLiteral("only"));
        EXPECT_EQ(window.CBShort->itemText(1), QStringLiteral("short 1"));
        EXPECT_EQ(window.LUntranslated->text(), QStringLiteral("as designed"));
        // A window inside the window keeps to its own section.
        EXPECT_EQ(window.ChildLabel->text(), QStringLiteral("child's own"));
        EXPECT_EQ(window.Composed, QString::fromUtf8(t.Name) + QStringLiteral(" *"));
    }

    // Each test has its own fixture object and so its own folder, which is deleted together with
    // the shell files when the fixture goes.
    QTemporaryDir Dir;
};

// Matching object names are not enough: a plain QWidget called "SampleWnd" with a label "LName"
// states no section, so GTL_UpdateMe answers false and touches neither title nor label.
TEST_P(WindowTextsTest, AWidgetThatStatesNoSectionKeepsItsTexts)
{
    LoadShell(GetParam());
    QWidget window;
    window.setObjectName(QStringLiteral("SampleWnd"));
    auto* label = new QLabel(QStringLiteral("as designed"), &window);
    label->setObjectName(QStringLiteral("LName"));
    EXPECT_FALSE(GTL_UpdateMe(window));
    EXPECT_EQ(label->text(), QStringLiteral("as designed"));
    EXPECT_EQ(window.windowTitle(), QString());
}

// Covers both ways to the texts: GTL_UpdateMe for one given window, then GTL_UpdateAll, which has
// to find the open window by itself.
TEST_P(WindowTextsTest, AppliesTheShellAndAppliesTheOtherLanguageAfterASwitch)
{
    const TSampleTexts& first = GetParam();
    const TSampleTexts& second = &first == &PolishTexts ? EnglishTexts : PolishTexts;
    TFormUnderTest window;
    LoadShell(first);
    EXPECT_TRUE(GTL_UpdateMe(window));
    ExpectTexts(window, first);
    EXPECT_EQ(window.BeforeCalls, 1);
    EXPECT_EQ(window.AfterCalls, 1);

    window.show();
    LoadShell(second);
    GTL_UpdateAll();
    ExpectTexts(window, second);
    // One run of the hook from GTL_UpdateMe and one from GTL_UpdateAll; a higher count would mean
    // that a pass ran twice.
    EXPECT_EQ(window.AfterCalls, 2);
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("SampleWnd_") + QLatin1String(second.Symbol)));
}

// Two hidden windows differ only in TakesTextsWhileHidden, so whatever differs between them after
// GTL_UpdateAll comes from that answer.
TEST_P(WindowTextsTest, AHiddenWindowBoundForItsShowingWaitsForTheTexts)
{
    const TSampleTexts& first = GetParam();
    const TSampleTexts& second = &first == &PolishTexts ? EnglishTexts : PolishTexts;
    TLentObjectForm lent;
    TFormUnderTest kept;
    LoadShell(first);
    ASSERT_TRUE(GTL_UpdateMe(lent));
    ASSERT_TRUE(GTL_UpdateMe(kept));

    LoadShell(second);
    GTL_UpdateAll();
    // The 1 stems from the GTL_UpdateMe call above; GTL_UpdateAll added nothing.
    EXPECT_EQ(lent.AfterCalls, 1) << "its hooks did not run";
    EXPECT_EQ(lent.windowTitle(), QString::fromUtf8(first.Caption));
    EXPECT_TRUE(lent.TextsWaiting());
    ExpectTexts(kept, second);
    EXPECT_FALSE(kept.TextsWaiting());

    // The direct call does not ask whether the window is hidden. It applies the active shell and
    // ends the waiting.
    EXPECT_TRUE(GTL_UpdateMe(lent));
    ExpectTexts(lent, second);
    EXPECT_FALSE(lent.TextsWaiting());

    // Shown, it takes a change at once.
    lent.show();
    // TakesTextsWhileHidden still answers false here, but it no longer counts once the window is
    // visible.
    LoadShell(first);
    GTL_UpdateAll();
    ExpectTexts(lent, first);
    EXPECT_FALSE(lent.TextsWaiting());
}

// Names each instance after its symbol, so a run lists PL and EN instead of 0 and 1. The test
// framework wants these names unique and made of letters, digits or underscores.
std::string SymbolOf(const testing::TestParamInfo<TSampleTexts>& texts)
{
    return texts.param.Symbol;
}

// Runs each TEST_P of the fixture twice, once starting from either set of texts.
INSTANTIATE_TEST_SUITE_P(BothWays, WindowTextsTest, testing::Values(PolishTexts, EnglishTexts), SymbolOf);

// Works on a real window and the client's own languages, 0 being Polish and 1 English. No
// GTL_UpdateAll follows the switch, since ChangeGUILanguage has to rename open windows itself.
TEST(WindowTextsClient, ChangingTheInterfaceLanguageRenamesOpenWindows)
{
    GuiTest::UseClientLanguages(0);
    TAboutWnd about;
    GTL_UpdateMe(about);
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Informacje"));
    EXPECT_EQ(about.BClose->text(), QStringLiteral("&Zamknij")) << "with its mnemonic";
    EXPECT_EQ(about.LVersion->text(), QStringLiteral("wersja 1.0.0"));

    ASSERT_TRUE(ChangeGUILanguage(1));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.BClose->text(), QStringLiteral("&Close"));
    // The word changes and the number stays, so the composed label is built anew on a switch.
    EXPECT_EQ(about.LVersion->text(), QStringLiteral("version 1.0.0"));

    ASSERT_TRUE(ChangeGUILanguage(0));
    EXPECT_EQ(about.BLicence->text(), QStringLiteral("&Licencja..."));
    // An index without a language is refused with false.
    EXPECT_FALSE(ChangeGUILanguage(7));
}

} // namespace

#include "WindowTextsTest.moc"
