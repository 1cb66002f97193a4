/*
 * Shows a structure as a tree in a modal window: ShowDocument hands FStructure to the frame,
 * builds the tree and then calls DocumentShown, and ShowModal runs the dialog.
 */
#include "client/framework/xml/XsdPreviewWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/framework/xml/XsdFrame.h"
#include "ui_XsdPreviewWnd.h" // made by uic from XsdPreviewWnd.ui

namespace Velmocommons {

TXsdPreviewWnd::TXsdPreviewWnd(QWidget* parent)
    : TBaseForm("XsdPreviewWnd", parent)
    , FUi(std::make_unique<Ui::TXsdPreviewWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TXsdPreviewWnd::~TXsdPreviewWnd() = default;

TXsdFrame& TXsdPreviewWnd::XsdFrame() const
{
    return *FUi->XsdFrame;
}

void TXsdPreviewWnd::ShowDocument()
{
    // Just the pointer is passed on, so the structure must live as long as the tree is shown.
    FUi->XsdFrame->FStructure = FStructure;
    FUi->XsdFrame->BuildTree();
    // Called last, so that an override finds the finished tree.
    DocumentShown();
}

void TXsdPreviewWnd::ShowModal(QWidget* parent)
{
    // Undoes the popup when exec returns or a step throws.
    struct TPopupScope
    {
        TXsdPreviewWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->XsdFrame->setFocus();
    exec();
}

} // namespace Velmocommons
