#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TCustomerContactFrame;
}

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// A customer's contact data (CustomerContactFrame.ui): phone, fax, e-mail (also the address invoices are
// sent to), website, the correspondence address with its country, and GLN. Texts are stored trimmed.
// Validate asks before keeping a correspondence address without a country; on No the owner shows the
// frame's page (FOnShowPage) and the country takes the focus. The customer is not owned. Texts from section
// CUSTOMERCONTACTFRAME of the window that holds it. Tests find the widgets by name (EPhone, EFax, EEmail,
// EWebsite, MCorrespondenceAddress, CorrespondenceCountryFrame, EGln). GUI thread only.
namespace Clientdictionaries {

class TCustomerContactFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomerContactFrame(QWidget* parent = nullptr);
    ~TCustomerContactFrame() override;

    void SetCustomer(Gxdataspace::TCustomer* customer) { FCustomer = customer; }
    std::function<void(QWidget& sender)> FOnShowPage;

    void ObjectToControls();
    void ControlsToObject();
    bool Validate();

private:
    void RequestPage();

    std::unique_ptr<Ui::TCustomerContactFrame> FUi;
    Gxdataspace::TCustomer* FCustomer = nullptr;
};

} // namespace Clientdictionaries
