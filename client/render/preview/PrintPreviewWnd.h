#pragma once

#include "client/render/engine/output/DocRenderer.h"
#include "client/render/preview/PreviewRules.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

// The print preview: one page at a time of a document the printing gate has paginated, with zoom,
// fit, page navigation, the printer setup and Print and Close. Print ends the window with result 1,
// Close, Esc and closing with 2. The page is drawn by the renderer on a picture: in precise mode at
// the render record's resolution (the printer's, at most 600 dpi) and scaled down, in fast mode
// directly at the screen's resolution times the scale. Its rules: TPreviewRules. Texts from
// section [PrintPreviewWnd]. GUI thread only.
namespace Docoutput {

class TPrintPreviewWnd : public QDialog
{
    Q_OBJECT

public:
    enum { ResultPrint = 1, ResultClose = 2 };

    explicit TPrintPreviewWnd(QWidget* parent = nullptr);

    // Set by the gate before each showing.
    void SetRendObj(int object) { FRendObj = object; }
    int RendObj() const { return FRendObj; }
    void SetRenderParams(Renderengine::DOCRENDER* record) { FRenderParams = record; }
    const Renderengine::DOCRENDER* RenderParams() const { return FRenderParams; }
    void SetPrecisePreview(bool precise) { FPrecisePreview = precise; }
    bool PrecisePreview() const { return FPrecisePreview; }
    // The page in screen pixels at 100 %.
    virtual void SetPage(int width, int height);
    int PageWidth() const { return FPageWidth; }
    int PageHeight() const { return FPageHeight; }
    void SetTitle(const QString& title);
    const QString& Title() const { return FTitle; }
    // The markup of the shown document, rewritten by OnPageSizeChange after a paper change.
    void SetScript(std::vector<std::string>* script) { FScript = script; }

    // Off unless the owner switches them on.
    void SetAllowPrintRange(bool allow) { FAllowPrintRange = allow; }
    void SetAllowPaperSizeChange(bool allow) { FAllowPaperSizeChange = allow; }
    std::function<void(TPrintPreviewWnd&, std::vector<std::string>&)> OnPageSizeChange;
    // The range chosen with Range (from 1), 0 and 0 for none.
    int PageFrom() const { return FPageFrom; }
    int PageTo() const { return FPageTo; }

    const TPreviewRules& Rules() const { return FRules; }
    // The drawn page as it is shown.
    const QImage& PageImage() const { return FPageImage; }

    int exec() override;
    void reject() override;

protected:
    void SetPrintCaption(const QString& caption);

private:
    void Prepare();
    void RefreshView();
    void UpdateInterface();
    void ApplyScaleText(const QString& text);
    void ChangePrinter();
    void ChooseRange();
    int PreviewDpi() const;
    template <typename Step> void Navigate(Step step);
    void PageKey(bool forward);

    TPreviewRules FRules;
    bool FFirstShow = true;
    QString FTitle;
    int FRendObj = 0;
    int FPageWidth = 0;
    int FPageHeight = 0;
    bool FScaleSelected = false;
    Renderengine::DOCRENDER* FRenderParams = nullptr;
    bool FAllowPaperSizeChange = false;
    std::vector<std::string>* FScript = nullptr;
    bool FPrecisePreview = true;
    bool FAllowPrintRange = false;
    int FPageFrom = 0;
    int FPageTo = 0;
    QImage FPageImage;
    QByteArray FChangedMarkup;

    QPushButton* FPrint = nullptr;
    QPushButton* FPrinter = nullptr;
    QPushButton* FRange = nullptr;
    QToolButton* FFirst = nullptr;
    QToolButton* FPrevious = nullptr;
    QLabel* FPageNumber = nullptr;
    QToolButton* FNext = nullptr;
    QToolButton* FLast = nullptr;
    QComboBox* FScale = nullptr;
    QToolButton* FZoomOut = nullptr;
    QToolButton* FZoomIn = nullptr;
    QToolButton* FFit = nullptr;
    QPushButton* FClose = nullptr;
    QScrollArea* FScrollBox = nullptr;
    QLabel* FImage = nullptr;
};

// The same window for the PDF export of lists: a page size of its own in millimetres, which the
// gate's SetPage leaves alone, and Save in place of Print. Section [PDFPREVIEWWND].
class TPdfPreviewWnd final : public TPrintPreviewWnd
{
    Q_OBJECT

public:
    explicit TPdfPreviewWnd(QWidget* parent = nullptr);

    void SetPage(int width, int height) override;
    // Screen pixels per inch x mm / 25.4, truncated, for each side.
    void SetPageSizeMm(double widthMm, double heightMm);

private:
    int FOwnWidth = 0;
    int FOwnHeight = 0;
};

// The program's windows, made on first use.
TPrintPreviewWnd& PrintPreviewWnd();
TPdfPreviewWnd& PdfPreviewWnd();

} // namespace Docoutput
