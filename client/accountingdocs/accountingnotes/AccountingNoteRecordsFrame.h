#pragma once

#include "client/accountingdocs/rules/AccountingNoteRecordColumns.h"
#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"

#include <functional>

class QLabel;

namespace Gxdataspace {
class TAccountingNoteRecordsList;
} // namespace Gxdataspace

// The rows of an accounting note (title, debit, credit) as its declaration builds them
// (AccountingNoteRecordsSpec), with the debited and credited sums under them. Enter past the last
// row adds one; Tab out of the grid goes to Add; the window edits the remarks. GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteRecordsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    using enum TAccountingNoteColumn;

    explicit TAccountingNoteRecordsFrame(QWidget* parent = nullptr);
    ~TAccountingNoteRecordsFrame() override;

    QLabel* LAmounts = nullptr;

    // Edits the note's remarks; set by the window. The frame shows the summary afterwards.
    std::function<void()> OnEditRemarks;

    Gxdataspace::TAccountingNoteRecordsList* Records() const;
    // The buttons and the sums, also after the note's currency changed.
    void UpdateSummary() { UpdateButtons(); }

protected:
    Gxdataspace::TBasicDocument* RemarksDocument() const override;
    void EditRemarks() override;
    void UpdateOwnControls() override;
};

} // namespace Clientaccountingdocs
