#include "client/sales/frames/documents/CopyHeadersFrame.h"

#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/PrintChoices.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace Clientsales {

namespace {

constexpr std::string_view CopyHeadersSection = "COPYHEADERSFRAME";

} // namespace

TCopyHeadersFrame::TCopyHeadersFrame(QWidget* parent)
    : QWidget(parent)
    , LPrint(new QLabel(this))
    , CBCopies(new QComboBox(this))
    , LCopyCount(new QLabel(this))
    , ECopyCount(new QSpinBox(this))
{
    setObjectName(QStringLiteral("CopyHeadersFrame"));
    LPrint->setObjectName(QStringLiteral("LPrint"));
    CBCopies->setObjectName(QStringLiteral("CBCopies"));
    LCopyCount->setObjectName(QStringLiteral("LCopyCount"));
    ECopyCount->setObjectName(QStringLiteral("ECopyCount"));
    ECopyCount->setRange(MinCopyCount, MaxCopyCount);
    ECopyCount->setValue(MinCopyCount);
    LPrint->setBuddy(CBCopies);
    LCopyCount->setBuddy(ECopyCount);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LPrint);
    layout->addWidget(CBCopies, 1);
    layout->addWidget(LCopyCount);
    layout->addWidget(ECopyCount);
    setFocusProxy(CBCopies);
    ApplyTexts();
    CBCopies->setCurrentIndex(0);
    connect(CBCopies, &QComboBox::activated, this, &TCopyHeadersFrame::UpdateControls);
    UpdateControls();
}

int TCopyHeadersFrame::GetCopyHeaders() const
{
    return CopyHeadersOfEntry(CBCopies->currentIndex());
}

void TCopyHeadersFrame::SetCopyHeaders(int mode)
{
    if (IsCopyHeadersMode(mode))
        CBCopies->setCurrentIndex(mode);
    UpdateControls();
}

int TCopyHeadersFrame::GetCopyCount() const
{
    return ECopyCount->value();
}

void TCopyHeadersFrame::SetCopyCount(int count)
{
    ECopyCount->setValue(count);
    UpdateControls();
}

void TCopyHeadersFrame::SetShowCopyCount(bool show)
{
    FShowCopyCount = show;
    UpdateControls();
}

void TCopyHeadersFrame::UpdateControls()
{
    LCopyCount->setVisible(FShowCopyCount);
    ECopyCount->setVisible(FShowCopyCount);
    const bool count = isEnabled() && CopyCountApplies(CBCopies->currentIndex());
    LCopyCount->setEnabled(count);
    ECopyCount->setEnabled(count);
}

void TCopyHeadersFrame::ApplyTexts()
{
    ApplyFrameTexts(*this, CopyHeadersSection);
    FillComboFromList(*CBCopies, CopyHeadersSection, "CBCopies");
}

void TCopyHeadersFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateControls();
}

} // namespace Clientsales
