#pragma once

#include "client/accountingdocs/vindicationframes/VindicationRecordsFrame.h"

namespace Gxdataspace {
class TInterestNote;
class TInterestNoteRecordsList;
} // namespace Gxdataspace

// The late payments of an interest note as rows: the invoice's number and date, the amount paid
// late, the due date, the payment date, the delay, the rate ("auto" in the statutory mode, typed
// only in the mode of a rate per row) and the interest. A picked invoice (paid after its due date)
// gives one row per late payment, or one empty row when it keeps no payments; a linked row keeps
// its invoice's number. An edited cell goes into its record at once and the row's delay and
// interest follow. Section INTERESTNOTERECORDSFRAME, remarks with the interest notes' ready texts.
// GUI thread only; server errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TInterestNoteRecordsFrame : public TVindicationRecordsFrame
{
    Q_OBJECT

public:
    explicit TInterestNoteRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent = nullptr);

    // A list of another type detaches the frame.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;

    Gxdataspace::TInterestNote* Note() const;

protected:
    void DoObjectCreated(TObject& object, bool& allow) override;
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
    void ShowComputedCells(TItem& item);
};

} // namespace Clientaccountingdocs
