// The schema tree of a generated FA(3) invoice read back: list items numbered from 1, enumeration
// descriptions and labels, absent optional elements left out, the menu's items enabled by node
// and a value copied; the preview windows around the frames.
#include "client/framework/frames/XmlFrame.h"
#include "client/framework/xml/XmlPreviewWnd.h"
#include "client/framework/xml/XsdEnumarationComboFrame.h"
#include "client/framework/xml/XsdFrame.h"
#include "client/framework/xml/XsdPreviewWnd.h"
#include "client/framework/xml/XsdTreeTexts.h"
#include "shared/xmlschema/tree/XsdAtom.h"
#include "shared/xmlschema/values/XsdValue.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace XsdFrameTest {
namespace {

using namespace Velmocommons;

// The texts of the node's children.
QStringList ChildTexts(const QTreeWidgetItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.childCount(); ++i)
        texts << node.child(i)->text(0);
    return texts;
}

// The first node, depth first, whose text starts with the prefix; null when none.
QTreeWidgetItem* Find(QTreeWidgetItem& node, const QString& prefix)
{
    // Tests the node before its children, so a parent wins over a descendant that starts with the
    // same prefix.
    if (node.text(0).startsWith(prefix))
        return &node;
    for (int i = 0; i < node.childCount(); ++i)
        if (QTreeWidgetItem* found = Find(*node.child(i), prefix))
            return found;
    return nullptr;
}

// Each test gets a fresh invoice of three rows, written to XML, read back into Read and shown in
// Frame, so the tree is checked against what was loaded and not against the source records.
class XsdFrameOfAnInvoice : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        // The Polish texts expected by the tests, such as "Kopiuj wartość", depend on this choice.
        GuiTest::UseClientLanguages(0);
        KsefGeneratorTest::FillPlainInvoice(Invoice);
        for (const char* name : {"Usługa A", "Usługa B", "Usługa C"}) {
            GxdataspaceTest::TRowSpec row{10000, 23, 1};
            row.name = name;
            GxdataspaceTest::AddRow(*Invoice.records, row);
        }
        Xml = KsefGeneratorTest::Generate(Invoice.invoice).Xml;
        Read.Initialize();
        // An assertion, since a tree of a document that failed to load would make the later checks
        // meaningless.
        ASSERT_TRUE(Read.RootDocument->LoadFromXml(Xml));
        Frame.FStructure = &Read;
        Frame.BuildTree();
    }

    // Needs a built tree. The reference ends with the next BuildTree, so the tests call Root()
    // anew instead of keeping it.
    QTreeWidgetItem& Root() { return *Frame.TreeView().topLevelItem(0); }

    GxdataspaceTest::TTestVatDocument Invoice;
    std::string Xml;
    // Declared before Frame and thus destroyed after it: the nodes refer to atoms owned by this
    // structure.
    KsefFa_v3_0::TKsefFa Read;
    TXsdFrame Frame;
};

TEST_F(XsdFrameOfAnInvoice, NumbersListItemsAndShowsEnumerationTexts)
{
    ASSERT_EQ(Frame.TreeView().topLevelItemCount(), 1);
    EXPECT_TRUE(Root().isExpanded());
    EXPECT_EQ(ChildTexts(Root()).mid(0, 3),
              (QStringList{QStringLiteral("Naglowek"), QStringLiteral("Podmiot1"), QStringLiteral("Podmiot2")}));
    // The default FExpandDepth of 1 opens the root and leaves its children closed.
    EXPECT_FALSE(Root().child(0)->isExpanded());
    for (const char* item : {"FaWiersz[1]", "FaWiersz[2]", "FaWiersz[3]"})
        EXPECT_NE(Find(Root(), QLatin1String(item)), nullptr) << item;
    // Numbering runs from 1 to 3 for the three rows, with nothing after the last.
    EXPECT_EQ(Find(Root(), QStringLiteral("FaWiersz[4]")), nullptr);
    QTreeWidgetItem* second = Find(Root(), QStringLiteral("FaWiersz[2]"));
    ASSERT_NE(second, nullptr);
    // The first two children are enough to tell the rows apart: number 2 goes with "Usługa B".
    EXPECT_EQ(ChildTexts(*second).mid(0, 2), (QStringList{QStringLiteral("NrWierszaFa: 2"),
                                                         QStringLiteral("P_7 (Nazwa towaru lub usługi): Usługa B")}));

    // An enumeration's description, else its label, else the value alone.
    EXPECT_NE(Find(Root(), QStringLiteral("RodzajFaktury: VAT (Faktura podstawowa)")), nullptr);
    // The colon and space keep the prefix from matching a longer element name that begins with the
    // same letters.
    QTreeWidgetItem* jst = Find(Root(), QStringLiteral("JST: "));
    ASSERT_NE(jst, nullptr);
    EXPECT_EQ(jst->text(0), QStringLiteral("JST: 2 (Nie)"));
    EXPECT_NE(Find(Root(), QStringLiteral("KodWaluty: PLN")), nullptr);
    // Find compares the beginning only, so the whole text is compared here to show that no "(...)"
    // follows the value.
    EXPECT_EQ(Find(Root(), QStringLiteral("KodWaluty: PLN"))->text(0), QStringLiteral("KodWaluty: PLN"));
    Xsd::TXsdAtom* atom = Frame.AtomOf(jst);
    ASSERT_NE(atom, nullptr);
    // The value had just a label, "Nie". The new description must replace it in the node's text,
    // and its outer spaces must go.
    ASSERT_TRUE(atom->Value->SetEnumDescription(atom->Value->GetValue(), "  Bez jednostki podrzędnej  "));
    // Node texts are set while building, so the change needs a rebuild. It also deletes the nodes
    // that second and jst point to.
    Frame.BuildTree();
    EXPECT_NE(Find(Root(), QStringLiteral("JST: 2 (Bez jednostki podrzędnej)")), nullptr);
}

TEST_F(XsdFrameOfAnInvoice, LeavesOutAbsentOptionalElements)
{
    // The generated invoice has no third party, no attachment and no footer.
    for (const char* absent : {"Podmiot3", "Zalacznik", "Stopka", "PodmiotUpowazniony", "P_19A", "Platnosc"})
        EXPECT_EQ(Find(Root(), QLatin1String(absent)), nullptr) << absent;
    // The full list of children, so an unexpected extra element fails as well as a missing one.
    EXPECT_EQ(ChildTexts(Root()), (QStringList{QStringLiteral("Naglowek"), QStringLiteral("Podmiot1"),
                                               QStringLiteral("Podmiot2"), QStringLiteral("Fa")}));
}

TEST_F(XsdFrameOfAnInvoice, EnablesTheMenuByNodeAndCopiesAValue)
{
    // The menu follows the current item, so it is set before each update. UpdatePopupMenu is
    // called directly because the menu is never opened here.
    Frame.TreeView().setCurrentItem(&Root());
    Frame.UpdatePopupMenu();
    const auto action = [&](const char* name) { return Frame.PopupMenu().findChild<QAction*>(QLatin1String(name)); };
    EXPECT_TRUE(action("popExpandWholeBranch")->isEnabled());
    // The root is a structural node without a value, so there is nothing to copy.
    EXPECT_FALSE(action("popCopyValue")->isEnabled());
    EXPECT_EQ(action("popCopyValue")->text(), QStringLiteral("Kopiuj wartość"));

    // A disabled action ignores trigger, so the enabled state checked above is needed for this
    // step.
    action("popExpandWholeBranch")->trigger();
    QTreeWidgetItem* name = Find(Root(), QStringLiteral("P_7 (Nazwa towaru lub usługi): Usługa C"));
    ASSERT_NE(name, nullptr);
    // The row lies deeper than the default expansion, so an open parent shows that the command
    // went down the whole branch.
    EXPECT_TRUE(name->parent()->isExpanded());
    Frame.TreeView().setCurrentItem(name);
    Frame.UpdatePopupMenu();
    // A leaf is the reverse of the root: a value to copy but no branch to expand.
    EXPECT_FALSE(action("popExpandWholeBranch")->isEnabled());
    ASSERT_TRUE(action("popCopyValue")->isEnabled());
    // Cleared first, so that text left from earlier cannot pass for the copied value.
    QApplication::clipboard()->clear();
    action("popCopyValue")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Usługa C"));

    Frame.TreeView().setCurrentItem(&Root());
    Frame.UpdatePopupMenu();
    action("popCollapseWholeBranch")->trigger();
    EXPECT_FALSE(Root().isExpanded());
    // The nested row must be closed too, not merely hidden under the closed root. The pointer in
    // name is still good, as the tree was not rebuilt.
    EXPECT_FALSE(name->parent()->isExpanded());
}

TEST_F(XsdFrameOfAnInvoice, PreviewWindowShowsTheTree)
{
    TXsdPreviewWnd window;
    // The window's frame builds a second tree over the same structure; both borrow its atoms.
    window.FStructure = &Read;
    window.ShowDocument();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Podgląd XML"));
    ASSERT_EQ(window.XsdFrame().TreeView().topLevelItemCount(), 1);
    // Compared with the fixture's tree, so the count does not have to be written down here.
    EXPECT_EQ(window.XsdFrame().TreeView().topLevelItem(0)->childCount(), Root().childCount());
    window.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("XsdPreviewWnd")));
}

TEST_F(XsdFrameOfAnInvoice, TheEnumerationComboListsAndSelectsTheItems)
{
    QTreeWidgetItem* kind = Find(Root(), QStringLiteral("RodzajFaktury: "));
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(Frame.AtomOf(kind), nullptr);
    Xsd::TXsdValue* value = Frame.AtomOf(kind)->Value.get();
    // Makes sure there are several items to list before the captions and choices are checked.
    ASSERT_GT(value->EnumCount(), 2);
    TXsdEnumarationComboFrame combo;
    int changes = 0;
    combo.FOnChange = [&](TXsdEnumarationComboFrame&) { ++changes; };
    combo.FValue = value;
    combo.FillItems();
    // Without the empty item there is one entry for each enumeration item.
    EXPECT_EQ(combo.GetItemCount(), value->EnumCount());
    EXPECT_EQ(combo.CBDictionary().itemText(0), QStringLiteral("VAT"));
    combo.FShowLabel = true;
    combo.FShowValue = false;
    // Flags take effect on filling, hence a new FillItems after each change.
    combo.FillItems();
    EXPECT_EQ(combo.CBDictionary().itemText(0), QStringLiteral("Faktura podstawowa"));
    // Both flags are now off, which gives value and label together, the same as both on.
    combo.FShowLabel = false;
    combo.FillItems();
    EXPECT_EQ(combo.CBDictionary().itemText(0), QStringLiteral("VAT - Faktura podstawowa"));

    combo.SelectValue(Velmocommons::TMultiVar(std::string("KOR")));
    EXPECT_EQ(combo.GetValue(), Velmocommons::TMultiVar(std::string("KOR")));
    // "BRAK" is not in the enumeration. With no empty item the selection is cleared, and the
    // earlier "KOR" must not remain.
    combo.SelectValue(Velmocommons::TMultiVar(std::string("BRAK")));
    EXPECT_EQ(combo.CBDictionary().currentIndex(), -1);
    EXPECT_EQ(combo.GetValue(), Velmocommons::TMultiVar(std::string()));

    combo.FEmptyItem = true;
    combo.FEmptyItemText = "(dowolny)";
    combo.FillItems();
    EXPECT_EQ(combo.GetItemCount(), value->EnumCount() + 1);
    // Changes the caption of the existing entry in place, without a refill.
    combo.SetEmptyItemText("(każdy)");
    EXPECT_EQ(combo.CBDictionary().itemText(0), QStringLiteral("(każdy)"));
    combo.SelectValue(Velmocommons::TMultiVar(std::string("BRAK")));
    // The same unknown value now lands on the empty entry instead of -1.
    EXPECT_EQ(combo.CBDictionary().currentIndex(), 0);
    EXPECT_EQ(changes, 0) << "filling and selecting in code tell nothing";

    combo.show();
    combo.CBDictionary().setFocus();
    // A real key press counts as the user's choice: it moves from the empty entry at 0 to "VAT" at
    // 1 and reports one change.
    QTest::keyClick(&combo.CBDictionary(), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo.GetValue(), Velmocommons::TMultiVar(std::string("VAT")));
}

TEST(XsdEnumerationCaption, ShowsTheValueTheLabelOrBoth)
{
    EXPECT_EQ(XsdEnumerationCaption("VAT", "Faktura", true, false), "VAT");
    EXPECT_EQ(XsdEnumerationCaption("VAT", "Faktura", false, true), "Faktura");
    EXPECT_EQ(XsdEnumerationCaption("VAT", "Faktura", true, true), "VAT - Faktura");
    // Neither part asked for still gives a readable caption instead of an empty one.
    EXPECT_EQ(XsdEnumerationCaption("VAT", "Faktura", false, false), "VAT - Faktura");
}

TEST(XmlFileSizeText, ShowsKibibytesOrQuestionMarks)
{
    GuiTest::UseClientLanguages(0);
    EXPECT_EQ(XmlFileSizeText(1536), "Rozmiar pliku: 1,50K");
    // An empty file has a known size and must not be shown like an unknown one.
    EXPECT_EQ(XmlFileSizeText(0), "Rozmiar pliku: 0,00K");
    EXPECT_EQ(XmlFileSizeText(std::nullopt), "Rozmiar pliku: ???");
}

TEST(XmlPreviewWnd, ShowsTheFileAndItsSize)
{
    GuiTest::UseClientLanguages(0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("raport.xml"));
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Raport><Nazwa>Łódź</Nazwa><Uwagi>";
    // Pads the file to exactly 1536 bytes: 17 is the length of the closing "</Uwagi></Raport>"
    // added next. The size counts bytes, so the Polish letters take two each.
    xml += QByteArray(1536 - xml.size() - 17, 'x');
    xml += "</Uwagi></Raport>";
    ASSERT_EQ(xml.size(), 1536);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml);
    // Closing writes out the buffered data, so the window finds the full size on disk.
    file.close();

    TXmlPreviewWnd window;
    // A name in the folder with no file behind it: ShowFile must return false, and the same window
    // must then still show a real file.
    window.FFileName = folder.filePath(QStringLiteral("brak.xml"));
    EXPECT_FALSE(window.ShowFile());
    window.FFileName = path;
    ASSERT_TRUE(window.ShowFile());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Dokument XML"));
    EXPECT_EQ(GuiTest::Child<QLabel>(window, "LFileSize").text(), QStringLiteral("Rozmiar pliku: 1,50K"));
    // The Polish letters show that the text was decoded as UTF-8 on its way to the view.
    EXPECT_TRUE(window.XmlFrame().WebBrowser().toPlainText().contains(QStringLiteral("<Nazwa>Łódź</Nazwa>")));
    window.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("XmlPreviewWnd")));
}

} // namespace
} // namespace XsdFrameTest
