/*
 * Edits the texts of one entry in a two-column table, language and text. Edit fills the table from
 * the entry, runs the dialog and writes the rows back only when it was accepted. In between the
 * cells are the only store of the texts: ShownTexts rebuilds the rows from them, both for Edit and
 * for refilling the table in OnShellLoaded.
 */
#include "client/framework/frames/dictionary/MultiLingualDictionaryEditWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_MultiLingualDictionaryEditWnd.h" // made by uic from MultiLingualDictionaryEditWnd.ui

#include <QHeaderView>
#include <QTableWidgetItem>

namespace Velmocommons {

namespace {

constexpr const char* EditSection = "MULTILINGUALDICTIONARYEDITWND";
constexpr int LanguageCell = 0;
constexpr int TextCell = 1;

QString EditText(const char* key)
{
    return ToQString(GTL_LngStr(EditSection, key));
}

} // namespace

TMultiLingualDictionaryEditWnd::TMultiLingualDictionaryEditWnd(QWidget* parent)
    : TBaseForm("MultiLingualDictionaryEditWnd", parent), FUi(std::make_unique<Ui::TMultiLingualDictionaryEditWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    QHeaderView& header = *FUi->MultiLingualDictionaryEditFrame->horizontalHeader();
    header.setSectionResizeMode(LanguageCell, QHeaderView::ResizeToContents);
    header.setSectionResizeMode(TextCell, QHeaderView::Stretch);
    connect(FUi->BOK, &QPushButton::clicked, this, &TMultiLingualDictionaryEditWnd::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TMultiLingualDictionaryEditWnd::~TMultiLingualDictionaryEditWnd() = default;

void TMultiLingualDictionaryEditWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    FUi->MultiLingualDictionaryEditFrame->setHorizontalHeaderLabels({EditText("LanguageCol"), EditText("ValueCol")});
    // Refilling renews the caption of the default text. The rows are read from the cells first, so
    // what the user has typed so far survives.
    if (FUi->MultiLingualDictionaryEditFrame->rowCount() > 0) {
        ShowTexts(ShownTexts());
    }
}

void TMultiLingualDictionaryEditWnd::accept()
{
    // Leaving the cell's editor writes its text into the cell.
    FUi->BOK->setFocus();
    // Edit reads the cells as soon as exec returns, so the focus has to move before the dialog
    // closes.
    TBaseForm::accept();
}

bool TMultiLingualDictionaryEditWnd::Edit(Datacore::TBasicDataObject& entry)
{
    ShowTexts(LanguageTextsOf(entry));
    QTableWidget& table = *FUi->MultiLingualDictionaryEditFrame;
    // Row 0 is the default text, because LanguageTextsOf puts it first.
    table.setCurrentCell(0, TextCell);
    table.setFocus();
    if (exec() != Accepted) {
        return false;
    }
    // The entry is touched only here, after acceptance, which is what keeps it unchanged on
    // cancel.
    ApplyLanguageTexts(ShownTexts(), entry);
    return true;
}

void TMultiLingualDictionaryEditWnd::ShowTexts(const std::vector<TLanguageText>& texts)
{
    QTableWidget& table = *FUi->MultiLingualDictionaryEditFrame;
    // The window is reused, so the row count follows the new texts; surplus rows go together with
    // their items.
    table.setRowCount(static_cast<int>(texts.size()));
    const std::string defaultCaption = GTL_LngStr(EditSection, "DefaultLanguage");
    for (int row = 0; row < table.rowCount(); ++row) {
        const TLanguageText& text = texts[static_cast<std::size_t>(row)];
        auto* language = new QTableWidgetItem(ToQString(LanguageTextCaption(text.language, defaultCaption)));
        // Enabled alone, without the editable and selectable flags, keeps the language column
        // read-only.
        language->setFlags(Qt::ItemIsEnabled);
        language->setTextAlignment(Qt::AlignCenter);
        // The position travels with the cell, since the caption could not be turned back into it;
        // -1 marks the default text.
        language->setData(Qt::UserRole, text.language);
        table.setItem(row, LanguageCell, language);
        // The table owns its items and deletes the one that a new item replaces.
        table.setItem(row, TextCell, new QTableWidgetItem(ToQString(text.text)));
    }
}

std::vector<TLanguageText> TMultiLingualDictionaryEditWnd::ShownTexts() const
{
    const QTableWidget& table = *FUi->MultiLingualDictionaryEditFrame;
    std::vector<TLanguageText> texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Relies on ShowTexts having put an item into both cells of each row; item() would be null
        // for a cell never filled.
        texts.push_back({table.item(row, LanguageCell)->data(Qt::UserRole).toInt(),
                         ToStdString(table.item(row, TextCell)->text())});
    }
    return texts;
}

} // namespace Velmocommons
