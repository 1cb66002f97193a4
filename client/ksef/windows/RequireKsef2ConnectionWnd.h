#pragma once

#include "client/framework/forms/CustomMessageWndBase.h"

class QPushButton;
class QRadioButton;

// The prompt before an online KSeF operation without an authorisation: make a new one or restore
// the stored one. Each showing enables what can be done and preselects a new authorisation
// whenever one can be made. Section [REQUIREKSEF2CONNECTIONWND]. Made once and kept. GUI thread only.
namespace Ksefwindows {

class TRequireKsef2ConnectionWnd : public Velmocommons::TCustomMessageWndBase
{
    Q_OBJECT

public:
    enum TChoice { NewAuth = 0, RestoreAuth = 1, NoChoice = 2 };

    explicit TRequireKsef2ConnectionWnd(QWidget* parent = nullptr);

    // Shown over parent; NoChoice when cancelled.
    TChoice Ask(QWidget* parent, bool canCreate, bool canRestore);
    TChoice GetChoice() const;

    QRadioButton* RBNewAuth;
    QRadioButton* RBRestoreAuth;
    QPushButton* BOK;
    QPushButton* BCancel;
};

} // namespace Ksefwindows
