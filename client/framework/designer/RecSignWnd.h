#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TRecSignWnd;
}

namespace Docoutput {
class TDocumentTemplateItem;
}

// Whether a layout prints the recipient's signature field (RecSignWnd.ui). Made for one use.
// GUI thread only.
namespace Velmocommons {

class TRecSignWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TRecSignWnd(QWidget* parent = nullptr);
    ~TRecSignWnd() override;

    virtual void LoadData(const Docoutput::TDocumentTemplateItem& item);
    virtual void SaveData(Docoutput::TDocumentTemplateItem& item) const;

private:
    std::unique_ptr<Ui::TRecSignWnd> FUi;
};

} // namespace Velmocommons
