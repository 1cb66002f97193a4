#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// A customer's contact data: phone, fax, e-mail (also the address invoices are sent to), website,
// the correspondence address with its country, and GLN. Texts are stored trimmed. Validate asks
// before keeping a correspondence address without a country; on No the owner shows the frame's page
// (OnShowPage) and the country takes the focus. FCustomer is not owned. Texts from section
// CUSTOMERCONTACTFRAME of the window that holds it. GUI thread only.
namespace Clientdictionaries {

class TCountryFrame;

class TCustomerContactFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomerContactFrame(QWidget* parent = nullptr);

    QLineEdit* EPhone = nullptr;
    QLineEdit* EFax = nullptr;
    QLineEdit* EEmail = nullptr;
    QLineEdit* EWebsite = nullptr;
    QPlainTextEdit* MCorrespondenceAddress = nullptr;
    TCountryFrame* CorrespondenceCountryFrame = nullptr;
    QLineEdit* EGln = nullptr;

    Gxdataspace::TCustomer* FCustomer = nullptr;
    std::function<void(QWidget& sender)> FOnShowPage;

    void RequestPage();
    void ObjectToControls();
    void ControlsToObject();
    bool Validate();
};

} // namespace Clientdictionaries
