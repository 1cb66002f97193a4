#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// The exchange rate of one currency for one date with the number of its table: typed, or NBP's
// average rate of the date downloaded through kvserver. The rate is PLN for the currency's
// denominator. Callers preset it with the setters, show it modally and on OK read GetRate,
// GetRateDate and GetTableNo. OK refuses a rate that documents cannot divide by. Built once and
// kept; GUI thread only; download failures propagate to the button's handler, which shows them.
namespace Clientlookups {

class TCurrExchangeRateWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TCurrExchangeRateWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    // Ignored before 2000-01-01.
    void SetRateDate(Velmocommons::TDateTime date);
    // Ignored for an id the currency list does not have.
    void SetCurrencyId(std::uint32_t id);
    // Ignored at 0 or below.
    void SetRate(double rate);
    void SetTableNo(const std::string& tableNo);

    Velmocommons::TDateTime GetRateDate() const { return FRateDate; }
    double GetRate() const { return FRate; }
    const std::string& GetTableNo() const { return FTableNo; }

    // NBP's rate of the date frame's day into the rate and table fields.
    void Download();
    // Takes the fields and closes with OK, unless the rate cannot be used.
    void Confirm();

    QLabel* LRate = nullptr;
    QLineEdit* ERate = nullptr;
    QPushButton* BDownload = nullptr;
    QLabel* LNBP = nullptr;
    Velmocommons::TTDateFrame* DateFrame = nullptr;
    QLabel* LNBP2 = nullptr;
    QLabel* LTable = nullptr;
    QLineEdit* ETableNo = nullptr;
    QToolButton* SBClearTable = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    unsigned Denominator() const;

    Clientcommons::TServerConnection& FConnection;
    Velmocommons::TDateTime FRateDate = 0;
    std::uint32_t FCurrencyId = 0;
    double FRate = 1.0;
    std::string FTableNo;
};

} // namespace Clientlookups
