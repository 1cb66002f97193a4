#pragma once

#include "client/accountingdocs/vindication/VindicationDocumentBaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TReminderWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TReminder;
} // namespace Gxdataspace

// The editor of one payment reminder (kind 14) or demand for payment (kind 15), laid out by
// ReminderWnd.ui: kind, number and date of issue, issuer, recipient, the overdue invoices and the
// totals; a demand adds the interest columns, the requested settlement date (a term counted from
// issue or reception, or a fixed date) and its interest totals. Switching the kind proposes the
// number for it and brings the kind's template texts; a typed date of issue renumbers and counts
// the delays and interest again. Picked invoices bring their recipient. Save checks the date with
// the server, refuses a missing number and asks about the gaps, an empty list and a doubtful VAT
// number, in that order; a refusal keeps the window open with everything typed. Section
// REMINDERWND. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TOverdueInvoicesPickWnd;
class TReminderRecordsFrame;

class TReminderWnd : public TVindicationDocumentBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no recipient pick).
    TReminderWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                 TOverdueInvoicesPickWnd& overduePick, Clientdictionaries::TCustomersPickWnd* customersPick,
                 QWidget* parent = nullptr);
    ~TReminderWnd() override;

    void OnShellLoaded() override;
    // The kind's template: the reminder's for kind 14, the demand's for kind 15.
    void BuildPrintout(std::vector<std::string>& markup) override;

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    // The summary and the debt's controls follow the kind.
    void UpdateControls() override;
    void showEvent(QShowEvent* event) override;
    const Docoutput::TDocumentTemplate& TextsTemplate() const override;
    void UpdateSummary() override;
    void SetRecordsRate(double rate) override;

private:
    Gxdataspace::TReminder* Reminder() const;
    void KindChosen();
    void UpdateDebtControls();
    void ReplaceTextsWithTemplate(std::uint32_t kind);

    std::unique_ptr<Ui::TReminderWnd> FUi;
    TReminderRecordsFrame* FRecordsFrame = nullptr;
    std::uint32_t FLoadedKind = 0;
};

} // namespace Clientaccountingdocs
