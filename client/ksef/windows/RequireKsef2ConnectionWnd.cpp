#include "client/ksef/windows/RequireKsef2ConnectionWnd.h"

#include "client/framework/forms/Named.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/ksef/rules/KsefEntryRules.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Ksefwindows {

namespace {

constexpr const char* ConnectionSection = "RequireKsef2ConnectionWnd";

template <typename TButton> TButton* ChoiceButton(QWidget* parent, const char* name, const char* polish)
{
    return Velmocommons::Naming::Named(new TButton(QString::fromUtf8(polish), parent), name);
}

} // namespace

TRequireKsef2ConnectionWnd::TRequireKsef2ConnectionWnd(QWidget* parent)
    : TCustomMessageWndBase(ConnectionSection, parent)
    , RBNewAuth(ChoiceButton<QRadioButton>(ButtonsPanel, "RBNewAuth", "Utwórz nowe uwierzytelnienie"))
    , RBRestoreAuth(ChoiceButton<QRadioButton>(ButtonsPanel, "RBRestoreAuth", "Przywróć zapisane uwierzytelnienie"))
    , BOK(ChoiceButton<QPushButton>(ButtonsPanel, "BOK", "Dalej >>"))
    , BCancel(ChoiceButton<QPushButton>(ButtonsPanel, "BCancel", "Anuluj"))
{
    setObjectName(QString::fromLatin1(ConnectionSection));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetIconResID(IconWarning);
    auto* choices = new QVBoxLayout;
    choices->addWidget(RBNewAuth);
    choices->addWidget(RBRestoreAuth);
    // The base's row starts with a stretch: the choices go before it, the buttons after.
    ButtonsLayout()->insertLayout(0, choices);
    ButtonsLayout()->addWidget(BOK, 0, Qt::AlignBottom);
    ButtonsLayout()->addWidget(BCancel, 0, Qt::AlignBottom);
    BOK->setDefault(true);
    BCancel->setAutoDefault(false);
    RBNewAuth->setChecked(true);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TRequireKsef2ConnectionWnd::TChoice TRequireKsef2ConnectionWnd::Ask(QWidget* parent, bool canCreate, bool canRestore)
{
    SetMessage(Velmocommons::ToQString(Velmocommons::GTL_LngStr(ConnectionSection, "Message")));
    RBNewAuth->setEnabled(canCreate);
    RBRestoreAuth->setEnabled(canRestore);
    switch (Ksefrules::ConnectionPreselection(canCreate, canRestore)) {
    case Ksefrules::TConnectionPreselection::NewAuth:
        RBNewAuth->setChecked(true);
        break;
    case Ksefrules::TConnectionPreselection::RestoreAuth:
        RBRestoreAuth->setChecked(true);
        break;
    case Ksefrules::TConnectionPreselection::None:
        break;
    }
    BOK->setFocus();
    return Display(parent) == Accepted ? GetChoice() : NoChoice;
}

TRequireKsef2ConnectionWnd::TChoice TRequireKsef2ConnectionWnd::GetChoice() const
{
    return RBNewAuth->isChecked() && RBNewAuth->isEnabled()           ? NewAuth
           : RBRestoreAuth->isChecked() && RBRestoreAuth->isEnabled() ? RestoreAuth
                                                                       : NoChoice;
}

} // namespace Ksefwindows
