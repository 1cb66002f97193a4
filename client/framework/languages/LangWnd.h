#pragma once

#include "client/framework/forms/BaseForm.h"

class QComboBox;
class QLabel;
class QPushButton;

// Asks for the interface language when the settings hold none that is registered. Its texts are
// Polish and English at once and come from no shell. However it closes, the selected language
// becomes the setting and its shell is loaded into shell 0. GUI thread only.
namespace Velmocommons {

class TLangWnd : public TBaseForm
{
    Q_OBJECT

public:
    // guiLanguage: the settings' interface language, -1 when none is set.
    explicit TLangWnd(int guiLanguage, QWidget* parent = nullptr);

    // The setting after closing.
    int GUILanguage() const { return FGUILanguage; }

    void done(int result) override;

    QLabel* LLanguages;
    QLabel* Label1;
    QComboBox* CBLanguages;
    QPushButton* BOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int FGUILanguage;
};

} // namespace Velmocommons
