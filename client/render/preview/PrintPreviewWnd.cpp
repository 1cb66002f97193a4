/*
 * Shows one page at a time of a paginated document and lets the user turn, zoom, fit, change the
 * paper and choose a range. The controls alter FRules, then RefreshView draws the current page
 * into a picture and UpdateInterface sets the controls from the rules' states. exec starts with
 * Prepare, which resets the rules and draws at once, so the render object, its parameters and the
 * page size must be set before it. ChangePrinter goes deeper: it can reload the markup, paginates
 * again and resets the rules.
 */
#include "client/render/preview/PrintPreviewWnd.h"

#include "client/render/preview/PrintRangeWnd.h"
#include "client/render/preview/ShellText.h"
#include "client/render/sheets/CurrentPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace Docoutput {

namespace {

constexpr const char* PreviewSection = "PrintPreviewWnd";

// Replaces the "%s" markers of a shell text in order.
QString Fill(QString text, std::initializer_list<QString> args)
{
    // A shell text with fewer markers than arguments drops the rest. "Strona %s z %s" with 2 and 7
    // gives "Strona 2 z 7".
    for (const QString& arg : args) {
        const qsizetype at = text.indexOf(QStringLiteral("%s"));
        if (at < 0) {
            break;
        }
        text.replace(at, 2, arg);
    }
    return text;
}

// Qt stacks override cursors, so each set needs exactly one restore; the destructor gives it on
// every way out, exceptions included. A copy would restore twice, hence no copying.
class TWaitCursor
{
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QToolButton* NavigationButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setAutoRaise(true);
    return button;
}

QToolButton* ZoomButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TPrintPreviewWnd::TPrintPreviewWnd(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PrintPreviewWnd"));
    // The button captions are looked up once, here, while the window title and the page number
    // text are looked up whenever they are set.
    FPrint = new QPushButton(ShellText(PreviewSection, "BPrint", QStringLiteral("Drukuj")), this);
    FPrint->setObjectName(QStringLiteral("BPrint"));
    FPrinter = new QPushButton(ShellText(PreviewSection, "BPrinter", QStringLiteral("Drukarka...")), this);
    FPrinter->setObjectName(QStringLiteral("BPrinter"));
    FRange = new QPushButton(ShellText(PreviewSection, "BRange", QStringLiteral("Zakres...")), this);
    FRange->setObjectName(QStringLiteral("BRange"));
    FFirst = NavigationButton(this, "BFirst", QStyle::SP_MediaSkipBackward);
    FPrevious = NavigationButton(this, "BPrevious", QStyle::SP_MediaSeekBackward);
    FPageNumber = new QLabel(this);
    FPageNumber->setObjectName(QStringLiteral("LPageNumber"));
    FPageNumber->setAlignment(Qt::AlignCenter);
    FPageNumber->setMinimumWidth(110);
    QFont bold = FPageNumber->font();
    bold.setBold(true);
    FPageNumber->setFont(bold);
    FNext = NavigationButton(this, "BNext", QStyle::SP_MediaSeekForward);
    FLast = NavigationButton(this, "BLast", QStyle::SP_MediaSkipForward);
    FScale = new QComboBox(this);
    FScale->setObjectName(QStringLiteral("CBScale"));
    FScale->setEditable(true);
    // A typed percentage is applied but not added to the list, which keeps the rows Prepare fills
    // in.
    FScale->setInsertPolicy(QComboBox::NoInsert);
    FScale->setMaxVisibleItems(16);
    FScale->setMinimumContentsLength(5);
    FZoomOut = ZoomButton(this, "SBZoomOut", QStringLiteral("−"));
    FZoomIn = ZoomButton(this, "SBZoomIn", QStringLiteral("+"));
    FFit = ZoomButton(this, "SBFit", QStringLiteral("↔"));
    FClose = new QPushButton(ShellText(PreviewSection, "BClose", QStringLiteral("Zamknij")), this);
    FClose->setObjectName(QStringLiteral("BClose"));
    for (QPushButton* button : {FPrint, FPrinter, FRange, FClose}) {
        button->setAutoDefault(false); // Enter belongs to the scale box
    }

    auto* top = new QHBoxLayout;
    top->addWidget(FPrint);
    top->addWidget(FPrinter);
    top->addWidget(FRange);
    top->addSpacing(12);
    for (QWidget* widget : std::initializer_list<QWidget*>{FFirst, FPrevious, FPageNumber, FNext, FLast}) {
        top->addWidget(widget);
    }
    top->addSpacing(12);
    for (QWidget* widget : std::initializer_list<QWidget*>{FScale, FZoomOut, FZoomIn, FFit}) {
        top->addWidget(widget);
    }
    top->addStretch();
    top->addWidget(FClose);

    FImage = new QLabel;
    FImage->setObjectName(QStringLiteral("Image"));
    FScrollBox = new QScrollArea(this);
    FScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    FScrollBox->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the label, which was made without a parent. It does not
    // resize the label by itself, so RefreshView sets the size and the scroll ranges follow from
    // it.
    FScrollBox->setWidget(FImage);
    FScrollBox->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FScrollBox, 1);
    resize(828, 400);
    setMinimumSize(size());

    // Nothing is printed here: the window only ends with this result, and the caller of exec acts
    // on it.
    connect(FPrint, &QPushButton::clicked, this, [this] { done(ResultPrint); });
    connect(FClose, &QPushButton::clicked, this, &TPrintPreviewWnd::reject);
    connect(FPrinter, &QPushButton::clicked, this, &TPrintPreviewWnd::ChangePrinter);
    connect(FRange, &QPushButton::clicked, this, &TPrintPreviewWnd::ChooseRange);
    connect(FFirst, &QToolButton::clicked, this, [this] { Navigate(&TPreviewRules::First); });
    connect(FPrevious, &QToolButton::clicked, this, [this] { Navigate(&TPreviewRules::Previous); });
    connect(FNext, &QToolButton::clicked, this, [this] { Navigate(&TPreviewRules::Next); });
    connect(FLast, &QToolButton::clicked, this, [this] { Navigate(&TPreviewRules::Last); });
    connect(FZoomIn, &QToolButton::clicked, this, [this] {
        FRules.ZoomIn();
        RefreshView();
    });
    connect(FZoomOut, &QToolButton::clicked, this, [this] {
        FRules.ZoomOut();
        RefreshView();
    });
    connect(FFit, &QToolButton::clicked, this, [this] {
        // The viewport is the area without the scroll bars visible at this moment. The page size
        // passed is the one at 100 %, not the drawn one, so the result does not depend on the
        // current scale.
        const QSize area = FScrollBox->viewport()->size();
        if (FRules.Fit(FPageWidth, FPageHeight, area.width(), area.height())) {
            RefreshView();
        }
    });
    connect(FScale, &QComboBox::activated, this, [this](int index) {
        // While the flag is set, UpdateInterface leaves the box alone; otherwise it would deselect
        // the row just picked. It is cleared again so that later refreshes write the scale text.
        FScaleSelected = true;
        ApplyScaleText(FScale->itemText(index));
        FScaleSelected = false;
    });
    connect(FScale->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ApplyScaleText(FScale->currentText()); });
    // The window's own: the scale box, which has the focus, would change the scale with them.
    connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this,
            [this] { PageKey(true); });
    connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this,
            [this] { PageKey(false); });
}

// The scroll bar decides between scrolling and turning. With a maximum of 600 and a page step of
// 400, Page Down moves from 0 to 400, then to 600, as setValue clamps, and the third press turns
// the page. A page that fits has equal minimum and maximum, so it is at its end both ways and
// turns at once.
void TPrintPreviewWnd::PageKey(bool forward)
{
    QScrollBar& bar = *FScrollBox->verticalScrollBar();
    const bool atEnd = forward ? bar.value() >= bar.maximum() : bar.value() <= bar.minimum();
    switch (FRules.PageKeyStep(forward, atEnd)) {
    case TPageKeyStep::Scroll:
        bar.setValue(bar.value() + (forward ? bar.pageStep() : -bar.pageStep()));
        break;
    case TPageKeyStep::TurnPage:
        Navigate(forward ? &TPreviewRules::Next : &TPreviewRules::Previous);
        // RefreshView has just scrolled to the top, so the jump to the bottom must come after
        // Navigate.
        if (!forward) {
            bar.setValue(bar.maximum());
        }
        break;
    case TPageKeyStep::None:
        break;
    }
}

// Step is a pointer to a TPreviewRules method that tells whether the page changed; without a
// change the page is not drawn again.
template <typename Step> void TPrintPreviewWnd::Navigate(Step step)
{
    if ((FRules.*step)()) {
        RefreshView();
    }
}

// Only stores the size; the next RefreshView uses it. It is virtual, so the PDF window can keep
// its own size when ChangePrinter calls this.
void TPrintPreviewWnd::SetPage(int width, int height)
{
    FPageWidth = width;
    FPageHeight = height;
}

void TPrintPreviewWnd::SetTitle(const QString& title)
{
    FTitle = title;
    setWindowTitle(
        Fill(ShellText(PreviewSection, "Caption", QStringLiteral("Podgląd wydruku [%s]")), {title}));
}

void TPrintPreviewWnd::SetPrintCaption(const QString& caption)
{
    FPrint->setText(caption);
}

int TPrintPreviewWnd::exec()
{
    // The window is reused, so each call resets it, and the first page is drawn before the window
    // appears.
    Prepare();
    if (FFirstShow) {
        // Asked before the window is shown, so that it opens maximized rather than at its minimum;
        // and as large in its normal state, where no window manager maximizes it.
        FFirstShow = false;
        if (const QScreen* where = screen()) {
            // expandedTo takes the larger value for each side: 800 x 600 available with a minimum
            // of 828 x 400 gives 828 x 600.
            resize(where->availableGeometry().size().expandedTo(minimumSize()));
        }
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    return QDialog::exec();
}

// QDialog calls this virtual method for Esc and for closing too, so this one override gives them
// all ResultClose instead of QDialog's own 0.
void TPrintPreviewWnd::reject()
{
    done(ResultClose);
}

// Every showing starts on page 1 at 100 % with no range.
void TPrintPreviewWnd::Prepare()
{
    FScale->clear();
    // Qt makes the first row added to an empty box current, so the box would read "25%" until
    // RefreshView writes the rules' text. Other percentages can still be typed.
    for (const char* scale : {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "300%", "400%", "500%"}) {
        FScale->addItem(QString::fromLatin1(scale));
    }
    FPageFrom = FPageTo = 0;
    // The rules need the page count before RefreshView reads the current page and the button
    // states from them.
    FRules.Reset(int(Renderengine::DocRend_GetPageCount(FRendObj)));
    RefreshView();
}

int TPrintPreviewWnd::PreviewDpi() const
{
    // At least 1, so that resolutions and page sizes computed from it do not become 0 through a
    // missing screen value.
    return std::max(1, logicalDpiX());
}

// Draws the current page anew and shows it from its top left corner. The picture is made at the
// printer's size or directly at the shown size, rendered through a copy of the parameters, brought
// to the shown size if it differs, and handed to the label.
void TPrintPreviewWnd::RefreshView()
{
    TWaitCursor wait;
    // At least one pixel, since a picture of zero width or height would be null and could not be
    // drawn on.
    const int width = std::max(1, FRules.PreviewWidth(FPageWidth));
    const int height = std::max(1, FRules.PreviewHeight(FPageHeight));
    Renderengine::DOCRENDER record;
    if (FRenderParams != nullptr) {
        // Only this copy is changed below; the owner's record keeps its page range and resolution,
        // which ChangePrinter still reads.
        record = *FRenderParams;
    }
    record.hDevice = nullptr;
    // The rules count pages from 0, the renderer from 1: current page 2 is rendered as the range 3
    // to 3.
    record.uFirstPage = record.uLastPage = unsigned(FRules.CurrentPage() + 1);
    record.bCountPages = false;
    record.lpPageBreakProc = nullptr;
    record.bSavePagesToFiles = false;
    QImage page;
    // Precise mode needs a physical size; with either side 0 the fast way is taken. A sheet 210 mm
    // wide at 600 dpi is drawn 4960 pixels wide and, at 100 % on a 96 dpi screen, reduced to 793.
    if (FPrecisePreview && record.uPhysicalWidth > 0 && record.uPhysicalHeight > 0) {
        page = QImage(int(record.uPhysicalWidth), int(record.uPhysicalHeight), QImage::Format_RGB32);
    } else {
        // Fast: drawn at the screen's resolution times the scale, straight at the shown size.
        record.uResolution =
            unsigned(std::max(1L, std::lround(PreviewDpi() * (FRules.CanScale() ? FRules.Scale() : 1.0))));
        // Resolution and picture grow by the same scale: at 96 dpi and 125 % the resolution is 120
        // and a page 793 pixels wide gets a picture of 991.
        page = QImage(width, height, QImage::Format_RGB32);
    }
    // The picture is null when its memory could not be allocated; then nothing is rendered and the
    // label gets an empty pixmap.
    if (!page.isNull()) {
        // A new QImage holds undefined pixels, so the paper must be painted first.
        page.fill(Qt::white);
        record.hCanvas = &page;
        Renderengine::DocRend_RenderRange(FRendObj, record);
        if (page.size() != QSize(width, height)) {
            // The exact shown size matters more than the ratio, as both sides were rounded down
            // separately.
            page = page.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    FPageImage = page;
    FImage->setPixmap(QPixmap::fromImage(FPageImage));
    FImage->resize(width, height);
    FScrollBox->horizontalScrollBar()->setValue(0);
    FScrollBox->verticalScrollBar()->setValue(0);
    UpdateInterface();
}

void TPrintPreviewWnd::UpdateInterface()
{
    const TPreviewStates states = FRules.States();
    FPageNumber->setText(
        Fill(ShellText(PreviewSection, "Page", QStringLiteral("Strona %s z %s")),
             {QString::number(FRules.CurrentPage() + 1), QString::number(FRules.PageCount())}));
    // This depends on the owner's permission alone, not on the rules.
    FRange->setEnabled(FAllowPrintRange);
    FFirst->setEnabled(states.First);
    FPrevious->setEnabled(states.Previous);
    FNext->setEnabled(states.Next);
    FLast->setEnabled(states.Last);
    FZoomIn->setEnabled(states.ZoomIn);
    FZoomOut->setEnabled(states.ZoomOut);
    if (!FScaleSelected) {
        // No row stays selected, because the scale may be one the list lacks, such as 35 %.
        // Deselecting clears the edit text, so the text is set afterwards.
        FScale->setCurrentIndex(-1);
        FScale->setEditText(QString::fromStdString(states.ScaleText));
    }
    FFit->setEnabled(states.Fit);
    FScale->setEnabled(states.ScaleBox);
}

// A text the rules refuse, such as "abc%" or "0%", draws nothing, and the box keeps it until the
// next refresh.
void TPrintPreviewWnd::ApplyScaleText(const QString& text)
{
    if (FRules.ApplyScaleText(text.toStdString())) {
        RefreshView();
    }
}

// Takes the preview through a paper change in a fixed order: the owner rewrites the markup, it is
// loaded and built, the sizes follow from the new sheet, and only then is the document paginated
// and its page count read. A failed step throws and ends in the message below.
void TPrintPreviewWnd::ChangePrinter()
{
    try {
        QPageSetupDialog dialog(&CurrentPrinter(), this);
        // Settings accepted in the dialog stay in the shared printer even when the preview itself
        // may not follow them.
        if (dialog.exec() != QDialog::Accepted || !FAllowPaperSizeChange || FRenderParams == nullptr) {
            return;
        }
        // Without a handler or script the loaded document stays and is only paginated for the new
        // sheet.
        if (OnPageSizeChange && FScript != nullptr) {
            OnPageSizeChange(*this, *FScript);
            FChangedMarkup.clear();
            for (const std::string& line : *FScript) {
                // Every line gets its own line end, the last one too: "ab" and "c" become 7 bytes.
                FChangedMarkup.append(line.data(), qsizetype(line.size())).append("\r\n");
            }
            // The record keeps this pointer after the method returns, so the bytes live in a
            // member; changing FChangedMarkup makes the pointer stale until it is set again.
            FRenderParams->lpXMLBuffer = FChangedMarkup.constData();
            FRenderParams->nXMLBufferSize = std::uint32_t(FChangedMarkup.size());
            if (!Renderengine::DocRend_LoadXML(FRendObj, *FRenderParams) ||
                !Renderengine::DocRend_BuildTree(FRendObj, *FRenderParams)) {
                throw std::runtime_error("unusable markup");
            }
            std::array<char16_t, 256> title{};
            const unsigned length =
                Renderengine::DocRend_GetDocTitle(FRendObj, title.data(), unsigned(title.size()));
            SetTitle(QString::fromUtf16(title.data(), qsizetype(length)).trimmed());
        }
        const TSheetSize sheet = CurrentSheetMm();
        const unsigned dpi = FRenderParams->uResolution;
        // Millimetres to pixels, rounded down: 210 mm gives 4960 at 600 dpi here, and 793 for the
        // preview on a 96 dpi screen.
        FRenderParams->uPhysicalWidth = unsigned(std::floor(sheet.WidthMm * dpi / 25.4));
        FRenderParams->uPhysicalHeight = unsigned(std::floor(sheet.HeightMm * dpi / 25.4));
        SetPage(int(std::floor(sheet.WidthMm * PreviewDpi() / 25.4)),
                int(std::floor(sheet.HeightMm * PreviewDpi() / 25.4)));
        if (!Renderengine::DocRend_Paginate(FRendObj, *FRenderParams)) {
            throw std::runtime_error("pagination failed");
        }
        // The page count may have changed, so the view goes back to page 1 at 100 %.
        FRules.Reset(int(Renderengine::DocRend_GetPageCount(FRendObj)));
        RefreshView();
    } catch (const std::exception&) {
        QMessageBox::critical(this, windowTitle(),
                              ShellText("Errors", "ErrorPrinterSetup",
                                        QStringLiteral("Nie udało się zmienić ustawień drukarki.")));
    }
}

void TPrintPreviewWnd::ChooseRange()
{
    // SetAllowPrintRange only stores the flag and the button follows at the next refresh, so the
    // permission is checked again here.
    if (!FAllowPrintRange) {
        return;
    }
    TPrintRangeWnd& range = PrintRangeWnd();
    range.SetMinPage(1);
    // The spin boxes clamp what they hold: an earlier range of 1 to 50 becomes 1 to 10 for a
    // document of ten pages. An empty document still gets page 1.
    range.SetMaxPage(std::max(1, FRules.PageCount()));
    // The flags are passed on because setParent without them would turn the dialog into an
    // embedded child. Changing the parent also hides it, so it is moved and run afterwards.
    range.setParent(this, range.windowFlags());
    range.move(FRange->mapToGlobal(QPoint(0, 0)));
    if (range.exec() == TPrintRangeWnd::ResultOk) {
        // Choosing all pages stores 0 and 0; cancelling leaves the earlier range as it was.
        const bool pages = range.PrintRange() == TPrintRange::PageNums;
        FPageFrom = pages ? range.PageFrom() : 0;
        FPageTo = pages ? range.PageTo() : 0;
    }
    // The dialog is shared, so the parent is taken away again; otherwise destroying this window
    // would destroy it too, and PrintRangeWnd would return a dangling reference.
    range.setParent(nullptr, range.windowFlags());
}

TPdfPreviewWnd::TPdfPreviewWnd(QWidget* parent) : TPrintPreviewWnd(parent)
{
    setObjectName(QStringLiteral("PdfPreviewWnd"));
    // Replaces the caption set by the base constructor; the button still ends the window with
    // ResultPrint.
    SetPrintCaption(ShellText("PDFPREVIEWWND", "BPrint", QStringLiteral("Zapisz")));
}

// The arguments are ignored, so neither the owner nor ChangePrinter can displace the size from
// SetPageSizeMm. Until that is called, the own size is 0 x 0.
void TPdfPreviewWnd::SetPage(int /*width*/, int /*height*/)
{
    TPrintPreviewWnd::SetPage(FOwnWidth, FOwnHeight);
}

void TPdfPreviewWnd::SetPageSizeMm(double widthMm, double heightMm)
{
    // Each side uses its own screen resolution: at 96 dpi both ways, 210 x 297 mm gives 793 x 1122
    // pixels.
    const int dpiX = std::max(1, logicalDpiX());
    const int dpiY = std::max(1, logicalDpiY());
    FOwnWidth = int(dpiX * widthMm / 25.4);
    FOwnHeight = int(dpiY * heightMm / 25.4);
    TPrintPreviewWnd::SetPage(FOwnWidth, FOwnHeight);
}

TPrintPreviewWnd& PrintPreviewWnd()
{
    static TPrintPreviewWnd* window = new TPrintPreviewWnd; // lives as long as the program
    return *window;
}

TPdfPreviewWnd& PdfPreviewWnd()
{
    // A separate object from PrintPreviewWnd's, so settings made on one do not reach the other.
    // The first call needs a running QApplication, as it creates widgets.
    static TPdfPreviewWnd* window = new TPdfPreviewWnd;
    return *window;
}

} // namespace Docoutput
