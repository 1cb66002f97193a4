#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// One change frame of the change strip: the caption of one smart list column, an editor fitted to
// that column and "Zmień", which asks first (unless told not to) and then writes the editor's value
// into that column of every enabled, visible row whose cell is editable. GUI thread only.
namespace Listcontrols {
class TSmartListView;
class TSmartListColumn;
} // namespace Listcontrols

namespace Velmocommons {

class TObjectsMassChangeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TObjectsMassChangeFrame(QWidget* parent = nullptr);

    int ColumnIndex = -1;
    Listcontrols::TSmartListView* ListView = nullptr;
    bool ConfirmChange = true;
    // 0: the editors' natural widths; 1: the column's width.
    int EditorWidthMode = 0;
    bool HasDefault = false;
    QVariant DefaultValue;

    // None without a list or a column index.
    Listcontrols::TSmartListColumn* GetColumn() const;
    void BuildEditor();
    void RebuildEditor();
    void UpdateState();
    void ApplyChange();
    QVariant GetEditorValue() const;
    QWidget* Editor() const { return FEditor; }
    QPushButton* ChangeButton() const { return FChange; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void LayoutControls();
    void ShowDefaultValue();
    void ChangeClicked();

    QLabel* FCaption;
    QPushButton* FChange;
    QWidget* FEditor = nullptr;
    // What the editor holds, as it last stored it.
    QVariant FValue;
    int FSpacing;
};

} // namespace Velmocommons
