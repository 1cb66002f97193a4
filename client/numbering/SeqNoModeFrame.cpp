/*
 * Fills a drop-down with modes 0 to 2 in order, so an item's index is its mode, and reports the
 * user's choice through OnChange.
 */
#include "client/numbering/SeqNoModeFrame.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Clientnumbering {

TSeqNoModeFrame::TSeqNoModeFrame(QWidget* parent) : QWidget(parent), CBSeqNoMode(new QComboBox(this))
{
    setObjectName(QStringLiteral("SeqNoModeFrame"));
    CBSeqNoMode->setObjectName(QStringLiteral("CBSeqNoMode"));
    for (int mode = 0; mode <= 2; ++mode) {
        CBSeqNoMode->addItem(QString::number(mode), mode);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBSeqNoMode);
    setFocusProxy(CBSeqNoMode);
    // The activated signal comes only from the user, so SetSeqNoMode does not run OnChange.
    connect(CBSeqNoMode, &QComboBox::activated, this, [this] {
        if (OnChange) {
            OnChange(*this);
        }
    });
}

int TSeqNoModeFrame::GetSeqNoMode() const
{
    const int index = CBSeqNoMode->currentIndex();
    // With nothing selected the index is -1, which reads as mode 0.
    return index == 1 || index == 2 ? index : 0;
}

void TSeqNoModeFrame::SetSeqNoMode(int mode)
{
    if (mode >= 0 && mode <= 2) {
        CBSeqNoMode->setCurrentIndex(mode);
    }
}

} // namespace Clientnumbering
