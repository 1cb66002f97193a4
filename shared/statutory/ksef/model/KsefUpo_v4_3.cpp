/*
 * Copies the elements of a KSeF receipt into the flat fields of TKsefUpo_v4_3. Parse checks the
 * root's name and namespace, then sorts its children: plain texts go through constant tables that
 * pair an element name with the member it fills, while nested and dated elements have code of
 * their own. The namespace found on the root is handed down to every level and decides which
 * children are looked at. Everything is gathered in a separate object that replaces the reader's
 * content at the end.
 */
#include "shared/statutory/ksef/model/KsefUpo_v4_3.h"

#include "shared/foundation/dates/Iso8601.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Ksef {

namespace {

using Velmocommons::TDateTime;
using Velmocommons::XmlElement;

// Only the root is compared with this list. The children are then held to the root's own
// namespace, so a v4-2 element under a v4-3 root is skipped.
constexpr std::array<std::string_view, 2> UpoNamespaces = {"http://upo.schematy.mf.gov.pl/KSeF/v4-3",
                                                          "http://upo.schematy.mf.gov.pl/KSeF/v4-2"};

std::string Text(const XmlElement& element)
{
    const std::string text = Velmocommons::GetXmlContentText(element, 0);
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // A text of blanks only must leave here, as substr would throw for a start of npos. Otherwise
    // the length below is last - first + 1: for " AB\n" that is 2 - 1 + 1 = 2.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The parsed value is used only when the conversion succeeds, so a text it cannot read gives 0 and
// not a half-read date.
TDateTime DateTimeInUtc(const XmlElement& element)
{
    TDateTime value = 0;
    return Velmocommons::TryIso8601ToDateTime(Text(element), value) ? value : 0;
}

// A record's text fields by the names of their elements.
template <class Record> struct TTextField
{
    // Views a string literal in the tables below, so it stays valid for the whole run.
    std::string_view Name;
    std::string Record::*Field;
};

// Tells whether the table knew the element, so that a caller goes on to its nested or dated
// elements only when the answer is false.
template <class Record, std::size_t Count>
bool ReadTextField(const std::array<TTextField<Record>, Count>& fields, const XmlElement& element,
                   Record& record)
{
    for (const auto& field : fields)
        if (element.HasLocalName(field.Name)) {
            record.*field.Field = Text(element);
            return true;
        }
    return false;
}

// Calls read for each child element in the receipt's namespace.
template <class Read> void ForEachChild(const XmlElement& parent, std::string_view upoNamespace, Read read)
{
    for (const XmlElement& child : parent.ChildElements())
        if (child.NamespaceUri() == upoNamespace)
            read(child);
}

using TUpo = TKsefUpo_v4_3;

// The names must equal the elements' local names exactly; one that no table or branch knows is
// dropped without an error.
constexpr std::array<TTextField<TUpo>, 4> UpoTexts = {{
    {"NazwaPodmiotuPrzyjmujacego", &TUpo::NazwaPodmiotuPrzyjmujacego},
    {"NumerReferencyjnySesji", &TUpo::NumerReferencyjnySesji},
    {"NazwaStrukturyLogicznej", &TUpo::NazwaStrukturyLogicznej},
    {"KodFormularza", &TUpo::KodFormularza},
}};

constexpr std::array<TTextField<TUpo::TIdKontekstu>, 3> ContextTexts = {{
    {"Nip", &TUpo::TIdKontekstu::Nip},
    {"IdZlozonyVatUE", &TUpo::TIdKontekstu::IdZlozonyVatUE},
    {"IdWewnetrzny", &TUpo::TIdKontekstu::IdWewnetrzny},
}};

// Holds only the members that are strings. The three dates need converting and are handled in
// ReadDocument.
constexpr std::array<TTextField<TUpo::TDokument>, 5> DocumentTexts = {{
    {"NipSprzedawcy", &TUpo::TDokument::NipSprzedawcy},
    {"NumerKSeFDokumentu", &TUpo::TDokument::NumerKSeFDokumentu},
    {"NumerFaktury", &TUpo::TDokument::NumerFaktury},
    {"SkrotDokumentu", &TUpo::TDokument::SkrotDokumentu},
    {"TrybWysylki", &TUpo::TDokument::TrybWysylki},
}};

// The result of ReadTextField is ignored because the context has nothing but text fields: an
// unknown element is simply passed over.
TUpo::TIdKontekstu ReadContext(const XmlElement& element, std::string_view upoNamespace)
{
    TUpo::TIdKontekstu context;
    ForEachChild(element, upoNamespace, [&](const XmlElement& child) { ReadTextField(ContextTexts, child, context); });
    return context;
}

TUpo::TUwierzytelnienie ReadAuthentication(const XmlElement& element, std::string_view upoNamespace)
{
    TUpo::TUwierzytelnienie authentication;
    ForEachChild(element, upoNamespace, [&](const XmlElement& child) {
        if (child.HasLocalName("IdKontekstu"))
            authentication.IdKontekstu = ReadContext(child, upoNamespace);
        else if (child.HasLocalName("SkrotDokumentuUwierzytelniajacego"))
            authentication.SkrotDokumentuUwierzytelniajacego = Text(child);
    });
    return authentication;
}

// The return inside the lambda ends the work on one child only, and the walk goes on with the
// next. The issue date is a plain day and is read by SqlTextToDate, while the two moments of
// sending and numbering are converted to UTC.
TUpo::TDokument ReadDocument(const XmlElement& element, std::string_view upoNamespace)
{
    TUpo::TDokument document;
    ForEachChild(element, upoNamespace, [&](const XmlElement& child) {
        if (ReadTextField(DocumentTexts, child, document))
            return;
        if (child.HasLocalName("DataWystawieniaFaktury"))
            document.DataWystawieniaFaktury = Velmocommons::SqlTextToDate(Text(child));
        else if (child.HasLocalName("DataPrzeslaniaDokumentu"))
            document.DataPrzeslaniaDokumentu = DateTimeInUtc(child);
        else if (child.HasLocalName("DataNadaniaNumeruKSeF"))
            document.DataNadaniaNumeruKSeF = DateTimeInUtc(child);
    });
    return document;
}

} // namespace

bool TKsefUpo_v4_3::Parse(const XmlElement& root)
{
    const std::string_view upoNamespace = root.NamespaceUri();
    if (!root.HasLocalName("Potwierdzenie") ||
        std::find(UpoNamespaces.begin(), UpoNamespaces.end(), upoNamespace) == UpoNamespaces.end())
        return false;
    TKsefUpo_v4_3 read;
    ForEachChild(root, upoNamespace, [&](const XmlElement& child) {
        if (ReadTextField(UpoTexts, child, read))
            return;
        // Each Dokument replaces the whole earlier record. A field that the last one lacks is
        // therefore empty, not left over from the one before.
        if (child.HasLocalName("Uwierzytelnienie"))
            read.Uwierzytelnienie = ReadAuthentication(child, upoNamespace);
        else if (child.HasLocalName("Dokument"))
            read.Dokument = ReadDocument(child, upoNamespace);
    });
    *this = read;
    return true;
}

} // namespace Ksef
