#include "client/dictionaries/customers/CustomerDetailsFrame.h"

#include "client/dictionaries/parties/FormHelpers.h"

#include "client/framework/forms/QtText.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

TCustomerDetailsFrame::TCustomerDetailsFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomerDetailsFrame"));
    auto* grid = new QGridLayout(this);
    const auto edit = [this, grid](int row, const char* label, const char* name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        auto* caption = new QLabel(this);
        caption->setObjectName(QString::fromLatin1(label));
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        return field;
    };
    EEori = edit(0, "LEori", "EEori");
    ERegon = edit(1, "LRegon", "ERegon");
    EKrs = edit(2, "LKrs", "EKrs");
    EBdo = edit(3, "LBdo", "EBdo");
    ECustomerNo = edit(4, "LCustomerNo", "ECustomerNo");
    CBLocalGovernmentUnit = new QCheckBox(this);
    CBLocalGovernmentUnit->setObjectName(QStringLiteral("CBLocalGovernmentUnit"));
    CBVatGroup = new QCheckBox(this);
    CBVatGroup->setObjectName(QStringLiteral("CBVatGroup"));
    grid->addWidget(CBLocalGovernmentUnit, 5, 1);
    grid->addWidget(CBVatGroup, 6, 1);
    MRemarks = new QPlainTextEdit(this);
    MRemarks->setObjectName(QStringLiteral("MRemarks"));
    MRemarks->setTabChangesFocus(true);
    auto* remarks = new QLabel(this);
    remarks->setObjectName(QStringLiteral("LRemarks"));
    remarks->setBuddy(MRemarks);
    grid->addWidget(remarks, 7, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(MRemarks, 7, 1);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
}

void TCustomerDetailsFrame::ObjectToControls()
{
    if (FCustomer == nullptr) {
        return;
    }
    const Gxdataspace::TCustomer& customer = *FCustomer;
    EEori->setText(Velmocommons::ToQString(customer.Prop<"eori">().GetValue()));
    ERegon->setText(Velmocommons::ToQString(customer.Prop<"regon">().GetValue()));
    EKrs->setText(Velmocommons::ToQString(customer.Prop<"krs">().GetValue()));
    EBdo->setText(Velmocommons::ToQString(customer.Prop<"bdo">().GetValue()));
    ECustomerNo->setText(Velmocommons::ToQString(customer.Prop<"customer_no">().GetValue()));
    CBLocalGovernmentUnit->setChecked(customer.Prop<"local_government_unit">().GetValue());
    CBVatGroup->setChecked(customer.Prop<"vat_group">().GetValue());
    MRemarks->setPlainText(Velmocommons::ToQString(customer.Prop<"remarks">().GetValue()));
}

void TCustomerDetailsFrame::ControlsToObject()
{
    if (FCustomer == nullptr) {
        return;
    }
    Gxdataspace::TCustomer& customer = *FCustomer;
    customer.Prop<"eori">().SetValue(TrimmedText(EEori->text()));
    customer.Prop<"regon">().SetValue(TrimmedText(ERegon->text()));
    customer.Prop<"krs">().SetValue(TrimmedText(EKrs->text()));
    customer.Prop<"bdo">().SetValue(TrimmedText(EBdo->text()));
    customer.Prop<"customer_no">().SetValue(TrimmedText(ECustomerNo->text()));
    customer.Prop<"local_government_unit">().SetValue(CBLocalGovernmentUnit->isChecked());
    customer.Prop<"vat_group">().SetValue(CBVatGroup->isChecked());
    customer.Prop<"remarks">().SetValue(Velmocommons::ToStdString(MRemarks->toPlainText()));
}

} // namespace Clientdictionaries
