#pragma once

#include "client/framework/objectsframe/ObjectsFrame.h"

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace Gxdataspace {
class TAccountingNoteRecordsList;
} // namespace Gxdataspace

// The rows of an accounting note (title, debit, credit) as a grid edited cell by cell, every
// second row shaded, with sort by title (the user's locale, letter case counted), moves, delete
// (the last row stays), the remarks button and the debited and credited sums under it. A typed
// amount is written into its row as soon as the cell is left and shown back rounded; one that is
// no number keeps its text, and the save's check refuses it naming the row. Enter past the last
// row adds one. Section ACCOUNTINGNOTERECORDSFRAME. GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteRecordsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int TitleColumn = 0;
    static constexpr int DebitColumn = 1;
    static constexpr int CreditColumn = 2;

    explicit TAccountingNoteRecordsFrame(QWidget* parent = nullptr);
    ~TAccountingNoteRecordsFrame() override;

    QToolButton* BSort = nullptr;
    QToolButton* BUp = nullptr;
    QToolButton* BDown = nullptr;
    QToolButton* BDelete = nullptr;
    QPushButton* BRemarks = nullptr;
    QLabel* LAmounts = nullptr;

    // Edits the note's remarks; set by the window. The frame shows the summary afterwards.
    std::function<void()> OnEditRemarks;

    Gxdataspace::TAccountingNoteRecordsList* Records() const;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only a list of accounting note rows is taken; another list leaves the frame without one.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void RefreshItems() override;
    void UpdateSummary();
    void SortByTitle();
    void ApplyTexts();
    bool IsListFocused() const;

private:
    void DeleteRows();
    void EndEditing(TItem& item);
    void AddRowAtEnd();
};

} // namespace Clientaccountingdocs
