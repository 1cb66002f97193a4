#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Ui {
class TDigitalSignatureWnd;
}

// The certificate file and the texts of a PDF signature (DigitalSignatureWnd.ui): the caller puts
// what it proposes into the edits, shows the window and reads them back, trimmed, after Next,
// which waits for a certificate file. The file button opens the PKCS#12 files. Made once and kept;
// the texts stay for the next signature. GUI thread only.
namespace Velmocommons {

class TDigitalSignatureWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TDigitalSignatureWnd(QWidget* parent = nullptr);
    ~TDigitalSignatureWnd() override;

    // Shown modally over parent; true after Next.
    bool Execute(QWidget* parent);

    std::string GetCertificateFile() const;
    std::string GetSignatureReason() const;
    std::string GetSignatureLocation() const;
    std::string GetSignatureContact() const;
    void SetCertificateFile(const std::string& file);
    void SetSignatureReason(const std::string& reason);
    void SetSignatureLocation(const std::string& location);
    void SetSignatureContact(const std::string& contact);

protected:
    // A kind of the window with its own section, which includes [DIGITALSIGNATUREWND].
    TDigitalSignatureWnd(std::string section, QWidget* parent);

    Ui::TDigitalSignatureWnd& Form() const { return *FUi; }
    // Run whenever the certificate file changes: Next only with a file named.
    virtual void UpdateControls();

private:
    void ChooseCertificateFile();
    std::unique_ptr<Ui::TDigitalSignatureWnd> FUi;
};

} // namespace Velmocommons
