/*
 * Shows one XML file in a modal window: ShowFile passes FFileName to the frame and, once the frame
 * has taken it, writes the file's size below, and ShowModal runs the dialog between setting up and
 * undoing the dynamic popup.
 */
#include "client/framework/xml/XmlPreviewWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/XmlFrame.h"
#include "client/framework/xml/XsdTreeTexts.h"
#include "ui_XmlPreviewWnd.h" // made by uic from XmlPreviewWnd.ui

#include <QFile>

namespace Velmocommons {

TXmlPreviewWnd::TXmlPreviewWnd(QWidget* parent)
    : TBaseForm("XmlPreviewWnd", parent)
    , FUi(std::make_unique<Ui::TXmlPreviewWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    FDynamicPopup = true;
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TXmlPreviewWnd::~TXmlPreviewWnd() = default;

TXmlFrame& TXmlPreviewWnd::XmlFrame() const
{
    return *FUi->XmlFrame;
}

bool TXmlPreviewWnd::ShowFile()
{
    FUi->XmlFrame->FileName = FFileName;
    if (!FUi->XmlFrame->ShowFile())
        return false;
    QFile file(FFileName);
    const std::optional<std::uintmax_t> size =
        file.open(QIODevice::ReadOnly) ? std::optional<std::uintmax_t>(std::uintmax_t(file.size())) : std::nullopt;
    FUi->LFileSize->setText(ToQString(XmlFileSizeText(size)));
    return true;
}

void TXmlPreviewWnd::ShowModal(QWidget* parent)
{
    // Undoes the popup on leaving the function, also when a step below throws.
    struct TPopupScope
    {
        TXmlPreviewWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    CenterOnDesktop();
    FUi->BClose->setFocus();
    exec();
}

} // namespace Velmocommons
