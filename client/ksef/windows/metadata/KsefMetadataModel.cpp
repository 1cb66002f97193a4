/*
 * Presents the invoice metadata as a read-only flat table. A single static table of columns
 * supplies caption, alignment, width share and cell text, so the view and the static helpers can't
 * disagree about a column. The metadata is borrowed: Show swaps it inside a model reset, and the
 * owner must call Show again before freeing it.
 */
#include "client/ksef/windows/metadata/KsefMetadataModel.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/statutory/ksef/model/KsefInvoicesMetadata.h"

#include <QDateTime>

#include <array>
#include <numeric>

namespace Ksefwindows {

namespace {

using TInvoice = Ksef::TKsefInvoicesMetadata::TInvoice;

// Text is a plain function pointer, so the lambdas in the table below can't capture anything and
// work from the invoice alone.
struct TColumn
{
    const char* Caption;
    Qt::Alignment Alignment;
    double Share;
    QString (*Text)(const TInvoice& invoice);
};

QString Utf8(const std::string& text)
{
    return Velmocommons::ToQString(text);
}

QString Money(const Velmocommons::Currency& amount)
{
    return Utf8(Velmocommons::CurrencyToText(amount, 2));
}

// KSeF's moment with its offset as UTC, "yyyy-mm-dd hh:mm:ss UTC".
QString UtcText(const std::string& iso)
{
    // Half past midnight at +01:00 becomes 23:30:00 UTC of the day before, so the date shown can
    // differ from the one in the text. Text that doesn't parse is shown as it came.
    const QDateTime moment = QDateTime::fromString(Utf8(iso), Qt::ISODateWithMs);
    return moment.isValid() ? moment.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC")
                            : Utf8(iso);
}

// The position here is the column number. An entry too many doesn't compile, but one too few
// leaves a null Text pointer that CellText would call.
const std::array<TColumn, TKsefMetadataModel::ColumnCount> Columns{{
    {"Nr faktury", Qt::AlignLeft, 0.13, [](const TInvoice& i) { return Utf8(i.invoiceNumber); }},
    {"Data wystawienia", Qt::AlignHCenter, 0.10, [](const TInvoice& i) { return Utf8(i.issueDate); }},
    {"Data KSeF", Qt::AlignHCenter, 0.18, [](const TInvoice& i) { return UtcText(i.invoicingDate); }},
    {"Sprzedawca", Qt::AlignLeft, 0.15, [](const TInvoice& i) { return Utf8(i.seller.name); }},
    {"Ident. sprzedawcy", Qt::AlignLeft, 0.11, [](const TInvoice& i) { return Utf8(i.seller.nip); }},
    {"Nabywca", Qt::AlignLeft, 0.15, [](const TInvoice& i) { return Utf8(i.buyer.name); }},
    {"Ident. nabywcy", Qt::AlignLeft, 0.11, [](const TInvoice& i) { return Utf8(i.buyer.identifier.value); }},
    {"Netto", Qt::AlignRight, 0.09, [](const TInvoice& i) { return Money(i.netAmount); }},
    {"VAT", Qt::AlignRight, 0.09, [](const TInvoice& i) { return Money(i.vatAmount); }},
    {"Brutto", Qt::AlignRight, 0.09, [](const TInvoice& i) { return Money(i.grossAmount); }},
    {"Waluta", Qt::AlignHCenter, 0.08, [](const TInvoice& i) { return Utf8(i.currency); }},
    {"Rodzaj", Qt::AlignHCenter, 0.08, [](const TInvoice& i) { return Utf8(i.invoiceType); }},
    {"Tryb", Qt::AlignHCenter, 0.08, [](const TInvoice& i) { return Utf8(i.invoicingMode); }},
}};

} // namespace

void TKsefMetadataModel::Show(const Ksef::TKsefInvoicesMetadata* metadata)
{
    beginResetModel();
    FMetadata = metadata;
    FRows.resize(metadata != nullptr ? metadata->Invoices.size() : 0);
    // Each row starts as its own record number: three invoices give 0, 1, 2. Null metadata leaves
    // no rows.
    std::iota(FRows.begin(), FRows.end(), std::size_t{0});
    endResetModel();
}

double TKsefMetadataModel::WidthShare(int column)
{
    // The column isn't checked here or in the three helpers below, so callers must stay within 0
    // and columnCount() - 1.
    return Columns[static_cast<std::size_t>(column)].Share;
}

QString TKsefMetadataModel::Caption(int column)
{
    return QString::fromUtf8(Columns[static_cast<std::size_t>(column)].Caption);
}

Qt::Alignment TKsefMetadataModel::Alignment(int column)
{
    return Columns[static_cast<std::size_t>(column)].Alignment;
}

QString TKsefMetadataModel::CellText(const Ksef::TKsefInvoicesMetadata& metadata, std::size_t record, int column)
{
    return Columns[static_cast<std::size_t>(column)].Text(metadata.Invoices[record]);
}

int TKsefMetadataModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TKsefMetadataModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Columns.size());
}

QVariant TKsefMetadataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || FMetadata == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the full text, for cells too narrow to show it.
    case Qt::ToolTipRole:
        return CellText(*FMetadata, RecordOf(index.row()), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alignment(index.column()) | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TKsefMetadataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Keeps an out-of-range section away from the unchecked column table.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return Caption(section);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Alignment(section) | Qt::AlignVCenter);
    }
    return {};
}

} // namespace Ksefwindows
