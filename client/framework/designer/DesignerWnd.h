#pragma once

#include "client/commons/designer/DesignerGrid.h"
#include "client/framework/forms/BaseForm.h"
#include "shared/printouts/templates/TemplateTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class TDesignerWnd;
}

namespace Docoutput {
class TDocumentTemplate;
}

// The layout designer (DesignerWnd.ui): the blocks of one layout template drawn on a page, moved
// by dragging, widened and narrowed, aligned and set up, with the template's colours, font,
// margins and spacing and an example printout. It edits the working copy it is given and stores
// nothing: Save closes with OK, any other way with Cancel. Made once and kept. GUI thread only.
namespace Velmocommons {

class TColorsWnd;
class TDocItemFrm;
class TMarginsWnd;

class TDesignerWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TDesignerWnd(QWidget* parent = nullptr);
    ~TDesignerWnd() override;

    // One frame per block, laid out.
    virtual void LoadData();
    virtual TDocItemFrm* FindFrame(Docoutput::TDocItemType type) const;
    virtual void InvoiceMatrixToBoxes();
    // Shown modally over parent; true when saved.
    bool Edit(QWidget* parent);

    Docoutput::TDocumentTemplate* DocumentTemplate = nullptr;
    std::function<void(TDesignerWnd& sender)> OnDesignerExample;
    QString DefaultForeText;
    QString DefaultAfterText;
    QString AdditionalCaption;
    // When set, the image dialogs ask it for a picture's file instead of the file dialog.
    std::function<QString(QWidget& parent, const QString& start)> ChooseImageFile;
    // The table's caption key for the template's kind ("Products", "ReminderRecords", ...).
    const char* TableCaptionKey = "Products";

    QWidget& Page() const;
    const std::vector<TDocItemFrm*>& Frames() const { return FItems; }
    TMarginsWnd& MarginsWnd();
    TColorsWnd& ColorsWnd();

protected:
    void showEvent(QShowEvent* event) override;
    void OnShellLoaded() override;

private:
    void DocItemDropped(TDocItemFrm& frame, int x, int y);
    void DocItemSizeChangeRequest(TDocItemFrm& frame, Clientcommons::TDocItemSizeChange change);
    // Lays the blocks out again and says why a refused block went back.
    void ShowGridChange(Clientcommons::TGridChange change);
    void ItemSettings(TDocItemFrm& frame);
    void BDefaultClick();
    void BColorsClick();
    void BMarginsClick();
    void BExampleClick();

    std::unique_ptr<Ui::TDesignerWnd> FUi;
    std::vector<TDocItemFrm*> FItems;
    TMarginsWnd* FMarginsWnd = nullptr;
    TColorsWnd* FColorsWnd = nullptr;
};

} // namespace Velmocommons
