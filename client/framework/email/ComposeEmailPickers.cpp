/*
 * Wraps one combo box in a modal window and turns the user's choice into an optional value. The
 * base class builds the form, ties its buttons to accept and reject, and runs the popup in
 * Execute. The derived windows fill the list in their constructors; their Ask presets the list,
 * calls Execute and reads the current text back, or returns nothing after Cancel. An instance is
 * reused, so a selection that Ask does not overwrite is the one left by the call before.
 */
#include "client/framework/email/ComposeEmailPickers.h"

#include "client/commons/email/ComposeEmailRules.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_ComposeEmailPickerWnd.h" // made by uic from ComposeEmailPickerWnd.ui

namespace Velmocommons {

// The section is copied into the base rather than moved, because the body still needs it for the
// object name.
TComposeEmailPickerWnd::TComposeEmailPickerWnd(std::string section, const char* listName, bool editable,
                                               QWidget* parent)
    : TBaseForm(section, parent)
    , FUi(std::make_unique<Ui::TComposeEmailPickerWnd>())
{
    FUi->setupUi(this);
    // The window's and the list's names are their keys in the section.
    setObjectName(QString::fromStdString(section));
    FUi->CBValue->setObjectName(QString::fromLatin1(listName));
    FUi->CBValue->setEditable(editable);
    // A typed value is taken, never added to the list.
    FUi->CBValue->setInsertPolicy(QComboBox::NoInsert);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TComposeEmailPickerWnd::~TComposeEmailPickerWnd() = default;

QComboBox& TComposeEmailPickerWnd::List() const
{
    return *FUi->CBValue;
}

QPushButton& TComposeEmailPickerWnd::OkButton() const
{
    return *FUi->BOK;
}

bool TComposeEmailPickerWnd::Execute(QWidget* parent)
{
    // Undoes the popup setup on every way out, an exception from exec included; declared before
    // InitializeDynamicPopup so that it covers that call too.
    struct TPopupScope
    {
        TComposeEmailPickerWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->CBValue->setFocus();
    return exec() == Accepted;
}

TComposeEmailFontFaceWnd::TComposeEmailFontFaceWnd(QWidget* parent)
    : TComposeEmailPickerWnd("ComposeEmailFontFaceWnd", "CBFonts", false, parent)
{
    List().addItems({QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Tahoma"),
                     QStringLiteral("Times New Roman"), QStringLiteral("Verdana")});
    GTL_UpdateMe(*this);
}

std::optional<std::string> TComposeEmailFontFaceWnd::Ask(QWidget* parent, const std::string& face)
{
    // findText matches the whole text and its case, so "arial" gives -1 and the selection stays as
    // it was: "Arial", the first item, on a new window.
    if (const int item = List().findText(ToQString(face)); item >= 0) {
        List().setCurrentIndex(item);
    }
    if (!Execute(parent)) {
        return std::nullopt;
    }
    return ToStdString(List().currentText());
}

TComposeEmailFontSizeWnd::TComposeEmailFontSizeWnd(QWidget* parent)
    : TComposeEmailPickerWnd("ComposeEmailFontSizeWnd", "CBSize", true, parent)
{
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 22, 26, 32, 36, 48, 72}) {
        List().addItem(QString::number(size));
    }
    // Connected after the list is filled, so adding the sizes does not run UpdateButtons.
    connect(&List(), &QComboBox::editTextChanged, this, &TComposeEmailFontSizeWnd::UpdateButtons);
    GTL_UpdateMe(*this);
}

std::optional<int> TComposeEmailFontSizeWnd::Ask(QWidget* parent, int size)
{
    // Deselecting also clears the edit text, so it has to come before setEditText. A size outside
    // the list, such as 13, then simply stands as typed text.
    List().setCurrentIndex(-1);
    List().setEditText(QString::number(size));
    // editTextChanged comes only when the text differs, so OK is set here for the starting size
    // without relying on the signal.
    UpdateButtons();
    if (!Execute(parent)) {
        return std::nullopt;
    }
    return Clientcommons::FontSizeOfText(ToStdString(List().currentText()));
}

void TComposeEmailFontSizeWnd::UpdateButtons()
{
    // A disabled default button ignores Enter, so no size but a number above 0 is taken.
    OkButton().setEnabled(Clientcommons::FontSizeOfText(ToStdString(List().currentText())).has_value());
}

} // namespace Velmocommons
