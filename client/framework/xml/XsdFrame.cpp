/*
 * Turns the atoms of FStructure into tree nodes that hold references to the atoms and values they
 * show. BuildTree clears the view, adds the root document's nodes by recursion through AddAtomNode
 * and then opens the top levels. The menu works on the current node: UpdatePopupMenu sets what is
 * enabled as the menu opens, and the handlers look up the node again when triggered. The structure
 * must outlive the nodes, and a change in it shows after the next BuildTree.
 */
#include "client/framework/xml/XsdFrame.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/xml/XsdTreeTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"
#include "shared/xmlschema/values/XsdValuesList.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace Velmocommons {

namespace {

constexpr const char* XsdSection = "XsdFrame";

// A node that shows an atom, and one that shows a value of a values list: each knows what it shows.
class TAtomNode : public QTreeWidgetItem
{
public:
    // The type number tells the two node classes apart, and the static_casts in AtomOf and
    // SelectedValue rest on it. It must differ from the one of TValueNode; numbers above UserType
    // are free for such use.
    static constexpr int NodeType = QTreeWidgetItem::UserType + 1;
    explicit TAtomNode(Xsd::TXsdAtom& atom) : QTreeWidgetItem(NodeType), Atom(atom) {}
    TAtomNode(QTreeWidgetItem* parent, Xsd::TXsdAtom& atom) : QTreeWidgetItem(parent, NodeType), Atom(atom) {}
    // Borrowed from the structure, not owned: deleting the node leaves the atom alone.
    Xsd::TXsdAtom& Atom;
};

class TValueNode : public QTreeWidgetItem
{
public:
    static constexpr int NodeType = QTreeWidgetItem::UserType + 2;
    TValueNode(QTreeWidgetItem* parent, Xsd::TXsdValue& value) : QTreeWidgetItem(parent, NodeType), Value(value) {}
    Xsd::TXsdValue& Value;
};

// One name serves as the key of the translated text and as the object name, by which the action
// can be found in the menu.
QAction* MenuItem(QMenu& menu, const char* name)
{
    QAction* action = menu.addAction(ToQString(GTL_LngStr(XsdSection, name)));
    action->setObjectName(QLatin1String(name));
    return action;
}

// Goes through the whole branch because children keep their own state: if just the top node were
// collapsed, opening it again would show the old expansion below.
void SetExpandedBranch(QTreeWidgetItem& node, bool expanded)
{
    node.setExpanded(expanded);
    for (int i = 0; i < node.childCount(); ++i)
        SetExpandedBranch(*node.child(i), expanded);
}

} // namespace

TXsdFrame::TXsdFrame(QWidget* parent)
    : QWidget(parent)
    , FTreeView(new QTreeWidget(this))
    , FPopupMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("XsdFrame"));
    FTreeView->setObjectName(QStringLiteral("TreeView"));
    FTreeView->setHeaderHidden(true);
    FTreeView->setIndentation(19);
    FTreeView->setRootIsDecorated(true);
    FTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTreeView->setUniformRowHeights(true);
    // With the stretching below turned off, the column is as wide as its longest text, so a long
    // value brings a horizontal scroll bar instead of being cut.
    FTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FTreeView->header()->setStretchLastSection(false);
    FTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    FExpandWholeBranch = MenuItem(*FPopupMenu, "popExpandWholeBranch");
    FCollapseWholeBranch = MenuItem(*FPopupMenu, "popCollapseWholeBranch");
    FPopupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    FCopyValue = MenuItem(*FPopupMenu, "popCopyValue");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTreeView);
    setFocusProxy(FTreeView);
    resize(640, 480);

    // Done at opening, so the enabled items match the node that is current at that moment.
    connect(FPopupMenu, &QMenu::aboutToShow, this, &TXsdFrame::UpdatePopupMenu);
    // For a scroll area the position arrives in viewport coordinates, hence the viewport and not
    // the tree is passed with it.
    connect(FTreeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { TBaseForm::PopupMenuAt(FTreeView->viewport(), FPopupMenu, at); });
    connect(FExpandWholeBranch, &QAction::triggered, this, Guarded(this, &TXsdFrame::popExpandWholeBranchClick));
    connect(FCollapseWholeBranch, &QAction::triggered, this, Guarded(this, &TXsdFrame::popCollapseWholeBranchClick));
    connect(FCopyValue, &QAction::triggered, this, Guarded(this, &TXsdFrame::popCopyValueClick));
}

void TXsdFrame::BuildTree()
{
    FTreeView->setUpdatesEnabled(false);
    // Turns repainting on again even if building throws; otherwise the view would stay frozen.
    struct TUpdateScope
    {
        QTreeWidget& Tree;
        ~TUpdateScope() { Tree.setUpdatesEnabled(true); }
    } scope{*FTreeView};
    // Deletes the old nodes, so item pointers taken before a rebuild must not be used after it.
    // With no structure or no root document the tree stays empty.
    FTreeView->clear();
    if (FStructure != nullptr && FStructure->RootDocument != nullptr)
        AddAtomNode(*FStructure->RootDocument, nullptr);
    if (QTreeWidgetItem* first = FTreeView->topLevelItem(0)) {
        // Comes after the root is in the view, since setExpanded has no effect on an item that
        // belongs to no tree.
        ExpandToDepth(*first, 1);
        FTreeView->scrollToItem(first);
    }
}

void TXsdFrame::AddAtomNode(Xsd::TXsdAtom& atom, QTreeWidgetItem* parent)
{
    // A root is built apart and then handed to the view whole: one notice instead of one a node.
    auto* node = parent != nullptr ? new TAtomNode(parent, atom) : new TAtomNode(atom);
    node->setText(0, ToQString(XsdNodeText(atom)));
    // A values list is shown through its values, one leaf node for each, and not through child
    // atoms. The cast relies on Kind alone.
    if (atom.Kind() == Xsd::XsdKindValuesList) {
        const auto& list = static_cast<const Xsd::TXsdValuesList&>(atom);
        for (int i = 0; i < list.Count(); ++i)
            (new TValueNode(node, *list.ValueAt(i)))->setText(0, ToQString(list.ValueAt(i)->GetText()));
    } else {
        for (int i = 0; i < atom.ChildCount(); ++i) {
            Xsd::TXsdAtom& child = *atom.Child(i);
            if (IsShownXsdChild(child))
                AddAtomNode(child, node);
        }
    }
    // Nested nodes were attached by their constructor; the root alone is still without an owner
    // here.
    if (parent == nullptr)
        FTreeView->addTopLevelItem(node);
}

// Levels count from 1 at the root. With FExpandDepth 1 the root opens, its children are called
// with level 2 and return at once, so they show closed; with 0 the root stays closed too.
void TXsdFrame::ExpandToDepth(QTreeWidgetItem& node, int level)
{
    if (FExpandDepth < level)
        return;
    node.setExpanded(true);
    for (int i = 0; i < node.childCount(); ++i)
        ExpandToDepth(*node.child(i), level + 1);
}

bool TXsdFrame::IsAtomNode(const QTreeWidgetItem* node) const
{
    return node != nullptr && node->type() == TAtomNode::NodeType;
}

bool TXsdFrame::IsValueNode(const QTreeWidgetItem* node) const
{
    return node != nullptr && node->type() == TValueNode::NodeType;
}

Xsd::TXsdAtom* TXsdFrame::AtomOf(const QTreeWidgetItem* node) const
{
    return IsAtomNode(node) ? &static_cast<const TAtomNode*>(node)->Atom : nullptr;
}

// A value node answers with its own value, an atom node with the atom's, which may be null. With
// no current node the result is null as well.
const Xsd::TXsdValue* TXsdFrame::SelectedValue() const
{
    const QTreeWidgetItem* node = FTreeView->currentItem();
    if (IsValueNode(node))
        return &static_cast<const TValueNode*>(node)->Value;
    if (const Xsd::TXsdAtom* atom = AtomOf(node))
        return atom->Value.get();
    return nullptr;
}

void TXsdFrame::UpdatePopupMenu()
{
    const QTreeWidgetItem* node = FTreeView->currentItem();
    const bool branch = node != nullptr && node->childCount() > 0;
    FExpandWholeBranch->setEnabled(branch);
    FCollapseWholeBranch->setEnabled(branch);
    FCopyValue->setEnabled(SelectedValue() != nullptr);
}

void TXsdFrame::popExpandWholeBranchClick()
{
    if (QTreeWidgetItem* node = FTreeView->currentItem())
        SetExpandedBranch(*node, true);
}

void TXsdFrame::popCollapseWholeBranchClick()
{
    if (QTreeWidgetItem* node = FTreeView->currentItem())
        SetExpandedBranch(*node, false);
}

// Copies the value's text alone: a node showing "JST: 2 (Nie)" gives "2", without name and
// enumeration text.
void TXsdFrame::popCopyValueClick()
{
    if (const Xsd::TXsdValue* value = SelectedValue())
        QApplication::clipboard()->setText(ToQString(value->GetText()));
}

} // namespace Velmocommons
