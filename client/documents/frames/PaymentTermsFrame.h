#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace Gxdataspace {
class TPaymentTerms;
} // namespace Gxdataspace

namespace Velmocommons {
class TCalendarPopup;
} // namespace Velmocommons

namespace Ui {
class TPaymentTermsFrame;
}

// The payment mode and due date of a document (PaymentTermsFrame.ui), bound to its payment terms (owned by
// the document, set by the owner before TermsToControls). The due-date controls show only for cash and bank
// transfer: the counter for days, weeks and months, the calendar button (or a date typed over the
// timing's first entry) for a fixed date. The mode
// list holds all thirteen modes, so terms in mode 12 (mobile) show and keep it. The fixed date is
// written by the calendar button, by a typed date and by the owner moving it with the issue date
// (SetFixedDate). OnPaymentModeChange and OnTimingChange fire after the user's
// choice. Section PAYMENTTERMSFRAME; tests find the widgets by name (CBPaymentMode,
// EPaymentTimingCounter, PaymentTimingFrame, SBPaymentMaturity). GUI thread only.
namespace Clientdocuments {

class TPaymentTermsFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TPaymentTermsFrame(QWidget* parent = nullptr);
    ~TPaymentTermsFrame() override;

    void SetTerms(Gxdataspace::TPaymentTerms* terms) { FTerms = terms; }
    Gxdataspace::TPaymentTerms* Terms() const { return FTerms; }

    void UpdateLayout();
    std::uint32_t GetPaymentMode() const;
    void SetPaymentMode(std::uint32_t mode);
    bool IsModeLocked() const;
    void LockMode(bool locked);
    void TermsToControls();
    void ControlsToTerms();
    // The terms' fixed date, shown as the first timing entry; the timing stays.
    void SetFixedDate(Velmocommons::TDateTime date);
    void ApplyTexts();

    std::function<void(TPaymentTermsFrame& sender)> OnPaymentModeChange;
    std::function<void(TPaymentTermsFrame& sender)> OnTimingChange;

private:
    void TimingChanged();
    void MaturityClicked();
    void MaturityPicked(const QDate& day);
    // A fixed date picked in the calendar or typed over the timing's date.
    void FixedDateChosen(Velmocommons::TDateTime date);

    std::unique_ptr<Ui::TPaymentTermsFrame> FUi;
    Gxdataspace::TPaymentTerms* FTerms = nullptr;
    Velmocommons::TCalendarPopup* FCalendar = nullptr;
};

} // namespace Clientdocuments
