#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"

#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class TIssSignWnd;
}

// Whether a layout prints the issuer's signature field and its facsimile, and the facsimile's
// picture (IssSignWnd.ui). The picture is edited on a scratch copy of the block, stored only by
// SaveData. Made for one use. GUI thread only.
namespace Velmocommons {

class TIssSignWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TIssSignWnd(QWidget* parent = nullptr);
    ~TIssSignWnd() override;

    virtual void LoadData(const Docoutput::TDocumentTemplateItem& item);
    virtual void SaveData(Docoutput::TDocumentTemplateItem& item) const;

    // Handed to the picture dialog; tests choose the file through it.
    std::function<QString(QWidget& parent, const QString& start)> ChooseImageFile;

private:
    void UpdateControls();
    void BFacsimileClick();

    std::unique_ptr<Ui::TIssSignWnd> FUi;
    Docoutput::TDocumentTemplateItem FItem;
};

} // namespace Velmocommons
