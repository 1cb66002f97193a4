/*
 * Moves the two texts of a vindication document into a pair of plain text boxes and back again.
 * The owner loads the texts, shows the dialog and saves them if it was accepted; the buttons
 * themselves never touch the document. Default texts come through a callback that receives the
 * dialog and can fill it with the same setters that loading uses.
 */
#include "client/accountingdocs/vindication/VindicationTextEditorWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_VindicationTextEditorWnd.h" // made by uic from VindicationTextEditorWnd.ui

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

namespace {

// The text with the caret at its start and nothing selected.
void ShowText(QPlainTextEdit& memo, const std::string& text)
{
    // Replacing the whole text also clears the box's undo history, so Undo cannot bring back what
    // stood there before.
    memo.setPlainText(Velmocommons::ToQString(text));
    memo.moveCursor(QTextCursor::Start);
}

} // namespace

TVindicationTextEditorWnd::TVindicationTextEditorWnd(std::string section, QWidget* parent)
    : TBaseForm(section, parent), FUi(std::make_unique<Ui::TVindicationTextEditorWnd>())
{
    setObjectName(Velmocommons::ToQString(section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    (new QVBoxLayout(this))->addWidget(body);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The callback is looked up at each click, so it may be set after construction; while it is
    // empty the button does nothing.
    connect(FUi->BDefault, &QPushButton::clicked, this, [this] {
        if (OnDefault)
            OnDefault(*this);
    });
    resize(640, 420);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the generated Ui class is complete only in this file, and unique_ptr needs
// the complete type to delete it.
TVindicationTextEditorWnd::~TVindicationTextEditorWnd() = default;

void TVindicationTextEditorWnd::SetForeText(const std::string& text)
{
    ShowText(*FUi->MForeText, text);
}

void TVindicationTextEditorWnd::SetAfterText(const std::string& text)
{
    ShowText(*FUi->MAfterText, text);
}

void TVindicationTextEditorWnd::LoadTexts(const Gxdataspace::TVindicationDocument& document)
{
    SetForeText(document.GetVindicationData()->Prop<"fore_text">().GetValue());
    SetAfterText(document.GetVindicationData()->Prop<"after_text">().GetValue());
}

// Writes both texts, whichever page is in front. Trimming affects the document's copy; the boxes
// keep what was typed.
void TVindicationTextEditorWnd::SaveTexts(Gxdataspace::TVindicationDocument& document) const
{
    Gxdataspace::TVindicationDocumentData& vindication = *document.GetVindicationData();
    vindication.Prop<"fore_text">().SetValue(Velmocommons::AnsiTrimText(Velmocommons::ToStdString(FUi->MForeText->toPlainText())));
    vindication.Prop<"after_text">().SetValue(
        Velmocommons::AnsiTrimText(Velmocommons::ToStdString(FUi->MAfterText->toPlainText())));
}

void TVindicationTextEditorWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The dialog is reused, so the page left open last time is reset on each showing. The page
    // comes forward before its box is given the focus.
    FUi->PGC->setCurrentWidget(FUi->TSForeText);
    FUi->MForeText->setFocus();
}

} // namespace Clientaccountingdocs
