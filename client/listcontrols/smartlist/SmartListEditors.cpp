/*
 * Makes the widget that edits a cell in place, fills it and hands its changes to the store
 * callback. Make picks the widget by the column's type and the edit mode and connects its signals.
 * Show later tells the kind of widget by casting and sets the value with signals blocked, so a
 * refresh isn't stored as if the user had made it. SetTypedText leaves signals on, so text put
 * into a text box or memo does reach the store.
 */
#include "client/listcontrols/smartlist/SmartListEditors.h"

#include "client/listcontrols/pickers/SmartListDateFrame.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Listcontrols {

namespace {

// The same words that BuildValueStr shows for a bool; both places must agree.
const QString Yes = QStringLiteral("TAK");
const QString No = QStringLiteral("NIE");

bool IsComboMode(TEditMode mode)
{
    return mode == emCombo || mode == emComboList;
}

QComboBox* MakeCombo(QWidget* parent, bool editable, int dropDownCount)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    // A negative count leaves Qt's default; 0 is raised to 1.
    if (dropDownCount >= 0)
        combo->setMaxVisibleItems(std::max(dropDownCount, 1));
    return combo;
}

} // namespace

void TSmartListCheckBox::nextCheckState()
{
    // Partial and unchecked both go to checked, so a click never sets the partial state.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool TSmartListEditors::HasEditor(const TSmartListColumn& column, const TSmartListCell& cell)
{
    // These types get no editor even when the cell is editable.
    switch (column.DataType()) {
    case dtBitSet:
    case dtTime:
    case dtActions:
        return false;
    default:
        return cell.Editable;
    }
}

QWidget* TSmartListEditors::Make(const TSmartListColumn& column, const TSmartListCell& cell, QWidget* parent,
                                 const TStore& store)
{
    if (!HasEditor(column, cell))
        return nullptr;
    // The text box handler keeps a copy, as it outlives this call. The copy points to the column's
    // dictionary, so the column must outlive the editor.
    const TCellFormat format{column.DataType(), cell.Digits, false, &column.Dictionary};
    const auto textBox = [&] {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(column.Alignment() | Qt::AlignVCenter);
        edit->setFrame(false);
        // textEdited is raised by typing and not by setText. A refused text stores nothing, so the
        // last accepted value stays: typing on past the range of an integer keeps the number that
        // still fitted.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [store, format](const QString& text) {
            if (const auto value = TSmartListCellValues::ValueOfTyped(text, format))
                store(*value);
        });
        return edit;
    };
    const auto checkBox = [&] {
        auto* box = new TSmartListCheckBox(parent);
        QObject::connect(box, &QCheckBox::toggled, box, [store](bool on) { store(on); });
        return box;
    };
    switch (column.DataType()) {
    case dtStr: {
        if (column.EditMode != emCombo)
            return textBox();
        QComboBox* combo = MakeCombo(parent, true, column.DropDownCount);
        combo->addItems(column.StringValues);
        // activated is raised when the user picks an entry, not when Show sets the index.
        QObject::connect(combo, &QComboBox::activated, combo,
                         [store, combo](int) { store(combo->currentText()); });
        return combo;
    }
    case dtText: {
        auto* memo = new QPlainTextEdit(parent);
        // textChanged is raised by changes from code too, so a memo relies on the signal blocker
        // in Show.
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                         [store, memo] { store(memo->toPlainText()); });
        return memo;
    }
    case dtBool: {
        if (!IsComboMode(cell.EditMode))
            return checkBox();
        QComboBox* combo = MakeCombo(parent, false, -1);
        combo->addItems({Yes, No});
        // Index 0 means yes because Yes is added first; Show uses the same order.
        QObject::connect(combo, &QComboBox::activated, combo, [store](int index) { store(index == 0); });
        return combo;
    }
    case dtInt: {
        if (!IsComboMode(cell.EditMode))
            return textBox();
        QComboBox* combo = MakeCombo(parent, cell.EditMode == emCombo, column.DropDownCount);
        for (int i = 0; i < column.Dictionary.Count(); ++i)
            combo->addItem(QString::fromStdString(column.Dictionary.GetCaptions(i)));
        // The handler reads the dictionary at the time of the choice, through a pointer into the
        // column.
        const TSmartListDictionary* dictionary = &column.Dictionary;
        QObject::connect(combo, &QComboBox::activated, combo, [store, dictionary](int index) {
            // An editable combo box can add typed text as a new entry behind those of the
            // dictionary; such an index has no id and stores nothing.
            if (index >= 0 && index < dictionary->Count())
                store(static_cast<qint32>(dictionary->GetIds(index)));
        });
        return combo;
    }
    case dtFloat:
    case dtCurr:
        return textBox();
    case dtDateTime: {
        auto* frame = new TSmartListDateTimeFrame(parent);
        frame->SetAlignment(column.Alignment());
        QObject::connect(frame, &TSmartListDateTimeFrame::dateChanged, frame,
                         [store](double v) { store(v); });
        return frame;
    }
    case dtDate: {
        auto* frame = new TSmartListDateFrame(parent);
        frame->SetAlignment(column.Alignment());
        QObject::connect(frame, &TSmartListDateFrame::dateChanged, frame, [store](double v) { store(v); });
        return frame;
    }
    case dtCheck:
        return checkBox();
    case dtBitSet:
    case dtTime:
    case dtActions:
        break;
    }
    return nullptr;
}

void TSmartListEditors::Show(QWidget* editor, const TSmartListColumn& column, const TSmartListCell& cell,
                             const QVariant& value, const QString& displayText)
{
    // Blocks the editor's signals until the method returns, whichever branch runs.
    const QSignalBlocker blocker(editor);
    if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        box->setChecked(value.toBool());
    } else if (auto* date = qobject_cast<TSmartListDateFrame*>(editor)) {
        date->SetDate(value.toDouble());
    } else if (auto* dateTime = qobject_cast<TSmartListDateTimeFrame*>(editor)) {
        dateTime->SetDate(value.toDouble());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (column.DataType() == dtBool) {
            combo->setCurrentIndex(value.toBool() ? 0 : 1);
        } else if (column.DataType() == dtInt && IsComboMode(cell.EditMode)) {
            // A null value and an id without an entry both leave the combo box with no choice.
            combo->setCurrentIndex(value.isNull() ? -1 : column.Dictionary.IndexOf(value.toInt()));
        } else {
            // Clearing the index also empties the edit text, so the text must be set after it.
            combo->setCurrentIndex(-1);
            combo->setEditText(displayText);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(displayText);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(displayText);
    }
}

void TSmartListEditors::SetTypedText(QWidget* editor, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        edit->setCursorPosition(static_cast<int>(text.size()));
        // setText doesn't raise textEdited, the signal that Make listens to, so it is raised by
        // hand to parse and store the text.
        Q_EMIT edit->textEdited(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->isEditable()) {
        combo->setEditText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        // setPlainText raises textChanged itself, so the memo stores without further help.
        memo->setPlainText(text);
        memo->moveCursor(QTextCursor::End);
    }
}

} // namespace Listcontrols
