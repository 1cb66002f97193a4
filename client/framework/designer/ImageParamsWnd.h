#pragma once

#include "client/framework/forms/BaseForm.h"

#include <QImage>

#include <functional>
#include <memory>

namespace Ui {
class TImageParamsWnd;
}

namespace Docoutput {
class TDocumentTemplateItem;
}

// The picture of a layout block (logo, stamp, footer graphic, facsimile) with its printed size in
// millimetres (1:1 at 300 or 600 dpi, proportions kept), its scaling and, when shown, whether it
// is printed (ImageParamsWnd.ui). A file over 1 MiB is refused before it is read. OK stays open
// while a size is below 1. GUI thread only.
namespace Velmocommons {

class TImageParamsWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TImageParamsWnd(QWidget* parent = nullptr);
    ~TImageParamsWnd() override;

    virtual bool GetPrint() const;
    virtual void SetPrint(bool print);
    virtual void LoadData(const Docoutput::TDocumentTemplateItem& item);
    virtual void SaveData(Docoutput::TDocumentTemplateItem& item) const;

    bool ShowPrintOption = false;
    // Asks for the picture's file; the test's seam around the file dialog. Empty: none chosen.
    std::function<QString(QWidget& parent, const QString& start)> ChooseFile;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // The picture of the path set up: drawn, its 1:1 size at 300 dpi proposed, or reported.
    void SetUpImage(const QString& path);
    void DrawPreview();
    void UpdateScaleControls();
    void SizeChanged(bool widthChanged);
    void SetOneToOne(int dpi);
    void BrowseClick();
    void DeleteClick();

    std::unique_ptr<Ui::TImageParamsWnd> FUi;
    QImage FImage;
    bool FChanging = false;
    bool FDeleted = false;
};

// The picture of a block that carries one beside its text (footer graphic, facsimile), without the
// print option, titled by the key of section "ImageParamsWnd"; stored into item on OK.
void EditBlockPicture(QWidget& parent, Docoutput::TDocumentTemplateItem& item, const char* titleKey,
                      const std::function<QString(QWidget& parent, const QString& start)>& chooseFile);

} // namespace Velmocommons
