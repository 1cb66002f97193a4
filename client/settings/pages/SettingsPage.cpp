/*
 * Moves values between a settings object and a page's controls through pairs of load and save
 * functions, run in the order they were bound. A derived page makes its controls with the helpers
 * here and binds them before the first load. Loading runs the load halves under the loading flag,
 * then LoadPage and UpdateControls; saving runs the save halves, then SavePage. Bindings hold
 * plain pointers, so a bound control must live as long as the page, which its Qt parent sees to.
 */
#include "client/settings/pages/SettingsPage.h"

#include "client/framework/forms/Named.h"
#include "client/framework/forms/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Clientsettings {

namespace {

using Velmocommons::Naming::Named;

} // namespace

TSettingsPage::TSettingsPage(std::string section, QWidget* parent)
    : TAppSettingsFrame(std::move(section), parent), FBody(new QVBoxLayout(this))
{
}

void TSettingsPage::LoadFromSettings(Velmocommons::TAppSettingsBase& settings)
{
    auto* company = dynamic_cast<S*>(&settings);
    if (company == nullptr) {
        return;
    }
    FLoading = true;
    // Clears the flag if a binding or LoadPage throws; left set, it would make Rule ignore later
    // clicks.
    struct TEnd
    {
        bool& loading;
        ~TEnd() { loading = false; }
    } end{FLoading};
    for (const auto& binding : FBindings) {
        binding.first(*company);
    }
    LoadPage(*company);
    // Cleared by hand ahead of the guard so that UpdateControls already sees Loading() false, as
    // it does when Rule calls it.
    FLoading = false;
    UpdateControls();
}

void TSettingsPage::SaveToSettings(Velmocommons::TAppSettingsBase& settings)
{
    auto* company = dynamic_cast<S*>(&settings);
    if (company == nullptr) {
        return;
    }
    for (const auto& binding : FBindings) {
        binding.second(*company);
    }
    SavePage(*company);
}

// The flag doubles as a re-entry guard: a control changed by step may call Rule again through its
// signal, and that inner call returns at once. UpdateControls then runs once, after the outer
// step.
void TSettingsPage::Rule(const std::function<void()>& step)
{
    if (FLoading) {
        return;
    }
    FLoading = true;
    step();
    FLoading = false;
    UpdateControls();
}

void TSettingsPage::Bind(std::function<void(S&)> load, std::function<void(S&)> save)
{
    FBindings.emplace_back(std::move(load), std::move(save));
}

void TSettingsPage::BindCheck(QCheckBox* box, bool S::* setting)
{
    Bind([=](S& s) { box->setChecked(s.*setting); }, [=](S& s) { s.*setting = box->isChecked(); });
}

void TSettingsPage::BindText(QLineEdit* edit, std::string S::* setting, bool trimmed)
{
    Bind([=](S& s) { edit->setText(Velmocommons::ToQString(s.*setting)); },
         [=](S& s) { s.*setting = Velmocommons::ToStdString(trimmed ? edit->text().trimmed() : edit->text()); });
}

QGroupBox* TSettingsPage::Group(const char* name)
{
    auto* group = Named(new QGroupBox(this), name);
    FBody->addWidget(group);
    return group;
}

QCheckBox* TSettingsPage::Check(QWidget* parent, const char* name)
{
    return Named(new QCheckBox(parent), name);
}

QComboBox* TSettingsPage::Codes(QWidget* parent, const char* name, std::initializer_list<int> codes)
{
    return Codes(parent, name, std::vector<int>(codes));
}

QComboBox* TSettingsPage::Codes(QWidget* parent, const char* name, const std::vector<int>& codes)
{
    auto* combo = Named(new QComboBox(parent), name);
    // Also refits the width when item texts change after the first show, which Qt's default policy
    // does not.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const int code : codes) {
        combo->addItem(QString::number(code), code);
    }
    return combo;
}

QLineEdit* TSettingsPage::Edit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    // Qt applies the limit to setText too, so a longer stored text is shown cut to 255 characters.
    edit->setMaxLength(255);
    return edit;
}

QSpinBox* TSettingsPage::Spin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* spin = Named(new QSpinBox(parent), name);
    // setValue later clamps to this range: with bounds of -10000 and 10000, a stored 12000 shows
    // as 10000.
    spin->setRange(minimum, maximum);
    // A number of a few digits needs no more room than that.
    spin->setMaximumWidth(spin->fontMetrics().averageCharWidth() * 14);
    return spin;
}

QLabel* TSettingsPage::Label(QWidget* parent, const char* name)
{
    auto* label = Named(new QLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

QRadioButton* TSettingsPage::Radio(QWidget* parent, const char* name)
{
    return Named(new QRadioButton(parent), name);
}

QPushButton* TSettingsPage::Button(QWidget* parent, const char* name)
{
    auto* button = Named(new QPushButton(parent), name);
    // In a dialog, an auto-default button can be pressed by Enter typed in another field.
    button->setAutoDefault(false);
    return button;
}

QLabel* TSettingsPage::Row(QFormLayout* form, const char* labelName, QWidget* field)
{
    auto* label = Named(new QLabel(form->parentWidget()), labelName);
    label->setBuddy(field);
    form->addRow(label, field);
    return label;
}

void TSettingsPage::SelectCode(QComboBox* combo, int code)
{
    const int index = combo->findData(code);
    // findData gives -1 for an unknown code, and setting that index would blank the combo.
    if (index >= 0) {
        combo->setCurrentIndex(index);
    }
}

std::optional<int> TSettingsPage::ChosenCode(const QComboBox* combo)
{
    if (combo->currentIndex() < 0) {
        return std::nullopt;
    }
    return combo->currentData().toInt();
}

void TSettingsPage::SetSpin(QSpinBox* spin, int value)
{
    spin->setValue(value);
}

int TSettingsPage::SpinValue(const QSpinBox* spin)
{
    return spin->value();
}

// Walks all the buttons, so with codes 1 and 2 a value of 5 leaves both unticked, which
// CheckedRadio then reports as nullopt.
void TSettingsPage::CheckRadio(const std::vector<std::pair<QRadioButton*, int>>& buttons, int code)
{
    for (const auto& [button, value] : buttons) {
        // Unticking one of an exclusive group needs the group off for a moment.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(value == code);
        button->setAutoExclusive(exclusive);
    }
}

std::optional<int> TSettingsPage::CheckedRadio(const std::vector<std::pair<QRadioButton*, int>>& buttons)
{
    for (const auto& [button, value] : buttons) {
        if (button->isChecked()) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Clientsettings
