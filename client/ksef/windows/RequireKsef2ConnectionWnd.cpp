/*
 * Builds a message window with two radio buttons and returns which of them the user confirmed. Ask
 * sets the buttons up afresh for what is possible now, shows the window and leaves the reading of
 * the result to GetChoice.
 */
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
    // The choices go under the message, in a row of their own, so that their texts keep their room
    // beside no button; the buttons follow the base row's stretch.
    auto* choices = new QVBoxLayout;
    choices->setContentsMargins(0, 0, 0, 0);
    choices->addWidget(RBNewAuth);
    choices->addWidget(RBRestoreAuth);
    // The cast is unchecked and relies on the base class giving MessagePanel a QVBoxLayout. The
    // choices go right after the label: with the label at index 0 they are inserted at 1.
    auto& message = static_cast<QVBoxLayout&>(*MessagePanel->layout());
    // Inserting the layout also moves both radio buttons to MessagePanel. They still share one
    // parent, which is what makes Qt uncheck one when the other is checked.
    message.insertLayout(message.indexOf(MessageLabel) + 1, choices);
    ButtonsLayout()->addWidget(BOK);
    ButtonsLayout()->addWidget(BCancel);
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
    // Nothing is checked anew here, so the mark of the last showing stays; GetChoice copes with it
    // by ignoring disabled buttons.
    case Ksefrules::TConnectionPreselection::None:
        break;
    }
    BOK->setFocus();
    return Display(parent) == Accepted ? GetChoice() : NoChoice;
}

// A checked button counts only while it is enabled. With canCreate and canRestore both false, even
// "Dalej >>" gives NoChoice, the same result as cancelling.
TRequireKsef2ConnectionWnd::TChoice TRequireKsef2ConnectionWnd::GetChoice() const
{
    return RBNewAuth->isChecked() && RBNewAuth->isEnabled()           ? NewAuth
           : RBRestoreAuth->isChecked() && RBRestoreAuth->isEnabled() ? RestoreAuth
                                                                       : NoChoice;
}

} // namespace Ksefwindows
