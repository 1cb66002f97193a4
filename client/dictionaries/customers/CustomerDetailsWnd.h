#pragma once

#include "client/framework/forms/BaseForm.h"

class QPushButton;
class QTabWidget;

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The details of a document's party behind its Details button: its third parties, contact and other
// data on three pages. The caller sets FCustomer (not owned), calls ObjectToControls and shows it
// modally; on OK (only when the contact page's check passes) ControlsToObject writes the pages
// back, otherwise CancelChanges returns the third parties to what they were at the opening. The
// window never talks to the server: the document saves its party. It pops up over the window that
// opened it. Texts from section CUSTOMERDETAILSWND. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TCustomerContactFrame;
class TCustomerDetailsFrame;
class TThirdPartiesFrame;

class TCustomerDetailsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TCustomerDetailsWnd(QWidget* parent = nullptr);

    QTabWidget* PageControl = nullptr;
    QWidget* TSThirdParties = nullptr;
    QWidget* TSContact = nullptr;
    QWidget* TSDetails = nullptr;
    TThirdPartiesFrame* ThirdPartiesFrame = nullptr;
    TCustomerContactFrame* CustomerContactFrame = nullptr;
    TCustomerDetailsFrame* CustomerDetailsFrame = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    Gxdataspace::TCustomer* FCustomer = nullptr;

    void ShowContactPage();
    void ObjectToControls();
    void ControlsToObject();
    void CancelChanges();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientdictionaries
