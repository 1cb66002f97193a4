/*
 * Parses a raw message held in memory into decoded headers or into the place of its first
 * attachment, and decodes that attachment into a stream. SplitEntity parts headers from body,
 * HeaderValue and ReadContentField pick fields out of the lines, and FindAttachment repeats this
 * for nested parts. The body of a found attachment is a view into the message text, so that text
 * must stay alive until WriteMimeAttachment is done. Address lists and parameters are split before
 * their encoded words are decoded, because decoded text may contain separators.
 */
#include "shared/mail/MimeReader.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/mail/HeaderText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>

namespace Mail {

namespace {

// Deeper nesting is no message this system wrote, nor any sane one.
constexpr int MaxNesting = 16;
// Nor a header block longer than this: past it an entity is read no further, so that a message
// mapped from a file of gigabytes is never copied line by line.
constexpr std::size_t MaxHeaderBytes = std::size_t(1) << 20;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

struct TEntity
{
    std::vector<std::string> Lines;
    std::string_view Body;
};

// The header lines (folded ones joined) and the body after the empty line; no body past the
// header cap.
TEntity SplitEntity(std::string_view text)
{
    TEntity entity;
    // Only the search for header lines is capped; the body is cut from the whole text. Without an
    // empty line inside the cap Body stays empty, as for a header block alone.
    const std::string_view head = text.substr(0, MaxHeaderBytes);
    std::size_t at = 0;
    while (at < head.size()) {
        std::size_t end = head.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? head.size() : end + 1;
        std::string_view line = head.substr(at, (end == std::string_view::npos ? head.size() : end) - at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        at = next;
        if (line.empty()) {
            entity.Body = text.substr(at);
            return entity;
        }
        // A line that starts with a blank continues the one before it, and the blank stays as the
        // separator: "Subject: a" and " b" join to "Subject: a b". At the very start there is
        // nothing to join, and it becomes a line of its own.
        if ((line.front() == ' ' || line.front() == '\t') && !entity.Lines.empty()) {
            entity.Lines.back() += line;
        } else {
            entity.Lines.emplace_back(line);
        }
    }
    return entity;
}

// The colon is part of the comparison, so "To" does not match a "Topic:" line. The first matching
// line wins, and a missing header gives an empty string.
std::string HeaderValue(const std::vector<std::string>& lines, std::string_view name)
{
    const std::string wanted = Lower(name) + ":";
    for (const std::string& line : lines) {
        if (line.size() >= wanted.size() &&
            Lower(std::string_view(line).substr(0, wanted.size())) == wanted) {
            return std::string(Trimmed(std::string_view(line).substr(wanted.size())));
        }
    }
    return {};
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A "=" at a line end is a soft break and vanishes with the break, "=C5" becomes one byte, and any
// other "=" is kept. With underscoreIsSpace, as encoded words need, "_" becomes a space, while an
// underscore written "=5F" survives because it is decoded in an earlier branch.
std::string QuotedPrintableDecoded(std::string_view text, bool underscoreIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                i += 1;
                continue;
            }
            if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
                i += 2;
                continue;
            }
            if (i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
                out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
                i += 2;
                continue;
            }
        }
        out += underscoreIsSpace && c == '_' ? ' ' : c;
    }
    return out;
}

bool DecodableCharset(std::string_view charset)
{
    const std::string lower = Lower(charset);
    return lower == "utf-8" || lower == "utf8" || lower == "us-ascii";
}

// One encoded word at text's start; its length in used, or none.
std::optional<std::string> EncodedWord(std::string_view text, std::size_t& used)
{
    if (text.substr(0, 2) != "=?") {
        return std::nullopt;
    }
    const std::size_t charsetEnd = text.find('?', 2);
    if (charsetEnd == std::string_view::npos || charsetEnd + 2 >= text.size() ||
        text[charsetEnd + 2] != '?') {
        return std::nullopt;
    }
    // The search starts past the "?" after the encoding letter, since a Q payload may itself begin
    // with "=". In "=?utf-8?Q?=C5=BC?=" charsetEnd is 7; a search from 9 would stop at once on
    // "?=", while from 10 it finds the end at 16, and used becomes 18.
    const std::size_t end = text.find("?=", charsetEnd + 3);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view charset = text.substr(2, charsetEnd - 2);
    charset = charset.substr(0, charset.find('*')); // RFC 2231 language
    if (!DecodableCharset(charset)) {
        return std::nullopt;
    }
    const char encoding = static_cast<char>(std::toupper(static_cast<unsigned char>(text[charsetEnd + 1])));
    const std::string_view payload = text.substr(charsetEnd + 3, end - charsetEnd - 3);
    used = end + 2;
    if (encoding == 'B') {
        return Velmocommons::StrConv_Base64Decode(payload);
    }
    if (encoding == 'Q') {
        return QuotedPrintableDecoded(payload, true);
    }
    return std::nullopt;
}

struct TContentField
{
    std::string Value;
    std::map<std::string, std::string> Parameters;
};

// "type; name=value; name*=utf-8''%C5%BC; name*0*=...": the value in lower case, the parameters by
// lower-case name, RFC 2231 forms joined and decoded under the bare name.
TContentField ReadContentField(std::string_view text)
{
    TContentField field;
    const std::vector<std::string> pieces = SplitOutsideQuotes(text, ";");
    field.Value = Lower(Trimmed(pieces.front()));
    // Parameter name, then section number, then the value and whether it is percent-encoded. The
    // numeric key puts section 10 after section 9 whatever their order in the header.
    std::map<std::string, std::map<int, std::pair<std::string, bool>>> continued;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::size_t equals = pieces[i].find('=');
        if (equals == std::string::npos) {
            continue;
        }
        std::string name = Lower(Trimmed(std::string_view(pieces[i]).substr(0, equals)));
        const std::string value = Unquoted(std::string_view(pieces[i]).substr(equals + 1));
        // A star marks an RFC 2231 form: "name*" is one encoded value and counts as section 0,
        // "name*1" is a plain section and "name*1*" an encoded one.
        const std::size_t star = name.find('*');
        if (star == std::string::npos) {
            // emplace keeps the first of two equal names.
            field.Parameters.emplace(name, value);
            continue;
        }
        const std::string bare = name.substr(0, star);
        const std::string rest = name.substr(star + 1);
        const bool encoded = !rest.empty() && rest.back() == '*';
        const std::string number = encoded ? rest.substr(0, rest.size() - 1) : rest;
        int index = 0;
        if (!number.empty()) {
            // At most four digits pass, so std::stoi can neither throw nor overflow.
            if (!std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }) ||
                number.size() > 4) {
                continue;
            }
            index = std::stoi(number);
        }
        continued[bare][index] = {value, encoded || number.empty()};
    }
    // Runs after the plain parameters are in, so a decoded "filename*" replaces a plain "filename"
    // given beside it. For example name*0*=utf-8''%C5%BC and name*1=.pdf join to the bytes C5 BC
    // followed by ".pdf".
    for (const auto& [name, sections] : continued) {
        std::string joined;
        for (const auto& [index, section] : sections) {
            std::string value = section.first;
            if (section.second) {
                if (index == 0) {
                    // charset'language'text: only UTF-8 and ASCII are taken.
                    const std::size_t first = value.find('\'');
                    const std::size_t second =
                        first == std::string::npos ? first : value.find('\'', first + 1);
                    if (second != std::string::npos) {
                        // An empty charset before the first quote is accepted too. With an
                        // unsupported one the joined text is dropped, which leaves a plain
                        // parameter of the same name in place.
                        if (!DecodableCharset(value.substr(0, first)) && first != 0) {
                            joined.clear();
                            break;
                        }
                        value = value.substr(second + 1);
                    }
                }
                value = PercentDecoded(value);
            }
            joined += value;
        }
        if (!joined.empty()) {
            field.Parameters[name] = joined;
        }
    }
    return field;
}

std::string DecodedBody(std::string_view body, const std::string& transferEncoding)
{
    if (transferEncoding == "base64") {
        return Velmocommons::StrConv_Base64Decode(body);
    }
    if (transferEncoding == "quoted-printable") {
        return QuotedPrintableDecoded(body, false);
    }
    return std::string(body);
}

// The parts of a multipart body between its delimiter lines.
std::vector<std::string_view> MultipartParts(std::string_view body, const std::string& boundary)
{
    std::vector<std::string_view> parts;
    const std::string delimiter = "--" + boundary;
    std::size_t at = 0;
    // Unset until the first delimiter line, so the preamble before it gives no part. A part still
    // open when the body ends without another delimiter is not returned.
    std::optional<std::size_t> partStart;
    while (at <= body.size()) {
        std::size_t end = body.find('\n', at);
        const bool last = end == std::string_view::npos;
        std::string_view line = body.substr(at, (last ? body.size() : end) - at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view bare = Trimmed(line);
        if (bare.substr(0, delimiter.size()) == delimiter) {
            const std::string_view tail = bare.substr(delimiter.size());
            // The rest of the line must be empty or "--": with the boundary "abc" the line
            // "--abcd" is content, as when a nested multipart's boundary extends the outer one.
            if (tail.empty() || tail == "--") {
                if (partStart) {
                    // The line break before a delimiter belongs to the delimiter.
                    std::size_t partEnd = at;
                    // The comparison with partStart matters for two delimiters in a row: there the
                    // break before the second one ends the first delimiter line, and stepping back
                    // over it would put the end before the start.
                    if (partEnd > *partStart && body[partEnd - 1] == '\n')
                        --partEnd;
                    if (partEnd > *partStart && body[partEnd - 1] == '\r')
                        --partEnd;
                    parts.push_back(body.substr(*partStart, partEnd - *partStart));
                }
                if (tail == "--") {
                    return parts;
                }
                partStart = last ? body.size() : end + 1;
            }
        }
        if (last) {
            break;
        }
        at = end + 1;
    }
    return parts;
}

// Goes through the parts depth first in message order and stops at the first hit. Only multipart
// types are entered; an attached message is a leaf like any file.
std::optional<TMimeAttachmentPart> FindAttachment(std::string_view text, int depth)
{
    if (depth > MaxNesting) {
        return std::nullopt;
    }
    const TEntity entity = SplitEntity(text);
    const TContentField type = ReadContentField(HeaderValue(entity.Lines, "Content-Type"));
    if (type.Value.rfind("multipart/", 0) == 0) {
        const auto boundary = type.Parameters.find("boundary");
        if (boundary == type.Parameters.end() || boundary->second.empty()) {
            return std::nullopt;
        }
        for (const std::string_view part : MultipartParts(entity.Body, boundary->second)) {
            if (auto found = FindAttachment(part, depth + 1)) {
                return found;
            }
        }
        return std::nullopt;
    }
    const TContentField disposition = ReadContentField(HeaderValue(entity.Lines, "Content-Disposition"));
    std::string name;
    if (const auto filename = disposition.Parameters.find("filename");
        filename != disposition.Parameters.end()) {
        name = filename->second;
    } else if (const auto typeName = type.Parameters.find("name"); typeName != type.Parameters.end()) {
        name = typeName->second;
    }
    // An inline part with a name counts as an attachment, and so does a nameless one marked
    // attachment; a text body with neither is passed over.
    if (disposition.Value != "attachment" && name.empty()) {
        return std::nullopt;
    }
    return TMimeAttachmentPart{DecodeHeaderText(name),
                               Lower(Trimmed(HeaderValue(entity.Lines, "Content-Transfer-Encoding"))), entity.Body};
}

bool IsBase64Blank(char c)
{
    return c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

// Decoded bytes never outnumber the encoded ones (base64: three for every four characters besides
// the line breaks); past the cap the part is not decoded at all.
void CheckEncodedSize(const TMimeAttachmentPart& part, std::size_t maxBytes)
{
    std::size_t bound = part.Body.size();
    if (part.Encoding == "base64") {
        bound = static_cast<std::size_t>(std::count_if(part.Body.begin(), part.Body.end(),
                                                       [](char c) { return !IsBase64Blank(c); })) /
                4 * 3;
    }
    // The slack lets a part near the cap through to WriteMimeAttachment, which counts the real
    // bytes. With a cap of 1,000,000 the limit is 1,000,000 + 15,625 + 1,024 = 1,016,649.
    if (bound > maxBytes + maxBytes / 64 + 1024) {
        throw EMimeTooLarge("The attachment is too large.");
    }
}

// Compares three letters without case, so "December" gives 12 too. 0 stands for no month, and
// ParseMailDate refuses it.
int MonthNumber(std::string_view name)
{
    static constexpr const char* Months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                             "jul", "aug", "sep", "oct", "nov", "dec"};
    const std::string lower = Lower(name.substr(0, 3));
    for (int i = 0; i < 12; ++i) {
        if (lower == Months[i]) {
            return i + 1;
        }
    }
    return 0;
}

// "<address>" alone is the address.
std::string MailboxText(std::string_view text)
{
    text = Trimmed(text);
    if (text.size() > 2 && text.front() == '<' && text.back() == '>' &&
        text.find('<', 1) == std::string_view::npos) {
        text = text.substr(1, text.size() - 2);
    }
    return std::string(text);
}

} // namespace

// Walks the text and tries an encoded word at each position it reaches. Blanks are held back in
// pendingSpace until the next item is known: between two encoded words they are dropped, elsewhere
// they are written. A word that cannot be decoded passes through character by character.
std::string DecodeHeaderText(std::string_view text)
{
    std::string out;
    std::string pendingSpace;
    bool afterWord = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t used = 0;
        if (auto word = EncodedWord(text.substr(at), used)) {
            // White space between two encoded words is not part of the text.
            if (!afterWord) {
                out += pendingSpace;
            }
            pendingSpace.clear();
            out += *word;
            at += used;
            afterWord = true;
            continue;
        }
        const char c = text[at++];
        if (c == ' ' || c == '\t') {
            pendingSpace += c;
            continue;
        }
        out += pendingSpace;
        pendingSpace.clear();
        out += c;
        afterWord = false;
    }
    return out + pendingSpace;
}

// For "Mon, 28 Dec 2026 15:04:42 +0100" the words after the comma are 28, Dec, 2026, 15:04:42 and
// +0100. The weekday is dropped unread, so a date may come without it.
std::optional<std::time_t> ParseMailDate(std::string_view text)
{
    std::string_view rest = Trimmed(text);
    if (const std::size_t comma = rest.find(','); comma != std::string_view::npos) {
        rest = Trimmed(rest.substr(comma + 1));
    }
    std::vector<std::string> words;
    std::string word;
    for (const char c : rest) {
        if (c == ' ' || c == '\t') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    if (words.size() < 4) {
        return std::nullopt;
    }
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const int month = MonthNumber(words[1]);
    // Seconds are optional, hence two matches are enough. Second 60 is let through for leap
    // seconds, and timegm carries it into the next minute.
    if (std::sscanf(words[0].c_str(), "%d", &day) != 1 || std::sscanf(words[2].c_str(), "%d", &year) != 1 ||
        std::sscanf(words[3].c_str(), "%d:%d:%d", &hour, &minute, &second) < 2 || month == 0 || day < 1 ||
        day > 31 || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    // "26" becomes 2026 and "98" becomes 1998.
    if (year < 100) {
        year += year < 50 ? 2000 : 1900;
    }
    long offset = 0;
    // "-0530" gives 530, thus 5 * 3600 + 30 * 60 = 19800 seconds with a minus sign. A zone in
    // another form, such as "GMT", leaves the offset at 0.
    if (words.size() > 4 && (words[4][0] == '+' || words[4][0] == '-') && words[4].size() == 5) {
        const int value = std::atoi(words[4].c_str() + 1);
        offset = (value / 100 * 3600 + value % 100 * 60) * (words[4][0] == '-' ? -1 : 1);
    }
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // timegm reads the parts as UTC whatever the machine's time zone. Subtracting the offset turns
    // 15:04:42 +0100 into 14:04:42 UTC.
    return timegm(&parts) - offset;
}

TMimeHeaders ReadMimeHeaders(std::string_view message)
{
    TEntity entity = SplitEntity(message);
    TMimeHeaders headers;
    headers.Subject = DecodeHeaderText(HeaderValue(entity.Lines, "Subject"));
    headers.From = MailboxText(DecodeHeaderText(HeaderValue(entity.Lines, "From")));
    for (const char* field : {"To", "Cc"}) {
        for (const std::string& recipient : SplitOutsideQuotes(HeaderValue(entity.Lines, field), ",")) {
            const std::string decoded = MailboxText(DecodeHeaderText(recipient));
            if (!decoded.empty()) {
                headers.Recipients.push_back(decoded);
            }
        }
    }
    headers.Date = ParseMailDate(HeaderValue(entity.Lines, "Date"));
    // Moved last, since the lookups above still read the lines.
    headers.Lines = std::move(entity.Lines);
    return headers;
}

std::optional<TMimeAttachmentPart> FindFirstMimeAttachment(std::string_view message)
{
    return FindAttachment(message, 0);
}

// When it throws halfway, the base64 pieces before the failing one are already in dest, so a
// caller has to discard what was written.
void WriteMimeAttachment(const TMimeAttachmentPart& part, std::size_t maxBytes, std::ostream& dest)
{
    CheckEncodedSize(part, maxBytes);
    if (part.Encoding != "base64") {
        // These encodings are decoded whole and measured before the write, so a part past the cap
        // leaves dest untouched.
        const std::string bytes = DecodedBody(part.Body, part.Encoding);
        if (bytes.size() > maxBytes) {
            throw EMimeTooLarge("The attachment is too large.");
        }
        dest.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    // Base64 decodes in whole groups of four characters: a piece of such groups at a time.
    constexpr std::size_t PieceCharacters = 4 * 16384;
    std::string piece;
    piece.reserve(PieceCharacters);
    std::size_t written = 0;
    const auto flush = [&] {
        const std::string bytes = Velmocommons::StrConv_Base64Decode(piece);
        // An empty result from characters that are there is taken as a decoding failure. The test
        // on piece lets the last flush run with nothing left over.
        if (bytes.empty() && !piece.empty()) {
            throw EMimeInvalid("The attachment is not valid base64.");
        }
        written += bytes.size();
        // The count is checked before the write, so dest never gets more than maxBytes.
        if (written > maxBytes) {
            throw EMimeTooLarge("The attachment is too large.");
        }
        dest.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        piece.clear();
    };
    for (const char c : part.Body) {
        // Blanks must go before the counting, or a piece of line-broken text could end in the
        // middle of a group of four.
        if (IsBase64Blank(c)) {
            continue;
        }
        piece += c;
        if (piece.size() == PieceCharacters) {
            flush();
        }
    }
    flush();
}

} // namespace Mail
