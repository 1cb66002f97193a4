#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TCustomerDetailsFrame;
}

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// A customer's other data (CustomerDetailsFrame.ui): EORI, REGON, KRS, BDO, customer number, the local
// government subunit and VAT group flags, and remarks. The numbers are stored trimmed and not checked;
// remarks exactly as typed. The customer is not owned. Texts from section CUSTOMERDETAILSFRAME of the
// window that holds it. Tests find the widgets by name (EEori, ERegon, EKrs, EBdo, ECustomerNo,
// CBLocalGovernmentUnit, CBVatGroup, MRemarks). GUI thread only.
namespace Clientdictionaries {

class TCustomerDetailsFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomerDetailsFrame(QWidget* parent = nullptr);
    ~TCustomerDetailsFrame() override;

    void SetCustomer(Gxdataspace::TCustomer* customer) { FCustomer = customer; }
    void ObjectToControls();
    void ControlsToObject();

private:
    std::unique_ptr<Ui::TCustomerDetailsFrame> FUi;
    Gxdataspace::TCustomer* FCustomer = nullptr;
};

} // namespace Clientdictionaries
