/*
 * Lets the user choose a copy headers mode and a number of copies, and keeps the count controls in
 * step with both the mode and the frame. The combo's entry number is the mode itself. The combo
 * reports only the user's picks, so the setters call UpdateControls themselves, as does a change
 * of the frame's enabled state.
 */
#include "client/sales/frames/documents/CopyHeadersFrame.h"

#include "client/documents/frames/FrameTexts.h"
#include "client/sales/options/PrintChoices.h"
#include "ui_CopyHeadersFrame.h" // made by uic from CopyHeadersFrame.ui

#include <QEvent>

namespace Clientsales {

namespace {

constexpr std::string_view CopyHeadersSection = "COPYHEADERSFRAME";

} // namespace

TCopyHeadersFrame::TCopyHeadersFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TCopyHeadersFrame>())
{
    FUi->setupUi(this);
    // The range comes before the value, because the spin box forces each value into the range it
    // has at that moment.
    FUi->ECopyCount->setRange(MinCopyCount, MaxCopyCount);
    FUi->ECopyCount->setValue(MinCopyCount);
    setFocusProxy(FUi->CBCopies);
    ApplyTexts();
    FUi->CBCopies->setCurrentIndex(0);
    connect(FUi->CBCopies, &QComboBox::activated, this, &TCopyHeadersFrame::UpdateControls);
    UpdateControls();
}

TCopyHeadersFrame::~TCopyHeadersFrame() = default;

QWidget& TCopyHeadersFrame::LastField() const
{
    return *FUi->ECopyCount;
}

int TCopyHeadersFrame::GetCopyHeaders() const
{
    return CopyHeadersOfEntry(FUi->CBCopies->currentIndex());
}

void TCopyHeadersFrame::SetCopyHeaders(int mode)
{
    // A mode that is not known keeps the entry, but the controls are still refreshed.
    if (IsCopyHeadersMode(mode))
        FUi->CBCopies->setCurrentIndex(mode);
    UpdateControls();
}

int TCopyHeadersFrame::GetCopyCount() const
{
    return FUi->ECopyCount->value();
}

void TCopyHeadersFrame::SetCopyCount(int count)
{
    FUi->ECopyCount->setValue(count);
    UpdateControls();
}

void TCopyHeadersFrame::SetShowCopyCount(bool show)
{
    FShowCopyCount = show;
    UpdateControls();
}

void TCopyHeadersFrame::UpdateControls()
{
    FUi->LCopyCount->setVisible(FShowCopyCount);
    FUi->ECopyCount->setVisible(FShowCopyCount);
    // The count needs both an enabled frame and a mode that takes it. Its visibility is separate
    // and depends on the owner's flag alone.
    const bool count = isEnabled() && CopyCountApplies(FUi->CBCopies->currentIndex());
    FUi->LCopyCount->setEnabled(count);
    FUi->ECopyCount->setEnabled(count);
}

void TCopyHeadersFrame::ApplyTexts()
{
    Clientdocuments::ApplyFrameTexts(*this, CopyHeadersSection);
    Clientdocuments::FillComboFromList(*FUi->CBCopies, CopyHeadersSection, "CBCopies");
}

void TCopyHeadersFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateControls();
}

} // namespace Clientsales
