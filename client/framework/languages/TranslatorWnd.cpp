/*
 * Shows the registered document languages in tabs and settles unsaved edits before it closes. The
 * frames are made at the first showing, one per language, and frame i, tab i and registry record i
 * belong together from then on. Each showing hands out the records and then fills in the window's
 * texts. Closing passes through reject, which asks CloseQuery and goes on only when no question
 * was cancelled.
 */
#include "client/framework/languages/TranslatorWnd.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "client/framework/languages/DocTranslFrm.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Velmocommons {

TTranslatorWnd::TTranslatorWnd(QWidget* parent)
    : TBaseForm("TranslatorWnd", parent)
    , BOK(new QPushButton(QStringLiteral("Zamknij"), this))
    , PGCPanel(new QWidget(this))
    , PGC(new QTabWidget(PGCPanel))
{
    setWindowTitle(QString::fromUtf8("Tłumaczenia dokumentów"));
    BOK->setObjectName(QStringLiteral("BOK"));
    PGCPanel->setObjectName(QStringLiteral("PGCPanel"));
    PGC->setObjectName(QStringLiteral("PGC"));

    auto* panelLayout = new QVBoxLayout(PGCPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(PGC);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(BOK, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PGCPanel, 1);
    layout->addWidget(buttons);
    setSizeGripEnabled(true);
    // Room for the grid when the window is not maximised, in the units of the window's font.
    resize(fontMetrics().averageCharWidth() * 130, fontMetrics().lineSpacing() * 36);
    // Closing through close() leads QDialog to call reject(), so the button, the title bar and
    // Escape all meet the same questions.
    connect(BOK, &QPushButton::clicked, this, &QWidget::close);
}

void TTranslatorWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Later showings keep the frames, and also the window state the user left.
    if (FFirstShow) {
        FFirstShow = false;
        CreateFrames();
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    const TLanguageContainer& languages = DocLanguages();
    for (std::size_t i = 0; i < FFrames.size(); ++i) {
        FFrames[i]->SetLngRecord(languages.getPointer(static_cast<int>(i)));
    }
    // Runs after the frames exist and have their records, so that the texts reach the controls
    // inside the tabs as well.
    GTL_UpdateMe(*this);
    PGC->setCurrentIndex(0);
}

void TTranslatorWnd::CreateFrames()
{
    const int count = DocLanguages().getCount();
    // Object names count from 1 while the registry counts from 0: TabSheet1 and DocTranslFrame1
    // show record 0.
    for (int i = 1; i <= count; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        auto* frame = new TDocTranslFrm(page);
        frame->setObjectName(QStringLiteral("DocTranslFrame%1").arg(i));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(frame);
        // The tab widget takes ownership of the page and, with it, of the frame; FFrames only
        // points to them. The tab starts without a title.
        PGC->addTab(page, QString());
        frame->SetTabSheet(page);
        FFrames.push_back(frame);
    }
}

void TTranslatorWnd::OnShellLoaded()
{
    // Before the first showing both counts are 0 and the loop does nothing.
    if (static_cast<int>(FFrames.size()) == PGC->count()) {
        for (std::size_t i = 0; i < FFrames.size(); ++i) {
            FFrames[i]->SetTabSheet(PGC->widget(static_cast<int>(i)));
            FFrames[i]->UpdateGridHeadings();
        }
    }
}

void TTranslatorWnd::reject()
{
    if (CloseQuery()) {
        TBaseForm::reject();
    }
}

bool TTranslatorWnd::CloseQuery()
{
    for (TDocTranslFrm* frame : FFrames) {
        if (!frame->ContentChanged() || frame->IsBuiltIn()) {
            continue;
        }
        // Brings the language in question to the front, so the user sees what the prompt is about.
        // The frame's parent is its tab page.
        PGC->setCurrentWidget(frame->parentWidget());
        const std::string prompt = GTL_LngStr("TranslatorWnd", "SaveChangesPrompt", ToStdString(frame->Title()));
        switch (MsgBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        // Answers already given stay carried out: Yes for the first tab and Cancel for the second
        // leaves the first saved and the window open.
        case IDCANCEL:
            return false;
        case IDNO:
            frame->Undo();
            break;
        default:
            frame->Save();
            break;
        }
    }
    return true;
}

} // namespace Velmocommons
