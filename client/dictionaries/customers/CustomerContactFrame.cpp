#include "client/dictionaries/customers/CustomerContactFrame.h"

#include "client/dictionaries/parties/FormHelpers.h"

#include "client/dictionaries/parties/CountryFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

TCustomerContactFrame::TCustomerContactFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomerContactFrame"));
    EPhone = Named(new QLineEdit(this), "EPhone");
    EFax = Named(new QLineEdit(this), "EFax");
    EEmail = Named(new QLineEdit(this), "EEmail");
    EWebsite = Named(new QLineEdit(this), "EWebsite");
    MCorrespondenceAddress = new QPlainTextEdit(this);
    MCorrespondenceAddress->setObjectName(QStringLiteral("MCorrespondenceAddress"));
    MCorrespondenceAddress->setTabChangesFocus(true);
    MCorrespondenceAddress->setFixedHeight(MCorrespondenceAddress->fontMetrics().lineSpacing() * 3 + 12);
    CorrespondenceCountryFrame = new TCountryFrame(this);
    CorrespondenceCountryFrame->setObjectName(QStringLiteral("CorrespondenceCountryFrame"));
    EGln = Named(new QLineEdit(this), "EGln");
    EGln->setMaxLength(13);

    auto* grid = new QGridLayout(this);
    const auto row = [this, grid](int at, const char* label, const QString& fallback, QWidget* field, int span) {
        auto* caption = new QLabel(fallback, this);
        caption->setObjectName(QString::fromLatin1(label));
        caption->setBuddy(field);
        grid->addWidget(caption, at, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(field, at, 1, 1, span);
    };
    row(0, "LPhone", QString(), EPhone, 2);
    row(1, "LFax", QString(), EFax, 2);
    row(2, "LEmail", QString(), EEmail, 2);
    row(3, "LWWW", QString(), EWebsite, 2);
    row(4, "LCorrespondenceAddress", QString(), MCorrespondenceAddress, 1);
    grid->addWidget(CorrespondenceCountryFrame, 4, 2, Qt::AlignTop);
    row(5, "LGln", QStringLiteral("GLN:"), EGln, 2);
    auto* note = new QLabel(this);
    note->setObjectName(QStringLiteral("LContactNote"));
    note->setWordWrap(true);
    grid->addWidget(note, 6, 0, 1, 3);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    setTabOrder(EPhone, EFax);
    setTabOrder(EFax, EEmail);
    setTabOrder(EEmail, EWebsite);
    setTabOrder(EWebsite, MCorrespondenceAddress);
    setTabOrder(MCorrespondenceAddress, &CorrespondenceCountryFrame->CBDictionary());
    setTabOrder(&CorrespondenceCountryFrame->CBDictionary(), EGln);
}

void TCustomerContactFrame::RequestPage()
{
    if (FOnShowPage) {
        FOnShowPage(*this);
    }
}

void TCustomerContactFrame::ObjectToControls()
{
    if (FCustomer == nullptr) {
        return;
    }
    const Gxdataspace::TCustomer& customer = *FCustomer;
    CorrespondenceCountryFrame->LoadCountries();
    EPhone->setText(Velmocommons::ToQString(customer.Prop<"phone">().GetValue()));
    EFax->setText(Velmocommons::ToQString(customer.Prop<"fax">().GetValue()));
    EEmail->setText(Velmocommons::ToQString(customer.Prop<"email">().GetValue()));
    EWebsite->setText(Velmocommons::ToQString(customer.Prop<"website">().GetValue()));
    MCorrespondenceAddress->setPlainText(Velmocommons::ToQString(customer.Prop<"correspondence_address">().GetValue()));
    CorrespondenceCountryFrame->SelectById(customer.Prop<"correspondence_country">().GetValue());
    EGln->setText(Velmocommons::ToQString(customer.Prop<"gln">().GetValue()));
}

void TCustomerContactFrame::ControlsToObject()
{
    if (FCustomer == nullptr) {
        return;
    }
    Gxdataspace::TCustomer& customer = *FCustomer;
    customer.Prop<"phone">().SetValue(TrimmedText(EPhone->text()));
    customer.Prop<"fax">().SetValue(TrimmedText(EFax->text()));
    customer.Prop<"email">().SetValue(TrimmedText(EEmail->text()));
    customer.Prop<"website">().SetValue(TrimmedText(EWebsite->text()));
    customer.Prop<"correspondence_address">().SetValue(TrimmedText(MCorrespondenceAddress->toPlainText()));
    customer.Prop<"correspondence_country">().SetValue(CorrespondenceCountryFrame->GetSelectedId());
    customer.Prop<"gln">().SetValue(TrimmedText(EGln->text()));
}

bool TCustomerContactFrame::Validate()
{
    if (TrimmedText(MCorrespondenceAddress->toPlainText()).empty() || CorrespondenceCountryFrame->GetSelectedId() != 0) {
        return true;
    }
    if (Velmocommons::MsgBox(Velmocommons::GTL_LngStr("CUSTOMERCONTACTFRAME", "NoCorrespondenceCountryPrompt"),
                             Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) != Velmocommons::IDNO) {
        return true;
    }
    RequestPage();
    CorrespondenceCountryFrame->CBDictionary().setFocus();
    return false;
}

} // namespace Clientdictionaries
