/*
 * Wraps a two-entry combo box and translates between its index and the privileges value, so that
 * the host never deals with indexes.
 */
#include "client/dictionaries/users/UserPrivilegesFrame.h"

#include "client/dictionaries/users/UserRules.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Clientdictionaries {

TUserPrivilegesFrame::TUserPrivilegesFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserPrivilegesFrame"));
    CBUserPrivileges = new QComboBox(this);
    CBUserPrivileges->setObjectName(QStringLiteral("CBUserPrivileges"));
    CBUserPrivileges->addItems({QStringLiteral("Administrator (pełny dostęp)"),
                                QStringLiteral("Standardowy (ograniczony dostęp)")});
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so SetPrivileges
    // can't trigger the event.
    connect(CBUserPrivileges, &QComboBox::activated, this, [this] {
        if (OnPrivilegesChange) {
            OnPrivilegesChange(*this);
        }
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBUserPrivileges);
    // Focus given to the frame goes to the combo, so the host can treat the frame as a single
    // input field.
    setFocusProxy(CBUserPrivileges);
}

std::uint32_t TUserPrivilegesFrame::GetPrivileges() const
{
    // The order of the entries added in the constructor decides the meaning of the index;
    // SetPrivileges relies on the same order.
    return CBUserPrivileges->currentIndex() == 0 ? AdministratorPrivileges : StandardPrivileges;
}

void TUserPrivilegesFrame::SetPrivileges(std::uint32_t privileges)
{
    CBUserPrivileges->setCurrentIndex(privileges == AdministratorPrivileges ? 0 : 1);
}

} // namespace Clientdictionaries
