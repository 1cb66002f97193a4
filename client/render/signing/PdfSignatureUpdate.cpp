/*
 * Builds the signed file in two steps around a placeholder of fixed length. PrepareSignatureUpdate
 * copies the file, appends the new and rewritten objects, the cross-reference section and the
 * trailer, and then fills in /ByteRange. The signature is to be computed over SignedBefore and
 * SignedAfter of the result, after which EmbedSignature writes it as hex over the placeholder's
 * zeros. Neither late write changes the length of the bytes, so the recorded offsets stay true.
 */
#include "client/render/signing/PdfSignatureUpdate.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Docoutput::Pdf {

namespace {

// Reserves ten digits for each of three numbers, 36 characters in all; the real range is written
// over it once the file's length is known.
constexpr std::string_view ByteRangePlaceholder = "[0 0000000000 0000000000 0000000000]";

// Gives the time in UTC, which the closing Z states: time 0 becomes "(D:19700101000000Z)". The tm
// fields count years from 1900 and months from 0, hence the additions.
std::string PdfDate(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "(D:%04d%02d%02d%02d%02d%02dZ)", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

struct TNewObject
{
    TReference Reference;
    std::string Body;
};

// Expects the offsets sorted by object number, since only neighbours that follow each other share
// a subsection: objects 4, 12, 13 and 14 give the headers "4 1" and "12 3". Each entry ends in
// "\r\n" to make up the 20 bytes the format prescribes.
std::string XrefSection(const std::vector<std::pair<unsigned, std::size_t>>& offsets)
{
    std::string text = "xref\n0 1\n0000000000 65535 f\r\n";
    char entry[24];
    for (std::size_t i = 0; i < offsets.size();) {
        std::size_t run = i + 1;
        while (run < offsets.size() && offsets[run].first == offsets[run - 1].first + 1) {
            ++run;
        }
        text += std::to_string(offsets[i].first) + ' ' + std::to_string(run - i) + '\n';
        for (; i < run; ++i) {
            std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets[i].second);
            text += entry;
        }
    }
    return text;
}

// An array's text with the reference added at its end; false for any other value.
bool AppendToArray(std::string& array, TReference reference)
{
    if (array.size() < 2 || array.front() != '[' || array.back() != ']') {
        return false;
    }
    array.insert(array.size() - 1, " " + WriteReference(reference));
    return true;
}

} // namespace

std::optional<TPreparedSignature> PrepareSignatureUpdate(std::string_view file, const TPdfFileStructure& structure,
                                                         const TSignatureTexts& texts)
{
    std::vector<TDictEntry> catalog = structure.Catalog().Entries;
    std::vector<TDictEntry> page = structure.FirstPage().Entries;
    // An existing form is not merged with. A catalog and a page with the same number would put one
    // object into the update twice.
    if (FindEntry(catalog, "AcroForm") != nullptr ||
        structure.Catalog().Reference.Number == structure.FirstPage().Reference.Number) {
        return std::nullopt;
    }
    // The trailer's /Size is the first free number: with a /Size of 20 the new objects are 20, 21
    // and 22, and the new trailer says 23.
    const TReference signature{structure.Size(), 0};
    const TReference field{structure.Size() + 1, 0};
    const TReference form{structure.Size() + 2, 0};
    // The field joins the page's annotations: in the page's own array, or in the array object the
    // page names, which the update then rewrites.
    std::optional<TIndirectValue> annotsObject = structure.FirstPageAnnots();
    const auto annots = std::find_if(page.begin(), page.end(), [](const TDictEntry& e) { return e.Key == "Annots"; });
    if (annotsObject) {
        if (!AppendToArray(annotsObject->Value, field)) {
            return std::nullopt;
        }
    } else if (annots == page.end()) {
        page.push_back({"Annots", "[" + WriteReference(field) + "]"});
    } else if (!AppendToArray(annots->Value, field)) {
        return std::nullopt;
    }
    catalog.push_back({"AcroForm", WriteReference(form)});

    // Two hex digits for each reserved byte and the two brackets, 32770 characters in all.
    const std::string contents = "<" + std::string(2 * SignatureCapacity, '0') + ">";
    std::vector<TDictEntry> signatureEntries = {
        {"Type", "/Sig"},
        {"Filter", "/Adobe.PPKLite"},
        {"SubFilter", "/ETSI.CAdES.detached"},
        {"ByteRange", std::string(ByteRangePlaceholder)},
        {"Contents", contents},
        {"M", PdfDate(texts.SigningTime)},
    };
    const std::pair<const char*, const std::string*> optional[] = {
        {"Reason", &texts.Reason}, {"Location", &texts.Location}, {"ContactInfo", &texts.ContactInfo}};
    for (const auto& [key, value] : optional) {
        if (!value->empty()) {
            signatureEntries.push_back({key, Utf16HexString(*value)});
        }
    }
    // One dictionary serves as both the form field and its widget, so the page's annotations and
    // the form's /Fields name the same object.
    const std::vector<TDictEntry> fieldEntries = {
        {"Type", "/Annot"},
        {"Subtype", "/Widget"},
        {"FT", "/Sig"},
        {"T", Utf16HexString(texts.FieldName)},
        {"V", WriteReference(signature)},
        {"F", "132"},
        {"Rect", "[0 0 0 0]"},
        {"P", WriteReference(structure.FirstPage().Reference)},
    };
    const std::vector<TDictEntry> formEntries = {{"Fields", "[" + WriteReference(field) + "]"}, {"SigFlags", "3"}};

    std::vector<TNewObject> objects{
        {signature, WriteDictionary(signatureEntries)},
        {field, WriteDictionary(fieldEntries)},
        {form, WriteDictionary(formEntries)},
        {structure.Catalog().Reference, WriteDictionary(catalog)},
        {structure.FirstPage().Reference, WriteDictionary(page)},
    };
    if (annotsObject) {
        objects.push_back({annotsObject->Reference, annotsObject->Value});
    }

    TPreparedSignature prepared;
    prepared.Bytes.reserve(file.size() + 4 * SignatureCapacity);
    prepared.Bytes.append(file);
    // The first new object has to start on a line of its own. The line end is added before any
    // offset is taken, so the offsets count it.
    if (!file.empty() && file.back() != '\n' && file.back() != '\r') {
        prepared.Bytes += '\n';
    }
    std::vector<std::pair<unsigned, std::size_t>> offsets;
    std::size_t byteRangeAt = 0;
    for (const TNewObject& object : objects) {
        offsets.emplace_back(object.Reference.Number, prepared.Bytes.size());
        prepared.Bytes += std::to_string(object.Reference.Number) + ' ' +
                          std::to_string(object.Reference.Generation) + " obj\n";
        // The placeholders' positions in the file are the body's start plus their place in the
        // body, so they are taken just before the body is appended.
        if (object.Reference.Number == signature.Number) {
            const std::size_t bodyAt = prepared.Bytes.size();
            byteRangeAt = bodyAt + object.Body.find(ByteRangePlaceholder);
            prepared.ContentsStart = bodyAt + object.Body.find(contents);
            prepared.ContentsEnd = prepared.ContentsStart + contents.size();
        }
        prepared.Bytes += object.Body;
        prepared.Bytes += "\nendobj\n";
    }
    // The objects were written in the order of the list, but XrefSection needs them by number.
    std::sort(offsets.begin(), offsets.end());
    const std::size_t xrefAt = prepared.Bytes.size();
    prepared.Bytes += XrefSection(offsets);
    std::vector<TDictEntry> trailer = {
        {"Size", std::to_string(structure.Size() + 3)},
        {"Root", WriteReference(structure.Catalog().Reference)},
        {"Prev", std::to_string(structure.LastXrefOffset())},
    };
    // Carried over because readers take the newest trailer as the file's current one.
    for (const char* kept : {"Info", "ID"}) {
        if (const TDictEntry* entry = FindEntry(structure.Trailer(), kept)) {
            trailer.push_back(*entry);
        }
    }
    prepared.Bytes += "trailer\n" + WriteDictionary(trailer) + "\nstartxref\n" + std::to_string(xrefAt) + "\n%%EOF\n";

    // The two ranges leave out exactly the placeholder with its brackets. With ContentsStart 1000,
    // ContentsEnd 33770 and 35000 bytes in all this gives "[0 1000 33770 1230]", padded below with
    // 17 spaces to keep the length.
    char range[ByteRangePlaceholder.size() + 1];
    const int written = std::snprintf(range, sizeof range, "[0 %zu %zu %zu]", prepared.ContentsStart,
                                      prepared.ContentsEnd, prepared.Bytes.size() - prepared.ContentsEnd);
    // snprintf returns the length the full text would need, so a range that was cut short is
    // noticed here.
    if (written < 0 || static_cast<std::size_t>(written) > ByteRangePlaceholder.size()) {
        return std::nullopt;
    }
    std::string padded(range);
    padded.resize(ByteRangePlaceholder.size(), ' ');
    // This has to happen before signing, as /ByteRange itself lies within the signed bytes.
    prepared.Bytes.replace(byteRangeAt, padded.size(), padded);
    return prepared;
}

bool EmbedSignature(TPreparedSignature& prepared, std::string_view der)
{
    // Checked before anything is written, so a refusal leaves prepared as it was.
    if (der.size() > SignatureCapacity) {
        return false;
    }
    static constexpr char Digits[] = "0123456789ABCDEF";
    // Starts after the "<". The byte 0x3A becomes "3A", and the zeros after a shorter signature
    // stay as padding.
    std::size_t at = prepared.ContentsStart + 1;
    for (const char byte : der) {
        // Where char is signed, a byte from 0x80 up would otherwise give a negative index.
        const auto value = static_cast<unsigned char>(byte);
        prepared.Bytes[at++] = Digits[value >> 4];
        prepared.Bytes[at++] = Digits[value & 0x0F];
    }
    return true;
}

} // namespace Docoutput::Pdf
