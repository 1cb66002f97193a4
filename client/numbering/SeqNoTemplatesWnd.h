#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/BaseForm.h"
#include "client/numbering/SeqNoTemplatesEditor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace Companysettings {
class TMySettings;
}

// The modal editor of the document number templates: per kind the prefix, the suffix and the
// counter's padding, with the server's next number of the edited template as an example. Edits go
// into the editor's working list at once; OK keeps them, Cancel (and Esc) restores the list as it
// was when the window was shown. The settings page loads the working list from its settings and
// saves it back, so that edits reach the settings only with the whole dialog. The example is asked
// for a short while after the last change (one request, not one per keystroke); a failing request
// shows its error and leaves the lists as they are. Section [SEQNOTEMPLATESWND]. GUI thread only.
namespace Clientnumbering {

class TSeqNoTemplatesWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // The pause after the last change before the example is asked for.
    static constexpr int ExampleDelayMs = 250;

    explicit TSeqNoTemplatesWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    void LoadTemplates(Companysettings::TMySettings& settings);
    void SaveTemplates(Companysettings::TMySettings& settings) const;
    const TSeqNoTemplatesEditor& Editor() const { return FEditor; }
    // Whether an example request waits for its pause to end.
    bool ExamplePending() const;

    QGroupBox* GBDocumentType;
    QComboBox* CBDocumentType;
    QLabel* LPrefix;
    QLineEdit* EPrefix;
    QLabel* LSuffix;
    QLineEdit* ESuffix;
    QCheckBox* CBLPadding;
    QLabel* LMinNumbers;
    QSpinBox* UDLPadding;
    QGroupBox* GBExample;
    QLineEdit* EExample;
    QLabel* LFixedRemark;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void ShowSelectedTemplate();
    void StoreSelectedTemplate();
    void UpdateExample();
    void RequestExample();
    void UpdatePaddingControls();
    void PaddingChanged(int value);
    void Confirm();

    Clientcommons::TServerConnection& FConnection;
    TSeqNoTemplatesEditor FEditor;
    QTimer* FExampleTimer;
};

} // namespace Clientnumbering
