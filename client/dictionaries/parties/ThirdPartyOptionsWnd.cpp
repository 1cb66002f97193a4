/*
 * Builds the dialog in code and links its buttons to the editor frame, which holds the fields and
 * does the checking. ObjectToControls gives the frame the current third party and fills its
 * fields. OK asks the frame's ValidateInput and accepts only on true, and the edits reach the
 * object only when ControlsToObject is called afterwards.
 */
#include "client/dictionaries/parties/ThirdPartyOptionsWnd.h"

#include "client/dictionaries/parties/FormHelpers.h"
#include "client/dictionaries/parties/ThirdPartyFrame.h"
#include "client/framework/forms/WindowTexts.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

TThirdPartyOptionsWnd::TThirdPartyOptionsWnd(QWidget* parent) : TBaseForm("ThirdPartyOptionsWnd", parent)
{
    setObjectName(QStringLiteral("ThirdPartyOptionsWnd"));
    FDynamicPopup = true;
    ThirdPartyFrame = new TThirdPartyFrame(this);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    // BOK and BCancel are null until this call makes them, so both connects must come after it.
    QHBoxLayout* buttons = OkCancelRow(this, BOK, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ThirdPartyFrame);
    layout->addStretch(1);
    layout->addWidget(bevel);
    layout->addLayout(buttons);
    setMinimumWidth(520);
    connect(BOK, &QPushButton::clicked, this, [this] {
        if (ThirdPartyFrame->ValidateInput()) {
            accept();
        }
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

void TThirdPartyOptionsWnd::ObjectToControls()
{
    // The frame holds its own pointer, so it is renewed before each fill; a later ControlsToObject
    // writes to the party set here.
    ThirdPartyFrame->FThirdParty = FThirdParty;
    ThirdPartyFrame->ObjectToControls();
}

void TThirdPartyOptionsWnd::ControlsToObject()
{
    ThirdPartyFrame->ControlsToObject();
}

void TThirdPartyOptionsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Repeated at each show, since a reused dialog would otherwise keep the focus where the last
    // edit left it.
    ThirdPartyFrame->FocusRole();
}

} // namespace Clientdictionaries
