#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

class QTemporaryFile;

namespace Ui {
class TKsefXmlConfirmWnd;
}

// An FA(3) document's XML shown before it is saved (KsefXmlConfirmWnd.ui): "Zapisz" goes on to the
// save dialog, "Anuluj" stops. The text reaches the view through a temporary file that lives while
// the window shows. For the stored document of a sent or offline invoice it warns once per showing
// that the view holds the bytes of the first KSeF operation. Made once and kept. GUI thread only.
namespace Ksefwindows {

class TKsefXmlConfirmWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsefXmlConfirmWnd(QWidget* parent = nullptr);
    ~TKsefXmlConfirmWnd() override;

    // Shows the document modally over parent; true for "Zapisz".
    bool Confirm(QWidget* parent, const std::string& xml, bool sealed);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowXml(const std::string& xml);

    std::unique_ptr<Ui::TKsefXmlConfirmWnd> FUi;
    std::unique_ptr<QTemporaryFile> FTempFile;
    bool FSealed = false;
    bool FSealedWarned = false;
};

} // namespace Ksefwindows
