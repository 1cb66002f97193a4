// The sections that close the page: advance invoices, transaction conditions, the footer with the
// verification QR code, and the attachments.
#include "client/ksef/visualizer/FileUrl.h"
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/visualizer/VisualizerTree.h"

#include "client/printouts/designed/PngImage.h"
#include "client/printouts/designed/QrCodeImage.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Ksefvisualizer {

using namespace KsefFa_v3_0;
using Docoutput::StrForRender;

namespace {

// Counted in modules, not pixels, and added on each side of the code: a 21-module code is framed
// to 21 + 2 * 3 = 27 modules per side.
constexpr int QrQuietZone = 3;
constexpr int QrPixelsPerModule = 5;

bool IsWebLink(const std::string& link)
{
    const auto startsWith = [&](std::string_view prefix) {
        // Keeps link[i] within the text when the link is shorter than the prefix.
        if (link.size() < prefix.size())
            return false;
        // std::tolower is undefined for negative values, which a plain char can hold for bytes of
        // non-ASCII text; hence the cast.
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(link[i])) != prefix[i])
                return false;
        return true;
    };
    return startsWith("https://") || startsWith("http://");
}

// Copies the code into the middle of a larger light square. Both matrices are stored row by row,
// so an index is row * Size + column, each with its own Size.
Docoutput::TDotMatrix WithQuietZone(const Docoutput::TDotMatrix& code, int zone)
{
    Docoutput::TDotMatrix framed;
    framed.Size = code.Size + 2 * zone;
    // Zero means light, so the frame needs no further writing. With Size 21 and zone 3 there are
    // 27 * 27 = 729 cells, and module (0, 0) of the code lands at 3 * 27 + 3 = 84.
    framed.Dark.assign(static_cast<std::size_t>(framed.Size) * static_cast<std::size_t>(framed.Size), 0);
    for (int r = 0; r < code.Size; ++r)
        for (int c = 0; c < code.Size; ++c)
            framed.Dark[static_cast<std::size_t>((r + zone) * framed.Size + c + zone)] =
                code.Dark[static_cast<std::size_t>(r * code.Size + c)];
    return framed;
}

// Key/value table of the attachments: a list of items whose first two elements are key and value.
template <class TList, class TKey, class TValue>
void WriteAttachmentPairs(std::vector<std::string>& out, const TList& items, TKey key, TValue value)
{
    // The accessors key and value let one function serve both kinds of metadata, whose elements
    // have different names: ZKlucz and ZWartosc for a block, TKlucz and TWartosc for a table.
    out.push_back("<table class=\"attachments-table\">");
    out.push_back("<tr><th>" + StrForRender("Klucz") + "</th><th class=\"right-edge\">" + StrForRender("Wartość") +
                  "</th></tr>");
    for (int i = 0; i < items.ChildCount(); ++i)
        out.push_back("<tr><td>" + StrForRender(TextOf(key(items.Item(i)))) + "</td><td>" +
                      StrForRender(TextOf(value(items.Item(i)))) + "</td></tr>");
    out.push_back("</table>");
}

// Header, rows and sums are each written from their own list, cell by cell as they come: a row
// with fewer cells than the header is not filled up. With all three lists empty this would give a
// bare table, which the caller rules out beforehand.
void WriteAttachmentTable(std::vector<std::string>& out, const TKsefFa_FakturaZalacznikBlokDanychTabela& table)
{
    const auto& columns = table.TNaglowek.Kol;
    out.push_back("<table class=\"attachments-table\">");
    if (columns.HasItems()) {
        out.push_back("<tr>");
        // The last heading gets the right-edge class; with a single column that is also the first
        // one.
        for (int i = 0; i < columns.ChildCount(); ++i)
            out.push_back(std::string("<th") + (i + 1 == columns.ChildCount() ? " class=\"right-edge\"" : "") + ">" +
                          StrForRender(TextOf(columns.Item(i).NKom)) + "</th>");
        out.push_back("</tr>");
    }
    for (int i = 0; i < table.Wiersz.ChildCount(); ++i) {
        const Xsd::TXsdValuesList& cells = table.Wiersz.Item(i).WKom;
        out.push_back("<tr>");
        for (int c = 0; c < cells.Count(); ++c)
            out.push_back("<td>" + StrForRender(cells.ValueAt(c)->GetText()) + "</td>");
        out.push_back("</tr>");
    }
    const Xsd::TXsdValuesList& sums = table.Suma.SKom;
    // An empty sum list must not open a row, since it would leave a line without cells.
    if (Present(table.Suma) && sums.HasItems()) {
        out.push_back("<tr>");
        for (int c = 0; c < sums.Count(); ++c)
            out.push_back("<td class=\"cell-sum\">" + StrForRender(sums.ValueAt(c)->GetText()) + "</td>");
        out.push_back("</tr>");
    }
    out.push_back("</table>");
}

} // namespace

void TKsef2InvoiceVisualizer::WriteAdvanceInvoices()
{
    const auto& advances = Document->Document().Fa.FakturaZaliczkowa;
    if (!advances.HasItems())
        return;
    OpenRow();
    OpenWideLeftSection("Faktury zaliczkowe");
    WriteChildren(advances, 0, nullptr, nullptr);
    CloseSection();
    CloseRow();
}

void TKsef2InvoiceVisualizer::WriteTransactionConditions()
{
    const auto& conditions = Document->Document().Fa.WarunkiTransakcji;
    if (!Present(conditions))
        return;
    OpenRow();
    OpenLeftSection("Warunki transkacji");
    WriteChildren(conditions, 0, nullptr, nullptr);
    CloseSection();
    CloseRow();
}

// The row is opened and closed even when there is neither a footer nor a link. The QR code stands
// to the right of the footer, or takes the left place when there is none.
void TKsef2InvoiceVisualizer::WriteFooter()
{
    const TKsefFa_FakturaStopka& footer = Document->Document().Stopka;
    OpenRow();
    if (Present(footer)) {
        OpenLeftSection("Stopka");
        WriteChildren(footer, 0, nullptr, nullptr);
        CloseSection();
    }
    if (!VerificationLink.empty()) {
        // Must come before QrImagePath is read below, because this call sets it. If it throws, the
        // row opened above stays unclosed in Output.
        CreateQrImageFile();
        if (Present(footer))
            OpenRightSection("Kod QR");
        else
            OpenLeftSection("Kod QR");
        Append("<div class=\"qr-code-image-container\">");
        const std::string picture = "<img src=\"" + FileUrlOf(QrImagePath) + "\" class=\"qr-code-image\" />";
        // Only a web link is offered to follow; its text may come from downloaded data.
        if (IsWebLink(VerificationLink))
            Append("<a href=\"" + StrForRender(VerificationLink) + "\" target=\"__blank\" class=\"qr-code-link\">" +
                   picture + "</a>");
        else
            Append(picture);
        Append("<div>" + StrForRender(KsefNumber) + "</div>");
        Append("</div>");
        CloseSection();
    }
    CloseRow();
}

// The link is encoded before anything is created on disk, so a link that cannot be encoded leaves
// no new folder behind. The earlier picture is gone by then.
void TKsef2InvoiceVisualizer::CreateQrImageFile()
{
    RemoveQrImageFile();
    const Docoutput::TDotMatrix matrix = WithQuietZone(Docoutput::EncodeQrCode(VerificationLink), QrQuietZone);
    // mkdtemp makes the folder readable by its owner only; the file gets the same privacy.
    std::string folder = (std::filesystem::temp_directory_path() / "kvqr-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer; afterwards folder
    // holds the real name.
    if (mkdtemp(folder.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "Nie można utworzyć folderu na obraz kodu QR");
    m_qrFolder = folder;
    const std::filesystem::path path = m_qrFolder / "qr.png";
    // O_EXCL makes the call fail if the name exists already, and the mode is set at creation,
    // before any picture data is written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "Nie można utworzyć obrazu kodu QR " + path.string());
    ::close(fd);
    // Recorded before the picture is written, so that RemoveQrImageFile can still find and delete
    // the file when writing fails.
    QrImagePath = path.string();
    if (!Docoutput::WriteDotMatrixPng(matrix, QrPixelsPerModule, path))
        throw std::runtime_error("Nie można zapisać obrazu kodu QR: " + path.string());
}

// Does not look at DeleteQrImageFile, so a new picture replaces the earlier one whatever that flag
// says.
void TKsef2InvoiceVisualizer::RemoveQrImageFile()
{
    if (QrImagePath.empty())
        return;
    std::error_code failed;
    // The overload with an error code does not throw. A file that is already missing is no error,
    // so the path is then cleared as after a deletion.
    std::filesystem::remove(QrImagePath, failed);
    if (failed)
        return;
    QrImagePath.clear();
    if (!m_qrFolder.empty()) {
        // Removes the folder only if it is empty. The result is ignored and the folder is
        // forgotten either way.
        std::filesystem::remove(m_qrFolder, failed);
        m_qrFolder.clear();
    }
}

void TKsef2InvoiceVisualizer::WriteAttachments()
{
    const TKsefFa_FakturaZalacznik& attachment = Document->Document().Zalacznik;
    if (!Present(attachment) || !attachment.BlokDanych.HasItems())
        return;
    Append("<div class=\"attachments\">");
    Append("<div class=\"attachments-header\">" + StrForRender("Załączniki") + "</div>");
    for (int i = 0; i < attachment.BlokDanych.ChildCount(); ++i) {
        const auto& block = attachment.BlokDanych.Item(i);
        // Separates neighbours only: three blocks get two dividers.
        if (i > 0)
            Append("<div class=\"attachments-hr\"></div>");
        Append("<div class=\"attachments-datablock-header-header\">" +
               StrForRender("Załącznik nr " + std::to_string(i + 1)) + "</div>");
        if (Present(block.ZNaglowek))
            Append("<div class=\"attachments-datablock-header-text\">" + StrForRender(TextOf(block.ZNaglowek)) +
                   "</div>");
        if (block.MetaDane.HasItems()) {
            Append("<div class=\"attachments-datablock-metadata-header\">" + StrForRender("Metadane") + "</div>");
            WriteAttachmentPairs(
                *Output, block.MetaDane, [](const auto& item) -> const Xsd::TXsdElement& { return item.ZKlucz; },
                [](const auto& item) -> const Xsd::TXsdElement& { return item.ZWartosc; });
        }
        const Xsd::TXsdValuesList& paragraphs = block.Tekst.Akapit;
        if (Present(block.Tekst) && paragraphs.HasItems()) {
            Append("<div class=\"attachments-datablock-text-header\">" + StrForRender("Tekst") + "</div>");
            Append("<div class=\"attachments-datablock-text-text-container\">");
            // Each paragraph becomes an element of its own, which keeps the division of the text
            // without line breaks in the markup.
            for (int p = 0; p < paragraphs.Count(); ++p)
                Append("<div class=\"attachments-datablock-text-text\">" +
                       StrForRender(paragraphs.ValueAt(p)->GetText()) + "</div>");
            Append("</div>");
        }
        for (int t = 0; t < block.Tabela.ChildCount(); ++t) {
            const auto& table = block.Tabela.Item(t);
            Append("<div class=\"attachments-datablock-table-header\">" + StrForRender("Tabela") + "</div>");
            if (table.TMetaDane.HasItems())
                WriteAttachmentPairs(
                    *Output, table.TMetaDane, [](const auto& item) -> const Xsd::TXsdElement& { return item.TKlucz; },
                    [](const auto& item) -> const Xsd::TXsdElement& { return item.TWartosc; });
            if (Present(table.Opis))
                Append("<div class=\"attachments-datablock-table-description\">" + StrForRender(TextOf(table.Opis)) +
                       "</div>");
            // The same condition by which WriteAttachmentTable writes its sum row. A table with
            // only metadata or a description thus gets its heading and those parts, but no empty
            // grid.
            const bool sums = Present(table.Suma) && table.Suma.SKom.HasItems();
            if (table.TNaglowek.Kol.HasItems() || table.Wiersz.HasItems() || sums)
                WriteAttachmentTable(*Output, table);
        }
    }
    Append("</div>");
}

} // namespace Ksefvisualizer
