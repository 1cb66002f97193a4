#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/mailbox/EmailItems.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Remotefilestorage {

// The physical properties of one message on the server; "Pokaż nagłówki..." asks its caller for
// the raw headers. GUI thread only.
class TEmailItemPropertiesWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TEmailItemPropertiesWnd(const TEmailFile& item, std::function<void(QWidget* over)> showHeaders,
                            QWidget* parent = nullptr);

    QLineEdit* ESubject;
    QLabel* LFromValue;
    QLabel* LRecipientsValue;
    QLabel* LSizeValue;
    QLabel* LDateTimeValue;
    QPushButton* BShowHeaders;
    QPushButton* BClose;
};

// The raw header lines of one message, read-only. GUI thread only.
class TEmailItemHeadersWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TEmailItemHeadersWnd(const std::vector<std::string>& lines, QWidget* parent = nullptr);

    QPlainTextEdit* MHeaders;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Remotefilestorage
