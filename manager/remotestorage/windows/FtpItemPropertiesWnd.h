#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/core/RemoteItems.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Remotefilestorage {

// The physical properties of one listed entry as the server reported them; nothing is fetched.
// GUI thread only.
class TFtpItemPropertiesWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TFtpItemPropertiesWnd(const TRemoteItem& item, QWidget* parent = nullptr);

    // Read-only, so that the name can be selected and copied.
    QLineEdit* EFileName;
    QLabel* LItemTypeValue;
    QLabel* LSizeValue;
    QLabel* LModifiedDateValue;
    QLabel* LPermissionDisplayValue;
    QPushButton* BClose;
};

} // namespace Remotefilestorage
