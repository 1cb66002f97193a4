#pragma once

#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"

#include <QCheckBox>

#include <functional>

// The in-place editors of the smart list's cells: which one a column's type and the cell's edit
// mode get (a text box, memo, combo box, check box or date frame; none for bit sets, times and
// actions), how it shows a value (without signals) and what it stores on each change. Refused
// typed numbers store nothing. GUI thread only.
namespace Listcontrols {

// A check box whose click on the partial state checks rather than cycling through it.
class TSmartListCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};

class TSmartListEditors
{
public:
    using TStore = std::function<void(const QVariant&)>;

    static bool HasEditor(const TSmartListColumn& column, const TSmartListCell& cell);
    // The editor of the cell, wired to store; none when the cell takes no editor.
    static QWidget* Make(const TSmartListColumn& column, const TSmartListCell& cell, QWidget* parent,
                         const TStore& store);
    // Shows value in the editor without raising its change signals.
    static void Show(QWidget* editor, const TSmartListColumn& column, const TSmartListCell& cell,
                     const QVariant& value, const QString& displayText);
    // The editor's text, for editing with a typed character.
    static void SetTypedText(QWidget* editor, const QString& text);
};

} // namespace Listcontrols
