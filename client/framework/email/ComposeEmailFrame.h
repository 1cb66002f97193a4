#pragma once

#include <QWidget>

class QLineEdit;

#include <memory>
#include <string>

namespace Ui {
class TComposeEmailFrame;
}

namespace Clientcommons {
struct TTagInsertion;
}

namespace Companysettings {
class TMessageTemplate;
class TMessageTemplates;
} // namespace Companysettings

// The editor of one e-mail (ComposeEmailFrame.ui): a subject, a body in the bracket markup with
// formatting buttons (Ctrl+B, Ctrl+I, Ctrl+U in the body), the stored templates and a preview.
// Embedded as "ComposeFrame" in the send window, where a template fills subject and body (a
// template without a subject keeps the one proposed), and in the message templates window, which
// manages templates through it (add, save, delete, default) with the question before typed work on
// a template is left. Its texts come from the embedding window's section, which includes
// [COMPOSEEMAILFRAME]; its rules are Clientcommons' ComposeEmailRules. The template list belongs to
// the owner. GUI thread only.
namespace Velmocommons {

class TComposeEmailFontFaceWnd;
class TComposeEmailFontSizeWnd;
class TComposeEmailImageWnd;
class TComposeEmailLinkWnd;
class TComposeEmailMailLinkWnd;
class TNewMessageTemplateWnd;
class TPreviewEmailWnd;

class TComposeEmailFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TComposeEmailFrame(QWidget* parent = nullptr);
    ~TComposeEmailFrame() override;

    // The body, trimmed; setting it clears Modified.
    std::string GetMessage() const;
    void SetMessage(const std::string& text);
    std::string GetTitle() const;
    void SetTitle(const std::string& text);
    // Lists the templates with none selected; null lists none.
    void SetTemplates(Companysettings::TMessageTemplates* templates);
    void SetManageTemplates(bool manage);
    // Shows the template chosen without loading it (the proposal already holds its texts).
    void MarkTemplate(const Companysettings::TMessageTemplate* item);
    bool Modified() const { return FModified; }
    // Where a refused subject takes the focus.
    QLineEdit& TitleEdit() const;
    // True when the frame may leave the current template: asks about typed work while templates
    // are managed (Yes saves it, No drops it, Cancel stays).
    bool ConfirmSaveChanges();

    std::string FontFamily;
    int FontSize = 3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateControls();
    void ReloadTemplates();
    void RefreshTemplateCaptions();
    void LoadCurrentTemplate();
    void SaveCurrentTemplate();
    void TemplateChosen(int entry);
    void AddTemplate();
    void DeleteTemplate();
    void MarkDefault();
    void Edited();
    void InsertTags(const std::string& opening, const std::string& closing);
    void Insert(const Clientcommons::TTagInsertion& insertion);
    std::string SelectedText() const;
    void ChooseFont();
    void ChooseSize();
    void ChooseColor();
    void AskImage();
    void AskLink(const char* tag);
    void InsertList(const char* tag);
    void Preview();

    std::unique_ptr<Ui::TComposeEmailFrame> FUi;
    Companysettings::TMessageTemplates* FTemplates = nullptr;
    Companysettings::TMessageTemplate* FCurrentTemplate = nullptr;
    bool FManageTemplates = false;
    bool FUpdating = false;
    bool FModified = false;
    // Made at first use and kept.
    std::unique_ptr<TComposeEmailFontFaceWnd> FFontFaceWnd;
    std::unique_ptr<TComposeEmailFontSizeWnd> FFontSizeWnd;
    std::unique_ptr<TComposeEmailImageWnd> FImageWnd;
    std::unique_ptr<TComposeEmailLinkWnd> FLinkWnd;
    std::unique_ptr<TComposeEmailMailLinkWnd> FMailLinkWnd;
    std::unique_ptr<TNewMessageTemplateWnd> FNewTemplateWnd;
    std::unique_ptr<TPreviewEmailWnd> FPreview;
};

} // namespace Velmocommons
