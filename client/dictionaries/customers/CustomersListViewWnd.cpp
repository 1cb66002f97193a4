/*
 * Lets the user choose the view in a small dialog placed at a button and keeps the choice in the
 * shared settings. ChooseAt runs it, showEvent loads the current setting and Confirm stores a new
 * one, so a true result tells the caller that its list needs reading again.
 */
#include "client/dictionaries/customers/CustomersListViewWnd.h"

#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

TCustomersListViewWnd::TCustomersListViewWnd(QWidget* parent) : TBaseForm("CustomersListViewWnd", parent)
{
    setObjectName(QStringLiteral("CustomersListViewWnd"));
    FDynamicPopup = true;
    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("LHeader"));
    RBBasic = new QRadioButton(this);
    RBBasic->setObjectName(QStringLiteral("RBBasic"));
    RBExtended = new QRadioButton(this);
    RBExtended->setObjectName(QStringLiteral("RBExtended"));
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    QHBoxLayout* buttons = OkCancelRow(this, BOK, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(RBBasic);
    layout->addWidget(RBExtended);
    layout->addWidget(bevel);
    layout->addLayout(buttons);
    connect(BOK, &QPushButton::clicked, this, &TCustomersListViewWnd::Confirm);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

void TCustomersListViewWnd::SetView(int view)
{
    if (view == 1) {
        RBBasic->setChecked(true);
    } else if (view == 2) {
        RBExtended->setChecked(true);
    }
}

int TCustomersListViewWnd::GetView() const
{
    if (RBBasic->isChecked()) {
        return 1;
    }
    return RBExtended->isChecked() ? 2 : 0;
}

// The dialog's right edge is put at the button's right edge, tops level. The size is adjusted
// first because width() enters the sum: a button ending at x 900 and a dialog 300 wide give x 600.
bool TCustomersListViewWnd::ChooseAt(const QWidget& button)
{
    const QPoint corner = button.mapToGlobal(QPoint(button.width(), 0));
    adjustSize();
    move(corner.x() - width(), corner.y());
    return exec() == QDialog::Accepted;
}

// The setting is read at every show, so a choice cancelled last time does not linger in the radio
// buttons.
void TCustomersListViewWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    SetView(Companysettings::Settings().CustomersListView);
}

void TCustomersListViewWnd::Confirm()
{
    Companysettings::TMySettings& settings = Companysettings::Settings();
    // An unchanged view counts as a cancel, which spares the caller a reload.
    if (GetView() == settings.CustomersListView) {
        reject();
        return;
    }
    // The setting is changed before the save, as SaveCustomSettings gets no view of its own to
    // store. A failed save still ends in accept(), so the list is reloaded in the new view.
    settings.CustomersListView = GetView();
    std::string error;
    if (SaveCustomSettings && !SaveCustomSettings(error)) {
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr("ERRORS", "ErrorSaveCustomSettings", error));
    }
    accept();
}

} // namespace Clientdictionaries
