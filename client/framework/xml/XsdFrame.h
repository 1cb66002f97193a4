#pragma once

#include <QWidget>


class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace Xsd {
class TXsdAtom;
class TXsdStructure;
class TXsdValue;
}

// A read-only tree of a schema-bound XML document: one node per shown element and per value of a
// values list, with the values and their enumeration texts, and a menu to expand or collapse a
// branch and copy a value. The owner sets FStructure and calls BuildTree. GUI thread only.
namespace Velmocommons {

class TXsdFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TXsdFrame(QWidget* parent = nullptr);

    virtual void BuildTree();
    QTreeWidget& TreeView() const { return *FTreeView; }
    QMenu& PopupMenu() const { return *FPopupMenu; }
    // The menu's items enabled for the selected node.
    virtual void UpdatePopupMenu();
    // The atom an atom node shows; null for any other node.
    Xsd::TXsdAtom* AtomOf(const QTreeWidgetItem* node) const;

    Xsd::TXsdStructure* FStructure = nullptr;
    // Levels expanded after building: the document and its children shown, closed.
    int FExpandDepth = 1;

protected:
    virtual void AddAtomNode(Xsd::TXsdAtom& atom, QTreeWidgetItem* parent);
    virtual void ExpandToDepth(QTreeWidgetItem& node, int level);
    virtual bool IsAtomNode(const QTreeWidgetItem* node) const;
    virtual bool IsValueNode(const QTreeWidgetItem* node) const;


private:
    void popExpandWholeBranchClick();
    void popCollapseWholeBranchClick();
    void popCopyValueClick();
    // The value a selected node shows; null for a structural node.
    const Xsd::TXsdValue* SelectedValue() const;

    QTreeWidget* FTreeView;
    QMenu* FPopupMenu;
    QAction* FExpandWholeBranch;
    QAction* FCollapseWholeBranch;
    QAction* FCopyValue;
};

} // namespace Velmocommons
