/*
 * Collects a certificate path and three texts in a modal window that the caller fills through the
 * setters and reads through the getters. The edits themselves are the only storage, so values last
 * as long as the window does. UpdateControls decides whether Next can be pressed; it runs at
 * construction, on each change of the path and before each showing. It is virtual, so a derived
 * window can put its own rule in place of this one.
 */
#include "client/framework/email/DigitalSignatureWnd.h"

#include "client/commons/email/SignatureWindowRules.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/ValueDialogRules.h"
#include "ui_DigitalSignatureWnd.h" // made by uic from DigitalSignatureWnd.ui

#include <QFileDialog>

namespace Velmocommons {

namespace {

// Label and patterns alternate between the bars. Qt expects another form, with filters split by
// two semicolons, hence the pass through FileDialogFilter before the dialog gets it.
constexpr const char* CertificateFilter =
    "Certyfikaty PKCS#12 (*.p12;*.pfx)|*.p12;*.pfx|Wszystkie pliki (*.*)|*.*";

std::string TrimmedEdit(const QLineEdit& edit)
{
    return Clientcommons::TrimmedText(ToStdString(edit.text()));
}

} // namespace

TDigitalSignatureWnd::TDigitalSignatureWnd(QWidget* parent) : TDigitalSignatureWnd("DigitalSignatureWnd", parent)
{
}

TDigitalSignatureWnd::TDigitalSignatureWnd(std::string section, QWidget* parent)
    : TBaseForm(section, parent)
    , FUi(std::make_unique<Ui::TDigitalSignatureWnd>())
{
    FUi->setupUi(this);
    // The window's name is its caption's key in its section.
    setObjectName(QString::fromStdString(section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    // The call is virtual: once a derived window is built, a changed path runs its override.
    connect(FUi->ECertificateFile, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(FUi->SBFile, &QToolButton::clicked, this, &TDigitalSignatureWnd::ChooseCertificateFile);
    connect(FUi->BNext, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
    // During construction this reaches the version of this class even when a derived window is
    // being built, so a derived class has to run its own version later.
    UpdateControls();
}

TDigitalSignatureWnd::~TDigitalSignatureWnd() = default;

bool TDigitalSignatureWnd::Execute(QWidget* parent)
{
    struct TPopupScope
    {
        TDigitalSignatureWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // The window is kept between showings, and what an override looks at may have changed since
    // the last one.
    UpdateControls();
    FUi->ECertificateFile->setFocus();
    return exec() == Accepted;
}

std::string TDigitalSignatureWnd::GetCertificateFile() const
{
    return TrimmedEdit(*FUi->ECertificateFile);
}

std::string TDigitalSignatureWnd::GetSignatureReason() const
{
    return TrimmedEdit(*FUi->ESignatureReason);
}

std::string TDigitalSignatureWnd::GetSignatureLocation() const
{
    return TrimmedEdit(*FUi->ESignatureLocation);
}

std::string TDigitalSignatureWnd::GetSignatureContact() const
{
    return TrimmedEdit(*FUi->ESignatureContact);
}

void TDigitalSignatureWnd::SetCertificateFile(const std::string& file)
{
    // A text that differs from the present one emits textChanged, so setting the path from code
    // updates Next just as typing does.
    FUi->ECertificateFile->setText(ToQString(file));
}

void TDigitalSignatureWnd::SetSignatureReason(const std::string& reason)
{
    FUi->ESignatureReason->setText(ToQString(reason));
}

void TDigitalSignatureWnd::SetSignatureLocation(const std::string& location)
{
    FUi->ESignatureLocation->setText(ToQString(location));
}

void TDigitalSignatureWnd::SetSignatureContact(const std::string& contact)
{
    FUi->ESignatureContact->setText(ToQString(contact));
}

void TDigitalSignatureWnd::UpdateControls()
{
    FUi->BNext->setEnabled(Clientcommons::CanGoOnWithCertificate(ToStdString(FUi->ECertificateFile->text())));
}

void TDigitalSignatureWnd::ChooseCertificateFile()
{
    QFileDialog dialog(this, windowTitle(), QString(), ToQString(FileDialogFilter(CertificateFilter)));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const std::string typed = GetCertificateFile();
    // With a path typed, the dialog starts at that file; with an empty edit it keeps its default
    // folder.
    if (!typed.empty()) {
        dialog.selectFile(ToQString(typed));
    }
    // Cancel leaves the typed path as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FUi->ECertificateFile->setText(dialog.selectedFiles().front());
        // Picking the file already named emits no textChanged, so the controls are updated
        // explicitly.
        UpdateControls();
    }
}

} // namespace Velmocommons
