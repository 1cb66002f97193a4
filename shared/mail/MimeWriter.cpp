/*
 * Builds the complete text of an outgoing message as one string: headers, a base64 body and base64
 * attachments between boundary lines. WriteMime drives it: it loads the attachment files first, so
 * that one that cannot be read throws before any text is put together, then writes the headers
 * through helpers that flatten line breaks and encode what is not ASCII. The folds, encoded words
 * and extended file names are forms that MimeReader reads back. Calls share nothing but a random
 * generator per thread.
 */
#include "shared/mail/MimeWriter.h"

#include "shared/mail/MailAddresses.h"

#include "shared/foundation/text/StrConv.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace Mail {

namespace {

constexpr std::size_t Base64LineLength = 76;
// An encoded word holds at most 75 characters: "=?UTF-8?B?" and "?=" leave 63 for base64, so 45
// bytes of text (whole UTF-8 characters only).
constexpr std::size_t EncodedWordBytes = 45;

bool IsPlainAscii(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E) {
            return false;
        }
    }
    return true;
}

// A header value never carries a line break of its own: a typed CR or LF would start a header.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (const char c : text) {
        line += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return line;
}


std::string DomainOf(std::string_view address)
{
    const std::string bare = AddressOf(address);
    const std::size_t at = bare.rfind('@');
    return at == std::string::npos || at + 1 == bare.size() ? "localhost" : bare.substr(at + 1);
}

// Writes the time in UTC with a fixed +0000. The names are spelled out here because strftime would
// take them from the locale.
std::string RfcDate(std::time_t date)
{
    std::tm utc{};
    gmtime_r(&date, &utc);
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", Days[utc.tm_wday], utc.tm_mday,
                  Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// RFC 2231: UTF-8 with every byte outside the unreserved ones as %XX.
std::string ExtendedValue(std::string_view text)
{
    std::string value = "UTF-8''";
    char hex[4];
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            value += c;
        } else {
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            value += hex;
        }
    }
    return value;
}

// Escapes quotes and backslashes, so a"b becomes "a\"b", which Unquoted undoes. A name beyond
// ASCII goes in as encoded words inside the quotes.
std::string QuotedParameter(std::string_view text)
{
    std::string clean = OneLine(text);
    if (!IsPlainAscii(clean)) {
        return "\"" + EncodeHeaderText(clean) + "\"";
    }
    std::string quoted = "\"";
    for (const char c : clean) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// A display name as a header carries it: encoded words beyond ASCII, a quoted string where a
// character of it would end or split the address list, else as it is.
std::string DisplayName(std::string_view name)
{
    const std::string clean = OneLine(name);
    if (!IsPlainAscii(clean)) {
        return EncodeHeaderText(clean);
    }
    // The comma in "Nowak, Anna" would split the list, so that name is quoted; "Jan Kowalski" goes
    // out bare.
    return clean.find_first_of("\"\\()<>@,;:[].") != std::string::npos ? QuotedParameter(clean) : clean;
}

std::string Mailbox(std::string_view name, std::string_view address)
{
    const std::string bare = AddressOf(address);
    return name.empty() ? "<" + bare + ">" : DisplayName(name) + " <" + bare + ">";
}

// Every recipient of the field with its display name, one to a line.
std::string RecipientsHeader(std::string_view field)
{
    std::string header;
    for (const TMailbox& recipient : SplitRecipients(field)) {
        // The break and the space fold the header after each comma; SplitEntity joins such lines
        // again.
        header += (header.empty() ? "" : ",\r\n ") + Mailbox(recipient.Name, recipient.Address);
    }
    return header;
}

// Reads the whole file unconverted; end of file is normal, while bad() shows a read that failed.
// The error carries the attachment's Name, not its Path.
std::string AttachmentBytes(const TMailAttachment& attachment)
{
    std::ifstream in(attachment.Path, std::ios::binary);
    if (!in) {
        throw EAttachmentError(attachment.Name);
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw EAttachmentError(attachment.Name);
    }
    return bytes;
}

// The bodies are all base64, which has no "_" or "-", so a delimiter line cannot occur in one.
std::string NewBoundary()
{
    return "=_kv_" + NewMessageIdLocalPart() + NewMessageIdLocalPart();
}

} // namespace

std::string NewMessageIdLocalPart()
{
    static constexpr char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // One generator per thread needs no lock and is seeded once.
    thread_local std::mt19937_64 random{std::random_device{}()};
    // sizeof counts the closing null and the range is inclusive: 63 - 2 = 61 is the index of the
    // last of 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Alphabet - 2);
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += Alphabet[pick(random)];
    }
    return text;
}

// Takes the text between the last brackets, or else the whole entry, and drops brackets, spaces
// and every byte below a space. That removes line breaks too, so the result goes into headers
// without OneLine.
std::string AddressOf(std::string_view entry)
{
    const std::size_t open = entry.rfind('<');
    const std::size_t close = entry.rfind('>');
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
        entry = entry.substr(open + 1, close - open - 1);
    }
    std::string address;
    for (const char c : entry) {
        if (static_cast<unsigned char>(c) > ' ' && c != '<' && c != '>') {
            address += c;
        }
    }
    return address;
}

std::string EncodeHeaderText(std::string_view text)
{
    if (IsPlainAscii(text)) {
        return std::string(text);
    }
    std::string encoded;
    while (!text.empty()) {
        std::size_t take = std::min(EncodedWordBytes, text.size());
        // Never split a UTF-8 character between two words.
        while (take < text.size() && take > 0 && (static_cast<unsigned char>(text[take]) & 0xC0) == 0x80) {
            --take;
        }
        // The fold puts a blank between two encoded words, which readers leave out, as
        // DecodeHeaderText does, so the text joins up again.
        if (!encoded.empty()) {
            encoded += "\r\n ";
        }
        encoded += "=?UTF-8?B?" + Velmocommons::StrConv_Base64Encode(text.substr(0, take)) + "?=";
        text.remove_prefix(take);
    }
    return encoded;
}

namespace {

// The base64 lines of the bytes after out's end, a block of whole lines at a time, so that the
// encoded text passes through a small buffer only.
void AppendBase64Lines(std::string& out, std::string_view bytes)
{
    // 76 / 4 * 3 = 57 bytes fill a line. As 57 is a multiple of 3, a full block of 58,368 bytes
    // encodes without padding, which may stand only at the very end.
    constexpr std::size_t LineBytes = Base64LineLength / 4 * 3;
    constexpr std::size_t BlockBytes = LineBytes * 1024;
    const std::size_t lineCount = (bytes.size() + LineBytes - 1) / LineBytes;
    // The exact size: 58 bytes make 20 groups, so 80 characters and two line breaks, 84 in all.
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4 + 2 * lineCount);
    for (std::size_t from = 0; from < bytes.size(); from += BlockBytes) {
        const std::string block = Velmocommons::StrConv_Base64Encode(bytes.substr(from, BlockBytes));
        for (std::size_t line = 0; line < block.size(); line += Base64LineLength) {
            out.append(block, line, Base64LineLength);
            out.append("\r\n", 2);
        }
    }
}

} // namespace

std::string Base64Lines(std::string_view bytes)
{
    std::string lines;
    AppendBase64Lines(lines, bytes);
    return lines;
}

std::string WriteMime(const TMailMessage& message, const std::string& messageIdLocalPart, std::time_t date)
{
    // Files are read first; bytes in memory are encoded from where they stand.
    std::vector<std::string> read(message.Attachments.size());
    // Views into read or into message.Attachments. read has its full size from the start, because
    // growing it would move the strings and could leave earlier views dangling.
    std::vector<std::string_view> attachments;
    std::size_t encodedSize = message.HtmlBody.size() * 4 / 3;
    for (std::size_t i = 0; i < message.Attachments.size(); ++i) {
        const TMailAttachment& attachment = message.Attachments[i];
        if (!attachment.Path.empty()) {
            read[i] = AttachmentBytes(attachment);
        }
        attachments.push_back(attachment.Path.empty() ? std::string_view(attachment.Data)
                                                      : std::string_view(read[i]));
        // An estimate for reserve only: 57 bytes become a line of 78 characters with its break,
        // and 1024 is allowed for the part's headers.
        encodedSize += attachments.back().size() / 57 * 78 + 1024;
    }
    const std::string boundary = NewBoundary();
    std::string mime;
    mime.reserve(encodedSize + 4096);
    mime += "Date: " + RfcDate(date) + "\r\n";
    mime += "From: " + Mailbox(message.SenderName, message.SenderAddress) + "\r\n";
    if (!message.ReplyToAddress.empty()) {
        mime += "Reply-To: <" + AddressOf(message.ReplyToAddress) + ">\r\n";
    }
    mime += "To: " + RecipientsHeader(message.Recipient) + "\r\n";
    // OneLine goes first, since EncodeHeaderText puts in folds of its own that OneLine would
    // flatten.
    mime += "Subject: " + EncodeHeaderText(OneLine(message.Subject)) + "\r\n";
    mime += "Message-ID: <" + messageIdLocalPart + "@" + DomainOf(message.SenderAddress) + ">\r\n";
    if (message.ReturnReceipt) {
        mime += "Disposition-Notification-To: " + Mailbox(message.SenderName, message.SenderAddress) + "\r\n";
    }
    if (message.Priority != TMailPriority::Normal) {
        const bool high = message.Priority == TMailPriority::High;
        mime += std::string("X-Priority: ") + (high ? "1 (Highest)" : "5 (Lowest)") + "\r\n";
        mime += std::string("Importance: ") + (high ? "high" : "low") + "\r\n";
    }
    if (!message.MailAgent.empty()) {
        mime += "X-Mailer: " + EncodeHeaderText(OneLine(message.MailAgent)) + "\r\n";
    }
    mime += "MIME-Version: 1.0\r\n";
    // The boundary is quoted because it contains "=". The empty line ends the headers.
    mime += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    // Stands before the first delimiter, where MIME readers skip it; MultipartParts gives no part
    // for it.
    mime += "This is a multi-part message in MIME format.\r\n";
    mime += "--" + boundary + "\r\n";
    // Base64 keeps the body to short ASCII lines, whatever the text holds.
    mime += std::string("Content-Type: ") + (message.PlainTextBody ? "text/plain" : "text/html") +
            "; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    AppendBase64Lines(mime, message.HtmlBody);
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        const TMailAttachment& attachment = message.Attachments[i];
        const std::string type = attachment.ContentType.empty() ? "application/octet-stream" : attachment.ContentType;
        mime += "--" + boundary + "\r\n";
        mime += "Content-Type: " + OneLine(type) + "; name=" + QuotedParameter(attachment.Name) + "\r\n";
        mime += "Content-Transfer-Encoding: base64\r\n";
        // The name goes out twice: filename for readers that know only the plain form, filename*
        // with the exact UTF-8 text. ReadContentField prefers the second.
        mime += "Content-Disposition: attachment; filename=" + QuotedParameter(attachment.Name) +
                ";\r\n filename*=" + ExtendedValue(attachment.Name) + "\r\n\r\n";
        AppendBase64Lines(mime, attachments[i]);
    }
    mime += "--" + boundary + "--\r\n";
    return mime;
}

} // namespace Mail
