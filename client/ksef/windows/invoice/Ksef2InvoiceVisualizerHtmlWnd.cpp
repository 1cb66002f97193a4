/*
 * Writes the page's lines to a temporary file, has the HTML frame load it and runs the window
 * modally. Show first sets the state of this showing, then loads the page, brings up the messages
 * and at last enters the event loop, where showEvent gives the sealed warning. The frame holds the
 * zoom: the buttons change it there, ApplyScaleText sets it from the combo's text, and ShowZoom
 * copies it back into the combo. FScaleChanging keeps the combo's events from starting a second
 * change while one is being applied.
 */
#include "client/ksef/windows/invoice/Ksef2InvoiceVisualizerHtmlWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/HtmlFrame.h"
#include "client/ksef/rules/KsefInvoiceWindowRules.h"
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_Ksef2InvoiceVisualizerHtmlWnd.h" // made by uic from Ksef2InvoiceVisualizerHtmlWnd.ui

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryFile>

namespace Ksefwindows {

namespace {

constexpr const char* VisualizerSection = "Ksef2InvoiceVisualizerHtmlWnd";
// Percent, as ShowZoom displays it. Both limits go to the frame and to ScaleOfText, so buttons and
// typed text keep to the same range.
constexpr int MinZoom = 10;
constexpr int MaxZoom = 500;
const QColor NoticeColour(255, 251, 230);

} // namespace

TKsef2InvoiceVisualizerHtmlWnd::TKsef2InvoiceVisualizerHtmlWnd(TKsefInvoiceErrorsWnd& errors, QWidget* parent)
    : TBaseForm(VisualizerSection, parent)
    , FUi(std::make_unique<Ui::TKsef2InvoiceVisualizerHtmlWnd>())
    , FErrors(errors)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    FDynamicPopup = true;
    resize(974, 601);
    QPalette notice = FUi->TopPanel->palette();
    notice.setColor(QPalette::Window, NoticeColour);
    FUi->TopPanel->setPalette(notice);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    FUi->HeaderImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
    FUi->SBTopPanel->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    FUi->HtmlFrame->SetMinZoom(MinZoom);
    FUi->HtmlFrame->SetMaxZoom(MaxZoom);
    // Keys typed into an editable combo go to its line edit, so the filter sits there and not on
    // the combo. The combo must stay editable in the .ui file: lineEdit() is null otherwise.
    FUi->CBScale->lineEdit()->installEventFilter(this);
    connect(FUi->SBTopPanel, &QToolButton::clicked, FUi->TopPanel, &QWidget::hide);
    connect(FUi->SBZoomIn, &QToolButton::clicked, this, [this] {
        FUi->HtmlFrame->ZoomIn();
        ShowZoom();
    });
    connect(FUi->SBZoomOut, &QToolButton::clicked, this, [this] {
        FUi->HtmlFrame->ZoomOut();
        ShowZoom();
    });
    // The signal activated comes from the user's choice and not from setEditText, so ShowZoom does
    // not lead back here.
    connect(FUi->CBScale, &QComboBox::activated, this, [this] {
        if (!FScaleChanging) {
            ApplyScaleText(false);
        }
    });
    connect(FUi->BErrors, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowErrorsReport(); }); });
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
    // Gives the combo the frame's starting zoom; later showings keep the last one, as Show does
    // not touch it.
    ShowZoom();
}

TKsef2InvoiceVisualizerHtmlWnd::~TKsef2InvoiceVisualizerHtmlWnd() = default;

void TKsef2InvoiceVisualizerHtmlWnd::Show(QWidget* parent, const std::vector<std::string>& html,
                                          const std::vector<std::string>& messages, bool sealed)
{
    struct TShowingScope
    {
        TKsef2InvoiceVisualizerHtmlWnd& Window;
        ~TShowingScope()
        {
            // The caller frees the messages after the showing.
            Window.FMessages = nullptr;
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FMessages = &messages;
    // Both flags must be set before exec, because showEvent reads them as the window appears.
    // Clearing FSealedWarned is what makes the warning come again at the next showing.
    FSealed = sealed;
    FSealedWarned = false;
    ShowHtml(html);
    FUi->BErrors->setEnabled(!messages.empty());
    // The messages come before the page.
    ShowErrorsReport();
    FUi->BClose->setFocus();
    exec();
}

void TKsef2InvoiceVisualizerHtmlWnd::ShowHtml(const std::vector<std::string>& html)
{
    // Held in a local until it is complete: if writing fails, the exception removes this file and
    // FTempHtmlFile still holds the page before.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/XXXXXX.html"));
    QByteArray page;
    // Each line gets its own line end, the last one too: "<p>" and "</p>" become 3 + 2 + 4 + 2 =
    // 11 bytes.
    for (const std::string& line : html) {
        page.append(line.data(), static_cast<qsizetype>(line.size()));
        page.append("\r\n");
    }
    // A write shorter than the page counts as a failure, so the frame is never given a page cut
    // short here.
    if (!file->open() || file->write(page) != page.size() || !file->flush()) {
        throw Velmocommons::Exception(Velmocommons::ToStdString(file->fileName() + QStringLiteral(": ") + file->errorString()));
    }
    // The file before goes only now that the new one is written.
    FTempHtmlFile = std::move(file);
    // The frame gets only the name, so FTempHtmlFile has to keep the file alive while the page is
    // shown.
    FUi->HtmlFrame->FileName = FTempHtmlFile->fileName();
    FUi->HtmlFrame->LoadFile();
}

// Serves both Show and the button. FMessages is null outside a showing, and without messages no
// window opens.
void TKsef2InvoiceVisualizerHtmlWnd::ShowErrorsReport()
{
    if (FMessages != nullptr && !FMessages->empty()) {
        FErrors.Show(this, *FMessages, false);
    }
}

void TKsef2InvoiceVisualizerHtmlWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Once per showing: the window shown again after the warning closed must not warn anew.
    if (FSealed && !FSealedWarned) {
        // Set before the message, so that a show event arriving while the warning is open cannot
        // raise a second one.
        FSealedWarned = true;
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(VisualizerSection, "SealedWarn"));
    }
}

bool TKsef2InvoiceVisualizerHtmlWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FUi->CBScale->lineEdit() && event->type() == QEvent::KeyPress && !FScaleChanging) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt tells the main Enter key (Key_Return) from the one on the keypad (Key_Enter); both
        // apply the text.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Velmocommons::RunGuarded([this] { ApplyScaleText(true); });
            // Enter zooms; it neither closes the window nor lets the combo choose an item.
            return true;
        }
    }
    return TBaseForm::eventFilter(watched, event);
}

void TKsef2InvoiceVisualizerHtmlWnd::ShowZoom()
{
    // A zoom of 125 reads "125%"; ApplyScaleText later hands this same form, sign included, to
    // ScaleOfText.
    FUi->CBScale->setEditText(QString::number(FUi->HtmlFrame->Zoom()) + QLatin1Char('%'));
}

void TKsef2InvoiceVisualizerHtmlWnd::ApplyScaleText(bool keyEntered)
{
    // Lowers the flag even when reading the text or setting the zoom throws; left raised, it would
    // make the combo and Enter dead for good.
    struct TChangingScope
    {
        bool& Changing;
        ~TChangingScope() { Changing = false; }
    } scope{FScaleChanging};
    FScaleChanging = true;
    FUi->HtmlFrame->SetZoom(
        Ksefrules::ScaleOfText(Velmocommons::ToStdString(FUi->CBScale->currentText()), MinZoom, MaxZoom));
    // After Enter the text stays as typed.
    if (!keyEntered) {
        ShowZoom();
    }
}

} // namespace Ksefwindows
