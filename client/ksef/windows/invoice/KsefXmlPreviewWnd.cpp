/*
 * Shows a given XML text in a modal window without parsing or reformatting it. The window is
 * reused, so Show fills the text anew each time and empties it at the end.
 */
#include "client/ksef/windows/invoice/KsefXmlPreviewWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "ui_KsefXmlPreviewWnd.h" // made by uic from KsefXmlPreviewWnd.ui

#include <QFontDatabase>

namespace Ksefwindows {

// The section name passed to the base form is "XmlPreviewWnd", without the class's prefix; a
// rename of the class must leave it alone.
TKsefXmlPreviewWnd::TKsefXmlPreviewWnd(QWidget* parent)
    : TBaseForm("XmlPreviewWnd", parent)
    , FUi(std::make_unique<Ui::TKsefXmlPreviewWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    FUi->XmlText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    resize(760, 560);
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsefXmlPreviewWnd::~TKsefXmlPreviewWnd() = default;

void TKsefXmlPreviewWnd::Show(QWidget* parent, const std::string& xml)
{
    struct TPopupScope
    {
        TKsefXmlPreviewWnd& Window;
        ~TPopupScope()
        {
            // Frees the text, which may be long, as the window itself stays; this happens also
            // when the showing ends by an exception.
            Window.FUi->XmlText->clear();
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // As stored: a rewritten document would rename its namespace prefixes.
    FUi->XmlText->setPlainText(QString::fromUtf8(xml.data(), static_cast<qsizetype>(xml.size())));
    FUi->BClose->setFocus();
    exec();
}

} // namespace Ksefwindows
