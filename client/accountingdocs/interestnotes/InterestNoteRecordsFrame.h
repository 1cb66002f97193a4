#pragma once

#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"
#include "client/accountingdocs/vindication/VindicationRecordsFrame.h"

// The late payments of an interest note as its declarations show and sort them
// (InterestNoteRecordsSpec, InterestNoteSortMenu). A picked invoice (paid after its due date)
// gives one row per late payment, or one empty row when it keeps no payments. Section
// INTERESTNOTERECORDSFRAME, remarks with the interest notes' ready texts. GUI thread only; server
// errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TInterestNoteRecordsFrame : public TVindicationRecordsFrame
{
    Q_OBJECT

public:
    explicit TInterestNoteRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent = nullptr);

protected:
    std::vector<TObject*> AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice,
                                             const TPickedDocument& picked) override;
    Velmocommons::TRemarksWnd* MakeRemarksWnd() override;
    bool RecordLeftEmpty(const TObject& record) const override;
};

} // namespace Clientaccountingdocs
