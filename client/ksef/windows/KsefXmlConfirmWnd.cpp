/*
 * Shows an XML text in a modal window and reports whether the user accepted it. Confirm writes the
 * text to a temporary file through ShowXml, points the browser frame at that file and runs the
 * dialog, and showEvent adds the warning for a sealed document. The window is reused, so a scope
 * object in Confirm drops the file and clears the view on every way out.
 */
#include "client/ksef/windows/KsefXmlConfirmWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/XmlFrame.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_KsefXmlConfirmWnd.h" // made by uic from KsefXmlConfirmWnd.ui

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryFile>

namespace Ksefwindows {

namespace {

constexpr const char* ConfirmSection = "KsefXmlConfirmWnd";

} // namespace

TKsefXmlConfirmWnd::TKsefXmlConfirmWnd(QWidget* parent)
    : TBaseForm(ConfirmSection, parent)
    , FUi(std::make_unique<Ui::TKsefXmlConfirmWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    FDynamicPopup = true;
    connect(FUi->BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsefXmlConfirmWnd::~TKsefXmlConfirmWnd() = default;

bool TKsefXmlConfirmWnd::Confirm(QWidget* parent, const std::string& xml, bool sealed)
{
    // Declared before anything is prepared, so the cleanup also runs when ShowXml throws.
    struct TShowingScope
    {
        TKsefXmlConfirmWnd& Window;
        ~TShowingScope()
        {
            // The temporary file goes with the showing.
            Window.FTempFile.reset();
            Window.FUi->Browser->WebBrowser().clear();
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    ShowXml(xml);
    // Both flags must be set before exec, because showEvent reads them as the dialog appears.
    FSealed = sealed;
    FSealedWarned = false;
    FUi->BSave->setFocus();
    return exec() == Accepted;
}

void TKsefXmlConfirmWnd::ShowXml(const std::string& xml)
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/XXXXXX.xml"));
    // The browser gets only the file name, so the bytes must have left Qt's buffer: a failed open,
    // a short write or a failed flush all throw before the member or the view is touched.
    if (!file->open() || file->write(xml.data(), static_cast<qint64>(xml.size())) != static_cast<qint64>(xml.size()) ||
        !file->flush()) {
        throw Velmocommons::Exception(
            Velmocommons::ToStdString(file->fileName() + QStringLiteral(": ") + file->errorString()));
    }
    FTempFile = std::move(file);
    FUi->Browser->FileName = FTempFile->fileName();
    FUi->Browser->ShowFile();
}

void TKsefXmlConfirmWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Once per showing: the window shown again after the warning closed must not warn anew.
    if (FSealed && !FSealedWarned) {
        // Set before the box opens: the box runs its own event loop, and a show event arriving
        // meanwhile would warn twice.
        FSealedWarned = true;
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(ConfirmSection, "SealedWarn"));
    }
}

} // namespace Ksefwindows
