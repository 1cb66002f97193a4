#include "client/objectwindows/editwindows/InputSnapshot.h"

#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace Velmocommons {

namespace {

// One value for the whole list, its cells in row order: a moved row counts as a change.
void AddSmartList(Listcontrols::TSmartListView& list, std::vector<std::string>& values)
{
    Listcontrols::TSmartListItems& items = list.Items();
    std::string cells = "rows:" + std::to_string(items.Count());
    for (int row = 0; row < items.Count(); ++row) {
        const Listcontrols::TSmartListItem& item = items.GetItems(row);
        for (int column = 0; column < item.CellCount(); ++column) {
            cells += '\x1f' + item.GetValues(column).toString().toStdString();
        }
    }
    values.push_back(std::move(cells));
}

// A smart list's own editors count through the list; a dialog the window owns is a window of its
// own, whose controls are not the window's input (made or typed into and cancelled, they changed
// nothing).
bool CountedElsewhere(const QWidget& widget, const QWidget& window)
{
    if (widget.isWindow()) {
        return true;
    }
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget()) {
        if (parent->isWindow() || qobject_cast<const Listcontrols::TSmartListView*>(parent) != nullptr) {
            return true;
        }
    }
    return false;
}

// The widget's typed value; a widget that takes no input adds none.
void AddValue(QWidget& widget, std::vector<std::string>& values)
{
    if (auto* list = qobject_cast<Listcontrols::TSmartListView*>(&widget)) {
        AddSmartList(*list, values);
    } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        values.push_back(line->text().toStdString());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
        values.push_back(spin->text().toStdString());
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        values.push_back(std::to_string(combo->currentIndex()) + ":" + combo->currentText().toStdString());
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget); button != nullptr && button->isCheckable()) {
        values.push_back(button->isChecked() ? "1" : "0");
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
        values.push_back(plain->toPlainText().toStdString());
    } else if (auto* text = qobject_cast<QTextEdit*>(&widget)) {
        values.push_back(text->toPlainText().toStdString());
    }
}

// The widget's names up to the window: a page raised in its stack moves among its siblings, so
// the values are told apart by where they lie, not by the order of the children.
std::string PathOf(const QWidget& widget, const QWidget& window)
{
    std::string path;
    for (const QWidget* part = &widget; part != nullptr && part != &window; part = part->parentWidget()) {
        path.insert(0, "/" + part->objectName().toStdString());
    }
    return path;
}

} // namespace

std::vector<std::string> InputSnapshot(const QWidget& window)
{
    std::vector<std::string> values;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (CountedElsewhere(*widget, window)) {
            continue;
        }
        std::vector<std::string> own;
        AddValue(*widget, own);
        for (std::string& value : own) {
            values.push_back(PathOf(*widget, window) + "=" + value);
        }
    }
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace Velmocommons
