#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Ui {
class TKsefXmlPreviewWnd;
}

// An XML document as its text (KsefXmlPreviewWnd.ui), exactly as given: read-only, fixed pitch,
// lines unwrapped. Made once and kept. GUI thread only.
namespace Ksefwindows {

class TKsefXmlPreviewWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsefXmlPreviewWnd(QWidget* parent = nullptr);
    ~TKsefXmlPreviewWnd() override;

    // Shown modally over parent.
    void Show(QWidget* parent, const std::string& xml);

private:
    std::unique_ptr<Ui::TKsefXmlPreviewWnd> FUi;
};

} // namespace Ksefwindows
