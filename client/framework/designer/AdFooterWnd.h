#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"

#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class TAdFooterWnd;
}

// A layout's page footer (AdFooterWnd.ui): printed or not, its text (stored without the white
// space around it) or its picture, and the settings' default footer one button away. The picture
// is edited on a scratch copy of the block, stored only by SaveData. Made for one use. GUI thread
// only.
namespace Velmocommons {

class TAdFooterWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TAdFooterWnd(QWidget* parent = nullptr);
    ~TAdFooterWnd() override;

    virtual void LoadData(const Docoutput::TDocumentTemplateItem& item);
    virtual void SaveData(Docoutput::TDocumentTemplateItem& item) const;

    // Handed to the picture dialog; tests choose the file through it.
    std::function<QString(QWidget& parent, const QString& start)> ChooseImageFile;

private:
    void UpdateControls();
    void BDefaultClick();
    void BGraphicsClick();

    std::unique_ptr<Ui::TAdFooterWnd> FUi;
    Docoutput::TDocumentTemplateItem FItem;
};

} // namespace Velmocommons
