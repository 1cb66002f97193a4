#pragma once

#include "client/settings/pages/SettingsPage.h"

class QLineEdit;
class QToolButton;

// The PDF page: the certificate file and the texts of a digital signature (only the file's path is
// edited here), and whether PDF files made from document windows open at once. Section
// [SETTINGSPAGEDIGITALSIGNATURE]. GUI thread only.
namespace Clientsettings {

class TSettingsPageDigitalSignature : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageDigitalSignature(QWidget* parent = nullptr);

    QLineEdit* ECertificateFile;
    QToolButton* SBFile;

private:
    void ChooseCertificate();
};

} // namespace Clientsettings
