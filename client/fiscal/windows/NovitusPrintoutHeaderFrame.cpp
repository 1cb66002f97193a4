#include "client/fiscal/windows/NovitusPrintoutHeaderFrame.h"

#include "client/fiscal/windows/NovitusPrintoutHeaderLineWindow.h"
#include "client/fiscal/windows/WindowText.h"
#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/ShellText.h"
#include "ui_NovitusPrintoutHeaderFrame.h" // made by uic from NovitusPrintoutHeaderFrame.ui

#include <QHeaderView>

namespace Clientfiscal {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view FrameSection = "NOVITUSPRINTOUTHEADERFRAME";
constexpr int TextColumn = 0;
constexpr int AlignmentColumn = 1;
constexpr int FontColumn = 2;

// The shell's list of the key, each item falling back to the Polish one.
template <std::size_t Count>
std::array<std::string, Count> ListTexts(std::string_view key, std::string_view polish)
{
    const std::string list = FiscalWindowText(FrameSection, key, polish);
    std::array<std::string, Count> texts;
    for (std::size_t i = 0; i < Count; ++i) {
        const int index = static_cast<int>(i);
        texts[i] = std::string(Velmocommons::ShellListItem(list, index)
                                   .value_or(Velmocommons::ShellListItem(polish, index).value_or("")));
    }
    return texts;
}

} // namespace

TNovitusPrintoutHeaderFrame::TNovitusPrintoutHeaderFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TNovitusPrintoutHeaderFrame>())
{
    FUi->setupUi(this);
    FTexts.Alignments =
        ListTexts<PrintoutHeaderAlignments>("TextAlignment", "do lewej;wyśrodkowany;do prawej;");
    FTexts.FontAttributes = ListTexts<PrintoutHeaderFontAttributes>(
        "FontAttributes", "szeroka;pogrubiona;2x wysoka;2x szeroka;odwrócona;4x wysoka;4x szeroka;");
    FTexts.Empty = FiscalWindowText(FrameSection, "Empty", "(pusty)");
    // The frame lives in windows of other sections, so it takes its own texts.
    for (QPushButton* button :
         {FUi->BAddLine, FUi->BEditLine, FUi->BDeleteLine, FUi->BLineUp, FUi->BLineDown})
        button->setText(ToQString(
            FiscalWindowText(FrameSection, ToStdString(button->objectName()), ToStdString(button->text()))));
    const auto columns = ListTexts<3>("ListView", "Tekst;Wyrównanie;Czcionka;");
    FUi->ListView->setHeaderLabels({ToQString(columns[0]), ToQString(columns[1]), ToQString(columns[2])});
    FUi->ListView->headerItem()->setTextAlignment(AlignmentColumn, Qt::AlignCenter);
    FUi->ListView->headerItem()->setTextAlignment(FontColumn, Qt::AlignCenter);
    FUi->ListView->setColumnWidth(TextColumn, 180);
    FUi->ListView->setColumnWidth(AlignmentColumn, 100);
    FUi->ListView->setColumnWidth(FontColumn, 120);
    // The selection stays visible while another control has the focus.
    QPalette palette = FUi->ListView->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    FUi->ListView->setPalette(palette);

    connect(FUi->ListView, &QTreeWidget::itemSelectionChanged, this,
            &TNovitusPrintoutHeaderFrame::UpdateInterface);
    connect(FUi->ListView, &QTreeWidget::itemDoubleClicked, this, &TNovitusPrintoutHeaderFrame::DoEdit);
    connect(FUi->BAddLine, &QPushButton::clicked, this, &TNovitusPrintoutHeaderFrame::AddLine);
    connect(FUi->BEditLine, &QPushButton::clicked, this, &TNovitusPrintoutHeaderFrame::DoEdit);
    connect(FUi->BDeleteLine, &QPushButton::clicked, this, &TNovitusPrintoutHeaderFrame::DeleteLine);
    connect(FUi->BLineUp, &QPushButton::clicked, this, [this] { MoveSelectedLine(-1); });
    connect(FUi->BLineDown, &QPushButton::clicked, this, [this] { MoveSelectedLine(1); });
    UpdateInterface();
}

TNovitusPrintoutHeaderFrame::~TNovitusPrintoutHeaderFrame() = default;

void TNovitusPrintoutHeaderFrame::Load(TPrintoutHeader& header)
{
    FPrintoutHeader = &header;
    FUi->ListView->setUpdatesEnabled(false);
    FUi->ListView->clear();
    for (std::size_t row = 0; row < header.Lines.size(); ++row) {
        new QTreeWidgetItem(FUi->ListView);
        RefreshItem(static_cast<int>(row));
    }
    FUi->ListView->setUpdatesEnabled(true);
    UpdateInterface();
}

void TNovitusPrintoutHeaderFrame::UpdateInterface()
{
    const TPrintoutHeaderButtons buttons =
        PrintoutHeaderButtons(Selected(), FUi->ListView->topLevelItemCount());
    FUi->BAddLine->setEnabled(buttons.Add && FPrintoutHeader != nullptr);
    FUi->BEditLine->setEnabled(buttons.Edit);
    FUi->BDeleteLine->setEnabled(buttons.Delete);
    FUi->BLineUp->setEnabled(buttons.Up);
    FUi->BLineDown->setEnabled(buttons.Down);
}

void TNovitusPrintoutHeaderFrame::RefreshItem(int row)
{
    QTreeWidgetItem* item = FUi->ListView->topLevelItem(row);
    const TPrintoutHeaderRow texts =
        PrintoutHeaderRow(FPrintoutHeader->Lines[static_cast<std::size_t>(row)], FTexts);
    item->setText(TextColumn, ToQString(texts.Text));
    item->setText(AlignmentColumn, ToQString(texts.Alignment));
    item->setText(FontColumn, ToQString(texts.Font));
    item->setTextAlignment(AlignmentColumn, Qt::AlignCenter);
    item->setTextAlignment(FontColumn, Qt::AlignCenter);
}

void TNovitusPrintoutHeaderFrame::AddLine()
{
    if (FPrintoutHeader == nullptr)
        return;
    FPrintoutHeader->Lines.emplace_back();
    TNovitusPrintoutHeaderLineWindow window(this->window());
    if (window.Execute(FPrintoutHeader->Lines.back())) {
        new QTreeWidgetItem(FUi->ListView);
        const int row = FUi->ListView->topLevelItemCount() - 1;
        RefreshItem(row);
        Select(row);
    } else {
        FPrintoutHeader->Lines.pop_back();
    }
    UpdateInterface();
}

void TNovitusPrintoutHeaderFrame::DoEdit()
{
    const int row = Selected();
    if (row < 0)
        return;
    TNovitusPrintoutHeaderLineWindow window(this->window());
    if (window.Execute(FPrintoutHeader->Lines[static_cast<std::size_t>(row)]))
        RefreshItem(row);
    UpdateInterface();
}

void TNovitusPrintoutHeaderFrame::DeleteLine()
{
    const int row = Selected();
    if (row >= 0 && FPrintoutHeader->DeleteLine(row))
        delete FUi->ListView->takeTopLevelItem(row);
    UpdateInterface();
}

void TNovitusPrintoutHeaderFrame::MoveSelectedLine(int delta)
{
    const int row = Selected();
    if (FPrintoutHeader == nullptr)
        return;
    if (const std::optional<int> moved = MovePrintoutHeaderLine(*FPrintoutHeader, row, delta)) {
        RefreshItem(row);
        RefreshItem(*moved);
        Select(*moved);
    }
    UpdateInterface();
}

int TNovitusPrintoutHeaderFrame::Selected() const
{
    const QList<QTreeWidgetItem*> selected = FUi->ListView->selectedItems();
    return selected.size() == 1 ? FUi->ListView->indexOfTopLevelItem(selected.front()) : -1;
}

void TNovitusPrintoutHeaderFrame::Select(int row)
{
    QTreeWidgetItem* item = FUi->ListView->topLevelItem(row);
    FUi->ListView->clearSelection();
    FUi->ListView->setCurrentItem(item);
    item->setSelected(true);
    FUi->ListView->scrollToItem(item);
}

} // namespace Clientfiscal
