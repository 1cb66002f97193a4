/*
 * Lets the user pick the numbering mode, edit number templates in a separate window and set the
 * session time-out. The mode and the templates travel through LoadPage and SavePage, while the
 * time-out is bound in the constructor. Mode 2 is the one that uses templates: it enables their
 * button and brings up the hint.
 */
#include "client/settings/systempages/SettingsPageServer.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/numbering/NumberingHints.h"
#include "client/numbering/SeqNoModeFrame.h"
#include "client/numbering/SeqNoTemplatesWnd.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Clientsettings {

TSettingsPageServer::TSettingsPageServer(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TSettingsPage("SettingsPageServer", parent)
{
    QGroupBox* numbering = Group("GBNumbering");
    SeqNoModeFrame = new Clientnumbering::TSeqNoModeFrame(numbering);
    BSerialNoTemplates = Button(numbering, "BSerialNoTemplates");
    auto* numberingForm = new QFormLayout(numbering);
    Row(numberingForm, "LSeqNoMode", SeqNoModeFrame);
    numberingForm->addRow(QString(), BSerialNoTemplates);

    QGroupBox* sessions = Group("GBSessionTimeout");
    ESessionTimeout = Spin(sessions, "ESessionTimeout", 1, 65536);
    auto* sessionsForm = new QFormLayout(sessions);
    Row(sessionsForm, "LSessionTimeout", ESessionTimeout);

    Body().addWidget(Label(this, "LServerSettingsNotice"));
    Body().addStretch(1);

    TemplatesWnd = new Clientnumbering::TSeqNoTemplatesWnd(connection, this);
    // The button's state is brought up to date before the hint is offered, so the templates can be
    // opened as soon as the hint has been dealt with.
    SeqNoModeFrame->OnChange = [this](Clientnumbering::TSeqNoModeFrame& frame) {
        UpdateControls();
        if (frame.GetSeqNoMode() == 2)
            Clientnumbering::OfferNumberingHint(Clientnumbering::TNumberingHint::SerialNoTemplates, *this);
    };
    connect(BSerialNoTemplates, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            // The window is made once with the page, so its texts are set again before each
            // showing.
            Velmocommons::GTL_UpdateMe(*TemplatesWnd);
            TemplatesWnd->exec();
        });
    });
    BindSpin(ESessionTimeout, &S::SessionTimeout);
}

void TSettingsPageServer::LoadPage(S& settings)
{
    SeqNoModeFrame->SetSeqNoMode(settings.SeqNoMode);
    TemplatesWnd->LoadTemplates(settings);
}

void TSettingsPageServer::SavePage(S& settings)
{
    settings.SeqNoMode = SeqNoModeFrame->GetSeqNoMode();
    // Closing the template window stores nothing in the settings by itself; its templates reach
    // them here, together with the mode.
    TemplatesWnd->SaveTemplates(settings);
}

void TSettingsPageServer::UpdateControls()
{
    BSerialNoTemplates->setEnabled(SeqNoModeFrame->GetSeqNoMode() == 2);
}

} // namespace Clientsettings
