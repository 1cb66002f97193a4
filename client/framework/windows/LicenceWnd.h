#pragma once

#include "client/framework/forms/BaseForm.h"

class QPlainTextEdit;
class QPushButton;

// The licence agreement in a read-only text box; the window never gets smaller than it opened.
// Section [LICENCEWND]. GUI thread only.
namespace Velmocommons {

class TLicenceWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TLicenceWnd(QWidget* parent = nullptr);

    QWidget* Panel1;
    QPushButton* BClose;
    QPlainTextEdit* Memo;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Velmocommons
