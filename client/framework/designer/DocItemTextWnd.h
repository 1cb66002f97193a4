#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TDocItemTextWnd;
}

namespace Docoutput {
class TDocumentTemplateItem;
}

// The leading or summary text of a layout (DocItemTextWnd.ui), with the kind's default text one
// button away; stored without the white space around it. GUI thread only.
namespace Velmocommons {

class TDocItemTextWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TDocItemTextWnd(QWidget* parent = nullptr);
    ~TDocItemTextWnd() override;

    virtual void LoadData(const Docoutput::TDocumentTemplateItem& item);
    virtual void SaveData(Docoutput::TDocumentTemplateItem& item) const;

    QString DefaultText;

private:
    std::unique_ptr<Ui::TDocItemTextWnd> FUi;
};

} // namespace Velmocommons
