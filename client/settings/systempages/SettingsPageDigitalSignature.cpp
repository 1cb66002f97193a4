/*
 * Builds the page's two groups and ties each input to a settings member with a Bind call, so the
 * page has no load or save code of its own. The browse button runs ChooseCertificate, which only
 * puts a path into the certificate field; from there it is handled like a path typed by hand. The
 * certificate file itself is not opened here.
 */
#include "client/settings/systempages/SettingsPageDigitalSignature.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "client/framework/forms/QtText.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientsettings {

TSettingsPageDigitalSignature::TSettingsPageDigitalSignature(QWidget* parent)
    : TSettingsPage("SettingsPageDigitalSignature", parent)
{
    QGroupBox* signature = Group("GBSignatureOptions");
    auto* form = new QFormLayout(signature);
    ECertificateFile = Edit(signature, "ECertificateFile");
    ECertificateFile->setMaxLength(4096);
    SBFile = new QToolButton(signature);
    SBFile->setObjectName(QStringLiteral("SBFile"));
    SBFile->setText(QStringLiteral("..."));
    // The field and its button share a container without margins, so that they take one form row
    // as a single widget. The stretch of 1 gives the spare width to the field.
    auto* file = new QWidget(signature);
    auto* fileLayout = new QHBoxLayout(file);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(ECertificateFile, 1);
    fileLayout->addWidget(SBFile);
    Row(form, "LCertificateFile", file);
    QLineEdit* reason = Edit(signature, "ESignatureReason");
    Row(form, "LSignatureReason", reason);
    QLineEdit* location = Edit(signature, "ESignatureLocation");
    Row(form, "LSignatureLocation", location);
    QLineEdit* contact = Edit(signature, "ESignatureContact");
    Row(form, "LSignatureContact", contact);

    QGroupBox* opening = Group("GBOpeningPDF");
    auto* openingLayout = new QVBoxLayout(opening);
    QCheckBox* autoOpen = Check(opening, "CBAutoOpenPDF");
    openingLayout->addWidget(autoOpen);
    Body().addStretch(1);

    BindText(ECertificateFile, &S::CertificateFile);
    BindText(reason, &S::SignatureReason);
    BindText(location, &S::SignatureLocation);
    BindText(contact, &S::SignatureContact);
    BindCheck(autoOpen, &S::AutoOpenPDF);
    connect(SBFile, &QToolButton::clicked, this, &TSettingsPageDigitalSignature::ChooseCertificate);
}

void TSettingsPageDigitalSignature::ChooseCertificate()
{
    // The trimmed path in the field is the dialog's starting point, so a second choice begins
    // where the first was made.
    const QString chosen = QFileDialog::getOpenFileName(
        this, Velmocommons::ToQString(Velmocommons::GTL_LngStr("SETTINGSPAGEDIGITALSIGNATURE", "OpenCertificate")),
        ECertificateFile->text().trimmed(),
        Velmocommons::ToQString(Velmocommons::GTL_LngStr("SETTINGSPAGEDIGITALSIGNATURE", "CertificateFilter")));
    // A cancelled dialog returns an empty string, and the path already in the field then stays.
    if (!chosen.isEmpty()) {
        ECertificateFile->setText(QFileInfo(chosen).absoluteFilePath());
    }
}

} // namespace Clientsettings
