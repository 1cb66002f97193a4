#include "client/framework/email/ComposeEmailFrame.h"

#include "client/commons/email/BodyMarkup.h"
#include "client/commons/email/ComposeEmailRules.h"
#include "client/commons/email/SignatureWindowRules.h"
#include "client/framework/email/ComposeEmailPickers.h"
#include "client/framework/email/ComposeEmailPrompts.h"
#include "client/framework/email/PreviewEmailWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "shared/companysettings/messages/MessageTemplates.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_ComposeEmailFrame.h" // made by uic from ComposeEmailFrame.ui

#include <QColorDialog>
#include <QKeyEvent>
#include <QTextCursor>

namespace Velmocommons {

namespace {

constexpr const char* FrameSection = "COMPOSEEMAILFRAME";

// The length in the memo's units (UTF-16) of a part of a UTF-8 text.
int MemoLength(const std::string& text, std::size_t from, std::size_t length)
{
    return static_cast<int>(ToQString(text.substr(from, length)).size());
}

// The frame's dialogs are made at first use and kept.
template <typename TWindow> TWindow& Kept(std::unique_ptr<TWindow>& window)
{
    if (!window) {
        window = std::make_unique<TWindow>();
    }
    return *window;
}

} // namespace

TComposeEmailFrame::TComposeEmailFrame(QWidget* parent)
    : QWidget(parent)
    , FUi(std::make_unique<Ui::TComposeEmailFrame>())
{
    FUi->setupUi(this);
    setObjectName(QStringLiteral("ComposeFrame"));
    FUi->MMessage->installEventFilter(this);
    const auto tags = [this](QToolButton* button, const char* opening, const char* closing) {
        connect(button, &QToolButton::clicked, this, [this, opening, closing] { InsertTags(opening, closing); });
    };
    tags(FUi->SBBold, "[B]", "[/B]");
    tags(FUi->SBItalic, "[I]", "[/I]");
    tags(FUi->SBUnderline, "[U]", "[/U]");
    tags(FUi->SBLeft, "[LEFT]", "[/LEFT]");
    tags(FUi->SBCenter, "[CENTER]", "[/CENTER]");
    tags(FUi->SBRight, "[RIGHT]", "[/RIGHT]");
    tags(FUi->SBJustify, "[JUSTIFY]", "[/JUSTIFY]");
    connect(FUi->SBFont, &QToolButton::clicked, this, &TComposeEmailFrame::ChooseFont);
    connect(FUi->SBSize, &QToolButton::clicked, this, &TComposeEmailFrame::ChooseSize);
    connect(FUi->SBColor, &QToolButton::clicked, this, &TComposeEmailFrame::ChooseColor);
    connect(FUi->SBOrderedList, &QToolButton::clicked, this, [this] { InsertList("OLIST"); });
    connect(FUi->SBUnorderedList, &QToolButton::clicked, this, [this] { InsertList("ULIST"); });
    connect(FUi->SBImage, &QToolButton::clicked, this, &TComposeEmailFrame::AskImage);
    connect(FUi->SBLink, &QToolButton::clicked, this, [this] { AskLink("URL"); });
    connect(FUi->SBMailLink, &QToolButton::clicked, this, [this] { AskLink("EMAIL"); });
    connect(FUi->SBUndo, &QToolButton::clicked, FUi->MMessage, &QPlainTextEdit::undo);
    connect(FUi->SBPreview, &QToolButton::clicked, this, &TComposeEmailFrame::Preview);
    connect(FUi->SBAdd, &QToolButton::clicked, this, &TComposeEmailFrame::AddTemplate);
    connect(FUi->SBSave, &QToolButton::clicked, this, &TComposeEmailFrame::SaveCurrentTemplate);
    connect(FUi->SBDelete, &QToolButton::clicked, this, &TComposeEmailFrame::DeleteTemplate);
    connect(FUi->BDefault, &QPushButton::clicked, this, &TComposeEmailFrame::MarkDefault);
    connect(FUi->CBTemplates, &QComboBox::activated, this, &TComposeEmailFrame::TemplateChosen);
    connect(FUi->MMessage, &QPlainTextEdit::textChanged, this, &TComposeEmailFrame::Edited);
    connect(FUi->ETitle, &QLineEdit::textEdited, this, &TComposeEmailFrame::Edited);
    UpdateControls();
}

TComposeEmailFrame::~TComposeEmailFrame() = default;

std::string TComposeEmailFrame::GetMessage() const
{
    return Clientcommons::TrimmedText(ToStdString(FUi->MMessage->toPlainText()));
}

void TComposeEmailFrame::SetMessage(const std::string& text)
{
    FUpdating = true;
    FUi->MMessage->setPlainText(ToQString(text));
    FUpdating = false;
    FModified = false;
    UpdateControls();
}

std::string TComposeEmailFrame::GetTitle() const
{
    return Clientcommons::TrimmedText(ToStdString(FUi->ETitle->text()));
}

void TComposeEmailFrame::SetTitle(const std::string& text)
{
    FUi->ETitle->setText(ToQString(text));
}

void TComposeEmailFrame::SetTemplates(Companysettings::TMessageTemplates* templates)
{
    FTemplates = templates;
    ReloadTemplates();
}

void TComposeEmailFrame::SetManageTemplates(bool manage)
{
    FManageTemplates = manage;
    UpdateControls();
}

void TComposeEmailFrame::MarkTemplate(const Companysettings::TMessageTemplate* item)
{
    const int entry = FTemplates != nullptr && item != nullptr ? FTemplates->getIndex(item) : -1;
    FUpdating = true;
    FUi->CBTemplates->setCurrentIndex(entry);
    FUpdating = false;
    FCurrentTemplate = FTemplates != nullptr ? FTemplates->Pointer(entry) : nullptr;
    UpdateControls();
}

QLineEdit& TComposeEmailFrame::TitleEdit() const
{
    return *FUi->ETitle;
}

bool TComposeEmailFrame::ConfirmSaveChanges()
{
    if (!Clientcommons::NeedsSaveQuestion(FManageTemplates, FModified)) {
        return true;
    }
    switch (MsgBox(GTL_LngStr(FrameSection, "SaveChangesPrompt"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        SaveCurrentTemplate();
        return true;
    default:
        return true;
    }
}

bool TComposeEmailFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FUi->MMessage && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_B:
                InsertTags("[B]", "[/B]");
                return true;
            case Qt::Key_I:
                InsertTags("[I]", "[/I]");
                return true;
            case Qt::Key_U:
                InsertTags("[U]", "[/U]");
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TComposeEmailFrame::UpdateControls()
{
    const Clientcommons::TComposeControls controls =
        Clientcommons::ComposeControls(FManageTemplates, FUi->CBTemplates->currentIndex() >= 0, FModified);
    for (QWidget* management : {static_cast<QWidget*>(FUi->SBAdd), static_cast<QWidget*>(FUi->SBSave),
                                static_cast<QWidget*>(FUi->SBDelete), static_cast<QWidget*>(FUi->BDefault)}) {
        management->setVisible(controls.ManagementVisible);
    }
    for (QWidget* editing : std::initializer_list<QWidget*>{
             FUi->LTitle, FUi->ETitle, FUi->LContent, FUi->MMessage, FUi->SBBold, FUi->SBItalic, FUi->SBUnderline,
             FUi->SBSize, FUi->SBFont, FUi->SBColor, FUi->SBOrderedList, FUi->SBUnorderedList, FUi->SBLeft,
             FUi->SBCenter, FUi->SBRight, FUi->SBJustify, FUi->SBImage, FUi->SBLink, FUi->SBMailLink,
             FUi->SBPreview}) {
        editing->setEnabled(controls.EditingEnabled);
    }
    FUi->SBUndo->setEnabled(controls.UndoEnabled);
    FUi->SBSave->setEnabled(controls.SaveEnabled);
    FUi->SBDelete->setEnabled(controls.DeleteEnabled);
    FUi->BDefault->setEnabled(controls.DefaultEnabled);
}

void TComposeEmailFrame::ReloadTemplates()
{
    FUpdating = true;
    FUi->CBTemplates->clear();
    FCurrentTemplate = nullptr;
    const int count = FTemplates != nullptr ? FTemplates->getCount() : 0;
    for (int entry = 0; entry < count; ++entry) {
        FUi->CBTemplates->addItem(ToQString(FTemplates->Pointer(entry)->Description));
    }
    FUi->CBTemplates->setCurrentIndex(-1);
    FUpdating = false;
    UpdateControls();
    RefreshTemplateCaptions();
}

void TComposeEmailFrame::RefreshTemplateCaptions()
{
    if (FTemplates == nullptr) {
        return;
    }
    FUpdating = true;
    for (int entry = 0; entry < FUi->CBTemplates->count(); ++entry) {
        const Companysettings::TMessageTemplate& item = *FTemplates->Pointer(entry);
        FUi->CBTemplates->setItemText(entry, ToQString(Clientcommons::TemplateCaption(item.Description, item.IsDefault)));
    }
    FUpdating = false;
}

void TComposeEmailFrame::LoadCurrentTemplate()
{
    FUpdating = true;
    if (FCurrentTemplate != nullptr) {
        FUi->MMessage->setPlainText(ToQString(FCurrentTemplate->Content));
        FUi->MMessage->moveCursor(QTextCursor::Start);
        if (Clientcommons::TemplateReplacesSubject(FManageTemplates, FCurrentTemplate->Title)) {
            FUi->ETitle->setText(ToQString(FCurrentTemplate->Title));
        }
    } else {
        FUi->MMessage->clear();
        FUi->ETitle->clear();
    }
    FUpdating = false;
    FModified = false;
    UpdateControls();
}

void TComposeEmailFrame::SaveCurrentTemplate()
{
    if (FCurrentTemplate == nullptr) {
        return;
    }
    FCurrentTemplate->Title = GetTitle();
    FCurrentTemplate->Content = GetMessage();
    FModified = false;
    UpdateControls();
}

void TComposeEmailFrame::TemplateChosen(int entry)
{
    if (FUpdating || FTemplates == nullptr) {
        return;
    }
    if (!ConfirmSaveChanges()) {
        FUpdating = true;
        FUi->CBTemplates->setCurrentIndex(FTemplates->getIndex(FCurrentTemplate));
        FUpdating = false;
        return;
    }
    FCurrentTemplate = FTemplates->Pointer(entry);
    LoadCurrentTemplate();
}

void TComposeEmailFrame::AddTemplate()
{
    if (FTemplates == nullptr || !ConfirmSaveChanges()) {
        return;
    }
    const std::optional<std::string> name = Kept(FNewTemplateWnd).Ask(window(), {});
    if (!name) {
        return;
    }
    std::vector<std::string> names;
    for (int entry = 0; entry < FTemplates->getCount(); ++entry) {
        names.push_back(FTemplates->Pointer(entry)->Description);
    }
    if (Clientcommons::IsDuplicateTemplateName(*name, names)) {
        ErrorMsg(GTL_LngStr(FrameSection, "ErrorDuplicate"));
        return;
    }
    FCurrentTemplate = FTemplates->Add(*name, "", "");
    FUpdating = true;
    FUi->CBTemplates->addItem(ToQString(*name));
    FUi->CBTemplates->setCurrentIndex(FUi->CBTemplates->count() - 1);
    FUpdating = false;
    LoadCurrentTemplate();
    FUi->ETitle->setFocus();
}

void TComposeEmailFrame::DeleteTemplate()
{
    if (FCurrentTemplate == nullptr || !ConfirmDeleteMsg(GTL_LngStr(FrameSection, "DeletePrompt"))) {
        return;
    }
    const int deleted = FTemplates->getIndex(FCurrentTemplate);
    FUpdating = true;
    FUi->CBTemplates->removeItem(deleted);
    FTemplates->Delete(deleted);
    const int next = Clientcommons::EntryAfterDelete(deleted, FTemplates->getCount());
    FUi->CBTemplates->setCurrentIndex(next);
    FUpdating = false;
    FCurrentTemplate = FTemplates->Pointer(next);
    LoadCurrentTemplate();
    RefreshTemplateCaptions();
}

void TComposeEmailFrame::MarkDefault()
{
    if (FCurrentTemplate == nullptr) {
        return;
    }
    FTemplates->SetDefault(FCurrentTemplate);
    RefreshTemplateCaptions();
}

void TComposeEmailFrame::Edited()
{
    if (FUpdating) {
        return;
    }
    FModified = true;
    UpdateControls();
}

std::string TComposeEmailFrame::SelectedText() const
{
    // A selection across lines holds paragraph separators where the memo's text has LF.
    return ToStdString(FUi->MMessage->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
}

void TComposeEmailFrame::InsertTags(const std::string& opening, const std::string& closing)
{
    Insert(Clientcommons::InsertTags(SelectedText(), opening, closing));
}

void TComposeEmailFrame::Insert(const Clientcommons::TTagInsertion& insertion)
{
    QTextCursor cursor = FUi->MMessage->textCursor();
    const int start = cursor.selectionStart();
    cursor.insertText(ToQString(insertion.Replacement));
    const int selectFrom = start + MemoLength(insertion.Replacement, 0, insertion.SelectFrom);
    cursor.setPosition(selectFrom);
    cursor.setPosition(selectFrom + MemoLength(insertion.Replacement, insertion.SelectFrom, insertion.SelectLength),
                       QTextCursor::KeepAnchor);
    FUi->MMessage->setTextCursor(cursor);
    FUi->MMessage->setFocus();
}

void TComposeEmailFrame::ChooseFont()
{
    if (const std::optional<std::string> face = Kept(FFontFaceWnd).Ask(window(), FontFamily)) {
        InsertTags(Clientcommons::ValueTag("FONT", *face), "[/FONT]");
    }
}

void TComposeEmailFrame::ChooseSize()
{
    if (const std::optional<int> size = Kept(FFontSizeWnd).Ask(window(), FontSize)) {
        InsertTags(Clientcommons::ValueTag("SIZE", std::to_string(*size)), "[/SIZE]");
    }
}

void TComposeEmailFrame::ChooseColor()
{
    QColorDialog dialog(window());
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QColor color = dialog.selectedColor();
    InsertTags(Clientcommons::ValueTag("COLOR", Clientcommons::ColorValue(color.red(), color.green(), color.blue())),
               "[/COLOR]");
}

void TComposeEmailFrame::AskImage()
{
    if (const std::optional<std::string> address = Kept(FImageWnd).Ask(window(), "http://")) {
        Insert(Clientcommons::InsertImage(*address));
    }
}

void TComposeEmailFrame::AskLink(const char* tag)
{
    const bool mail = std::string_view(tag) == "EMAIL";
    TComposeEmailPromptWnd& prompt =
        mail ? static_cast<TComposeEmailPromptWnd&>(Kept(FMailLinkWnd)) : Kept(FLinkWnd);
    if (const std::optional<std::string> address = prompt.Ask(window(), mail ? "" : "http://")) {
        Insert(Clientcommons::InsertLink(SelectedText(), tag, *address));
    }
}

void TComposeEmailFrame::InsertList(const char* tag)
{
    Insert(Clientcommons::InsertList(SelectedText(), tag));
}

void TComposeEmailFrame::Preview()
{
    Kept(FPreview).Show(window(), Clientcommons::MarkupToHtml(GetMessage(), FontFamily,
                                                         static_cast<unsigned>(std::max(FontSize, 1))));
}

} // namespace Velmocommons
