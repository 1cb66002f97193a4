#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// A customer's other data: EORI, REGON, KRS, BDO, customer number, the local government subunit and
// VAT group flags, and remarks. The numbers are stored trimmed and not checked; remarks exactly as
// typed. FCustomer is not owned. Texts from section CUSTOMERDETAILSFRAME of the window that holds
// it. GUI thread only.
namespace Clientdictionaries {

class TCustomerDetailsFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomerDetailsFrame(QWidget* parent = nullptr);

    QLineEdit* EEori = nullptr;
    QLineEdit* ERegon = nullptr;
    QLineEdit* EKrs = nullptr;
    QLineEdit* EBdo = nullptr;
    QLineEdit* ECustomerNo = nullptr;
    QCheckBox* CBLocalGovernmentUnit = nullptr;
    QCheckBox* CBVatGroup = nullptr;
    QPlainTextEdit* MRemarks = nullptr;

    Gxdataspace::TCustomer* FCustomer = nullptr;

    void ObjectToControls();
    void ControlsToObject();
};

} // namespace Clientdictionaries
