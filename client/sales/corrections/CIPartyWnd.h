#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/objectwindows/editwindows/ObjectBindings.h"
#include "client/sales/rules/CIPartyRules.h"

#include <memory>

namespace Ui {
class TCIPartyWnd;
} // namespace Ui

namespace Gxdataspace {
class TCrtInvoice;
class TCustomer;
} // namespace Gxdataspace

// The original data of one party of a corrected invoice, as the corrected invoice held it: whether
// the correction corrects them, and the name, address, country and GLN or PESEL, with the VAT ID
// (and its type) shown read only; the purchaser's window lists the original additional purchasers.
// The caller sets Document, calls LoadFromDocument, shows it modally and calls Apply on OK (the
// purchaser's window wants CancelChanges otherwise). OK refuses incomplete input as CIPartyRules
// says; Reset copies the correction's current party into the original at once, after a question,
// and Cancel does not undo it. Laid out by CIPartyWnd.ui; one class serves the four windows, each
// with its own section. Made once and kept; GUI thread only.
namespace Clientsales {

class TCIPartyWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TCIPartyWnd(TCIPartyWindow window, QWidget* parent);
    ~TCIPartyWnd() override;

    // The bound correction, not owned.
    Gxdataspace::TCrtInvoice* Document = nullptr;

    virtual void UpdateControls();
    virtual void ApplyToDocument();
    virtual void LoadFromDocument();
    virtual void Apply();
    // The additional purchasers' edits taken back (the purchaser's window only).
    virtual void CancelChanges();

    TCIPartyWindow Window() const { return FWindow; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OkClicked();
    void ResetClicked();
    TCIPartyInput Input() const;
    bool Simplified() const;
    std::string Text(const char* key) const;

    const TCIPartyWindow FWindow;
    std::unique_ptr<Ui::TCIPartyWnd> FUi;
    Velmocommons::TObjectBindings<Gxdataspace::TCustomer> FBindings;
    // True while the window fills its own controls.
    bool FUpdating = false;
};

// The four windows by the names their sections carry.
class TCISellerWnd final : public TCIPartyWnd
{
public:
    explicit TCISellerWnd(QWidget* parent = nullptr) : TCIPartyWnd(TCIPartyWindow::Seller, parent) {}
};

class TCIPurchaserWnd final : public TCIPartyWnd
{
public:
    explicit TCIPurchaserWnd(QWidget* parent = nullptr) : TCIPartyWnd(TCIPartyWindow::Purchaser, parent) {}
};

class TCIRRSellerWnd final : public TCIPartyWnd
{
public:
    explicit TCIRRSellerWnd(QWidget* parent = nullptr) : TCIPartyWnd(TCIPartyWindow::RRSeller, parent) {}
};

class TCIRRPurchaserWnd final : public TCIPartyWnd
{
public:
    explicit TCIRRPurchaserWnd(QWidget* parent = nullptr) : TCIPartyWnd(TCIPartyWindow::RRPurchaser, parent) {}
};

} // namespace Clientsales
