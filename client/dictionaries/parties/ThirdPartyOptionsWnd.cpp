#include "client/dictionaries/parties/ThirdPartyOptionsWnd.h"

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
    BOK = new QPushButton(this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BCancel = new QPushButton(this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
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
    ThirdPartyFrame->RoleFrame->CBDictionary().setFocus();
}

} // namespace Clientdictionaries
