#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/sales/rules/RRInvoiceRules.h"

#include <memory>
#include <optional>

namespace Ui {
class TRRAdvancedWnd;
} // namespace Ui

// The print options of a VAT RR invoice (RRAdvancedWnd.ui, section RRADVANCEDWND): the copies of
// the printout and their count, who prints it, the duplicate's date (shown for a duplicate only)
// and the calculation method. The copies stay between showings, a Cancel putting back those it
// found; the other values are loaded each showing and the caller applies what it answers on OK.
// Made once and kept; GUI thread only.
namespace Clientsales {

class TRRAdvancedWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TRRAdvancedWnd(QWidget* parent = nullptr);
    ~TRRAdvancedWnd() override;

    // Shown modally over parent; the values on OK, none on Cancel.
    std::optional<TRRAdvancedValues> Edit(QWidget* parent, const TRRAdvancedValues& values, bool duplicate);
    // The copies the printout makes: the settings' defaults until the user changes them.
    void LoadCopySettings(int mode, int count);
    int GetCopyHeaders() const;
    int GetCopyCount() const;

private:
    std::unique_ptr<Ui::TRRAdvancedWnd> FUi;
};

} // namespace Clientsales
