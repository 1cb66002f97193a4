#include "client/render/printing/PreviewProgressWnd.h"

#include "client/render/preview/ShellText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Docoutput {

namespace {

constexpr const char* ProgressSection = "PREVIEWPROGRESSWND";

} // namespace

TPreviewProgressWnd::TPreviewProgressWnd(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PreviewProgressWnd"));
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("LMessage"));
    FCancel = new QPushButton(ShellText(ProgressSection, "BCancel", QStringLiteral("Anuluj")), this);
    FCancel->setObjectName(QStringLiteral("BCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMessage);
    layout->addLayout(buttons);
    setWindowModality(Qt::ApplicationModal);
    connect(FCancel, &QPushButton::clicked, this, &TPreviewProgressWnd::reject);
    SetForPreview();
}

void TPreviewProgressWnd::SetTexts(const char* captionKey, const QString& caption, const char* messageKey,
                                   const QString& message)
{
    setWindowTitle(ShellText(ProgressSection, captionKey, caption));
    FMessage->setText(ShellText(ProgressSection, messageKey, message));
}

void TPreviewProgressWnd::SetForPreview()
{
    SetTexts("PreviewCaption", QStringLiteral("Podgląd"), "PreviewMessage",
             QStringLiteral("Trwa generowanie podglądu dokumentu..."));
}

void TPreviewProgressWnd::SetForPrinting()
{
    SetTexts("PrintCaption", QStringLiteral("Drukowanie"), "PrintMessage",
             QStringLiteral("Trwa drukowanie dokumentu..."));
}

void TPreviewProgressWnd::SetForPDF()
{
    SetTexts("PDFCaption", QStringLiteral("Zapis do PDF"), "PDFMessage",
             QStringLiteral("Trwa zapisywanie dokumentu do pliku PDF..."));
}

QString TPreviewProgressWnd::Message() const
{
    return FMessage->text();
}

void TPreviewProgressWnd::Start(TJobKind kind)
{
    switch (kind) {
    case TJobKind::Preview:
        SetForPreview();
        break;
    case TJobKind::Print:
        SetForPrinting();
        break;
    case TJobKind::Pdf:
        SetForPDF();
        break;
    }
    show();
}

bool TPreviewProgressWnd::GoOn()
{
    QCoreApplication::processEvents();
    return FStatus;
}

void TPreviewProgressWnd::Finish()
{
    hide();
}

void TPreviewProgressWnd::showEvent(QShowEvent* event)
{
    FStatus = true;
    FCancel->setFocus();
    QDialog::showEvent(event);
}

void TPreviewProgressWnd::reject()
{
    // Esc and Cancel stop the run; the run itself hides the window.
    FStatus = false;
    hide();
}

TPreviewProgressWnd& PreviewProgressWnd()
{
    static TPreviewProgressWnd* window = new TPreviewProgressWnd; // lives as long as the program
    return *window;
}

} // namespace Docoutput
