#pragma once

#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"
#include "client/accountingdocs/vindicationframes/VindicationRecordsFrame.h"

namespace Gxdataspace {
class TInterestNote;
class TInterestNoteRecordsList;
} // namespace Gxdataspace

// The late payments of an interest note as its declaration shows them (InterestNoteRecordsSpec).
// A picked invoice (paid after its due date) gives one row per late payment, or one empty row when
// it keeps no payments; a new row charges the note's rate. Section INTERESTNOTERECORDSFRAME,
// remarks with the interest notes' ready texts. GUI thread only; server errors propagate to the
// window's handler.
namespace Clientaccountingdocs {

class TInterestNoteRecordsFrame : public TVindicationRecordsFrame
{
    Q_OBJECT

public:
    explicit TInterestNoteRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent = nullptr);

    Gxdataspace::TInterestNote* Note() const;

protected:
    Gxdataspace::TVindicationDocument* Document() const override;
    TOverduePickMode PickMode() const override { return TOverduePickMode::PaidLate; }
    bool SortEntryEnabled(std::size_t entry) const override;
    std::optional<TRowKey> SortKey(std::size_t entry, const TObject& record) const override;
    bool SortsByText(std::size_t entry) const override;
    std::vector<TObject*> AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice) override;
    Velmocommons::TRemarksWnd* MakeRemarksWnd() override;

private:
    Gxdataspace::TInterestNoteRecordsList* Records() const;
    std::uint32_t InterestMode() const;
};

} // namespace Clientaccountingdocs
