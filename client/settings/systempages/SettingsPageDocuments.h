#pragma once

#include "client/settings/pages/SettingsPage.h"

#include <vector>

class QPushButton;
class QRadioButton;

namespace Velmocommons {
class TTranslatorWnd;
}

// The document layouts page: the layout designers of the eight document kinds (hidden until their
// window exists), the default remarks, edited into the settings being edited, never the live ones,
// the document translation editor, and when printouts keep Polish headers beside other languages.
// Section [SETTINGSPAGEDOCUMENTS]. GUI thread only.
namespace Companysettingspages {

class TDefaultRemarksWnd;

class TSettingsPageDocuments : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageDocuments(QWidget* parent = nullptr);

    // The designers, in the order of the layout kinds; hidden.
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

    Velmocommons::TTranslatorWnd* FTranslatorWnd = nullptr;
    TDefaultRemarksWnd* FDefaultRemarksWnd = nullptr;
    // The settings the dialog edits, given by the last load.
    S* FEdited = nullptr;
};

} // namespace Companysettingspages
