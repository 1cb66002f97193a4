#pragma once

#include "client/settings/pages/SettingsPage.h"
#include "client/settings/systempages/DesignerExamples.h"

#include <vector>

class QPushButton;
class QRadioButton;

namespace Velmocommons {
class TDesignerWnd;
class TTranslatorWnd;
}

// The document layouts page: the layout designers of the eight document kinds, each on a copy of
// the kind's template copied back on Save, with the kind's example printout, the default remarks, edited into the settings being edited, never the live ones,
// the document translation editor, and when printouts keep Polish headers beside other languages.
// Section [SETTINGSPAGEDOCUMENTS]. GUI thread only.
namespace Clientsettings {

class TDefaultRemarksWnd;

class TSettingsPageDocuments : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageDocuments(QWidget* parent = nullptr);

    // The designers, in the order of the layout kinds.
    std::vector<QPushButton*> DesignerButtons;
    QPushButton* BTranslations;
    QPushButton* BDefaultRemarks;
    QRadioButton* RBEnforcePolishHeadersAlways;
    QRadioButton* RBEnforcePolishHeadersIfNeeded;
    QRadioButton* RBEnforcePolishHeadersNever;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;

private:
    void EditDefaultRemarks();
    // True when the design was saved into the settings being edited.
    bool EditLayout(TLayoutDesignKind kind);
    Velmocommons::TDesignerWnd& DesignerWnd();

    Velmocommons::TTranslatorWnd* FTranslatorWnd = nullptr;
    TDefaultRemarksWnd* FDefaultRemarksWnd = nullptr;
    Velmocommons::TDesignerWnd* FDesignerWnd = nullptr;
    // The settings the dialog edits, given by the last load.
    S* FEdited = nullptr;
};

} // namespace Clientsettings
