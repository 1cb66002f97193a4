#pragma once

#include "client/framework/settings/AppSettingsFrame.h"
#include "shared/companysettings/MySettings.h"

#include <optional>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

// The base of the company settings pages: a page binds each plain control to its setting (a field
// of TMySettings) once, and loading and saving run the bindings, then the page's own steps. Loading
// sets the loading flag, during which the controls' click rules do nothing, and ends with
// UpdateControls. A settings object that is not a TMySettings is left alone. Controls are made
// named, so that the page's shell section gives their texts. GUI thread only.
namespace Clientsettings {

class TSettingsPage : public Velmocommons::TAppSettingsFrame
{
    Q_OBJECT

public:
    using S = Companysettings::TMySettings;

    explicit TSettingsPage(std::string section, QWidget* parent = nullptr);

    void LoadFromSettings(Velmocommons::TAppSettingsBase& settings) final;
    void SaveToSettings(Velmocommons::TAppSettingsBase& settings) final;

protected:
    // The page's own steps after the bindings.
    virtual void LoadPage(S&) {}
    virtual void SavePage(S&) {}
    // The enabling rules between controls.
    virtual void UpdateControls() {}
    bool Loading() const { return FLoading; }
    // Runs step with the loading flag set, so that the click rules do not cascade, then
    // UpdateControls; nothing while loading.
    void Rule(const std::function<void()>& step);

    void BindCheck(QCheckBox* box, bool S::* setting);
    void BindText(QLineEdit* edit, std::string S::* setting, bool trimmed = true);
    // A combo's items carry the codes of the settings text; a stored code no item has leaves the
    // combo as it is, and nothing chosen leaves the setting.
    template <typename T> void BindCodes(QComboBox* combo, T S::* setting)
    {
        Bind([=](S& s) { SelectCode(combo, static_cast<int>(s.*setting)); },
             [=](S& s) {
                 if (const std::optional<int> code = ChosenCode(combo)) {
                     s.*setting = static_cast<T>(*code);
                 }
             });
    }
    template <typename T> void BindSpin(QSpinBox* spin, T S::* setting)
    {
        Bind([=](S& s) { SetSpin(spin, static_cast<int>(s.*setting)); },
             [=](S& s) { s.*setting = static_cast<T>(SpinValue(spin)); });
    }
    // Radio buttons with their codes: a stored code no button has shows none checked, and with none
    // checked the setting keeps its value.
    template <typename T>
    void BindRadios(std::vector<std::pair<QRadioButton*, int>> buttons, T S::* setting)
    {
        Bind([=](S& s) { CheckRadio(buttons, static_cast<int>(s.*setting)); },
             [=](S& s) {
                 if (const std::optional<int> code = CheckedRadio(buttons)) {
                     s.*setting = static_cast<T>(*code);
                 }
             });
    }
    void Bind(std::function<void(S&)> load, std::function<void(S&)> save);

    // Named controls.
    QGroupBox* Group(const char* name);
    QCheckBox* Check(QWidget* parent, const char* name);
    QComboBox* Codes(QWidget* parent, const char* name, std::initializer_list<int> codes);
    QComboBox* Codes(QWidget* parent, const char* name, const std::vector<int>& codes);
    QLineEdit* Edit(QWidget* parent, const char* name);
    QSpinBox* Spin(QWidget* parent, const char* name, int minimum, int maximum);
    QLabel* Label(QWidget* parent, const char* name);
    QRadioButton* Radio(QWidget* parent, const char* name);
    QPushButton* Button(QWidget* parent, const char* name);
    // A labelled row of a form; the label takes the name given.
    QLabel* Row(QFormLayout* form, const char* labelName, QWidget* field);
    QVBoxLayout& Body() const { return *FBody; }

    static void SelectCode(QComboBox* combo, int code);
    static std::optional<int> ChosenCode(const QComboBox* combo);

private:
    static void SetSpin(QSpinBox* spin, int value);
    static int SpinValue(const QSpinBox* spin);
    static void CheckRadio(const std::vector<std::pair<QRadioButton*, int>>& buttons, int code);
    static std::optional<int> CheckedRadio(const std::vector<std::pair<QRadioButton*, int>>& buttons);

    std::vector<std::pair<std::function<void(S&)>, std::function<void(S&)>>> FBindings;
    QVBoxLayout* FBody;
    bool FLoading = false;
};

} // namespace Clientsettings
