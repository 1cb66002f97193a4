/*
 * Feeds whole messages to the MIME reader, some built by the project's own writer and some typed
 * by hand, and compares the first attachment's name and decoded bytes. A shared helper runs the
 * two steps, finding the part and then writing it out under a size limit, so a test can tell a
 * message without an attachment from one whose attachment cannot be decoded. The remaining tests
 * cover the header cap, large content and the header fields.
 */
#include "shared/mail/MimeReader.h"
#include "shared/mail/MimeWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace MimeReaderTest {
namespace {

struct TDecoded
{
    std::string Name;
    std::string Bytes;
};

// The first attachment as the mailbox client takes it: found, then written out.
std::optional<TDecoded> FirstAttachment(std::string_view message, std::size_t maxBytes)
{
    const auto part = Mail::FindFirstMimeAttachment(message);
    if (!part) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // What this raises for content that is too large or badly encoded passes through to the test;
    // a message without an attachment has already returned empty above.
    Mail::WriteMimeAttachment(*part, maxBytes, bytes);
    return TDecoded{part->Name, bytes.str()};
}

struct TAttachmentCase
{
    const char* Description;
    std::string Message;
    std::string Name;
    std::string Bytes;
};

// The attachment lies two multiparts down, behind a text part without a name. Its file name comes
// in two pieces, "za%C5%BC" percent-encoded and "ó.zip" as it stands, which join to "zażó.zip". In
// the body "=3D" is "=" and the "=" at the line's end is a soft break, so "a=3Db=" and "c" give
// "a=bc".
const std::string Nested =
    "Subject: x\r\n"
    "Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
    "--outer\r\n"
    "Content-Type: multipart/alternative; boundary=inner\r\n\r\n"
    "--inner\r\nContent-Type: text/plain\r\n\r\ntekst\r\n--inner--\r\n"
    "--outer\r\n"
    "Content-Type: multipart/mixed; boundary=\"deep\"\r\n\r\n"
    "--deep\r\n"
    "Content-Type: application/zip\r\n"
    "Content-Transfer-Encoding: quoted-printable\r\n"
    "Content-Disposition: attachment;\r\n filename*0*=UTF-8''za%C5%BC;\r\n filename*1=\"ó.zip\"\r\n\r\n"
    "a=3Db=\r\nc\r\n"
    "--deep--\r\n"
    "--outer--\r\n";

TEST(MimeReader, FindsTheFirstAttachmentInAnyNesting)
{
    Mail::TMailMessage written;
    written.SenderAddress = "a@b.test";
    written.Recipient = "a@b.test";
    written.Subject = "Kopia żółć";
    written.HtmlBody = "x";
    // The length 7 is needed because the data starts with a zero byte, at which a plain literal
    // would end.
    written.Attachments.push_back({{}, std::string("\0\x01\xff zip", 7), "kopia ąę.zip", "application/zip"});
    // Must not be returned: the reader takes the first of several.
    written.Attachments.push_back({{}, "second", "second.zip", "application/zip"});
    // The last case has no Content-Disposition, so the name on the Content-Type has to do. In its
    // Q form "=5F" is an underscore and "=C5=BC" is "ż", which gives "kopia_ż".
    const std::vector<TAttachmentCase> cases = {
        {"the writer's own message", Mail::WriteMime(written, "id", 0), "kopia ąę.zip",
         std::string("\0\x01\xff zip", 7)},
        {"nested, quoted-printable, RFC 2231 continued", Nested, "zażó.zip", "a=bc"},
        {"an encoded-word name on the type",
         "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n"
         "Content-Type: application/zip; name=\"=?utf-8?Q?kopia=5F=C5=BC?=\"\r\n"
         "Content-Transfer-Encoding: base64\r\n\r\nYWJj\r\n--b--\r\n",
         "kopia_ż", "abc"},
    };
    for (const TAttachmentCase& entry : cases) {
        SCOPED_TRACE(entry.Description);
        const auto attachment = FirstAttachment(entry.Message, 1000);
        ASSERT_TRUE(attachment.has_value());
        EXPECT_EQ(attachment->Name, entry.Name);
        EXPECT_EQ(attachment->Bytes, entry.Bytes);
    }
}

TEST(MimeReader, AnswersNoneOrRaisesForWhatHoldsNoArchive)
{
    EXPECT_FALSE(FirstAttachment("Subject: x\r\n\r\nbody\r\n", 1000).has_value());
    // A multipart that declares no boundary holds no parts, even though a line in it looks like
    // one.
    EXPECT_FALSE(FirstAttachment("Content-Type: multipart/mixed\r\n\r\n--x\r\n", 1000).has_value());
    // The content decodes to the 4 bytes "a=bc", one more than the limit.
    EXPECT_THROW(FirstAttachment(Nested, 3), Mail::EMimeTooLarge);
    // The "*" is outside the base64 alphabet; such content raises instead of being skipped or cut
    // short.
    EXPECT_THROW(FirstAttachment("Content-Type: application/zip; name=a.zip\r\n"
                                 "Content-Transfer-Encoding: base64\r\n\r\nYW*j\r\n",
                                 1000),
                 Mail::EMimeInvalid);
}

// A header block without end is read up to its cap: what lies past it is no body.
TEST(MimeReader, AHeaderBlockWithoutAnEndIsReadNoFurtherThanItsCap)
{
    std::string message = "Content-Type: application/zip; name=a.zip\r\nContent-Transfer-Encoding: base64\r\n";
    // Fills the header block to 3 MiB at 50 bytes a line. The blank line and the content come
    // after that, far past the cap, while the type and name stand at the start and are still
    // found.
    while (message.size() < (std::size_t(3) << 20)) {
        message += "X-Fill: 0123456789012345678901234567890123456789\r\n";
    }
    message += "\r\nYWJj\r\n";
    const auto part = Mail::FindFirstMimeAttachment(message);
    ASSERT_TRUE(part.has_value());
    EXPECT_TRUE(part->Body.empty()) << part->Body.size();
    // Some 21,000 lines of the 63,000 lie within the cap's mebibyte.
    EXPECT_LT(Mail::ReadMimeHeaders(message).Lines.size(), 25000u) << "the lines past the cap";
}

// An archive decodes a piece at a time: across the pieces' joins it is the bytes written, and the
// cap holds over the whole.
TEST(MimeReader, ALargeAttachmentIsWrittenWholeAcrossItsPieces)
{
    std::string archive(300000, '\0');
    for (std::size_t i = 0; i < archive.size(); ++i) {
        // 251 is prime and does not divide 7919, so the pattern repeats only every 251 bytes. A
        // piece of a power-of-two size never holds whole cycles, so losing or doubling one would
        // shift the bytes.
        archive[i] = static_cast<char>((i * 7919) % 251);
    }
    Mail::TMailMessage written;
    written.SenderAddress = "a@b.test";
    written.Recipient = "a@b.test";
    written.Subject = "kopia.zip";
    written.HtmlBody = "x";
    written.Attachments.push_back({{}, archive, "kopia.zip", "application/zip"});
    const std::string message = Mail::WriteMime(written, "id", 0);
    // The limit is inclusive: exactly the archive's size passes, and one byte less raises below.
    const auto attachment = FirstAttachment(message, archive.size());
    ASSERT_TRUE(attachment.has_value());
    EXPECT_EQ(attachment->Name, "kopia.zip");
    EXPECT_EQ(attachment->Bytes, archive);
    EXPECT_THROW(FirstAttachment(message, archive.size() - 1), Mail::EMimeTooLarge);
}

TEST(MimeReader, ReadsTheHeaders)
{
    const Mail::TMimeHeaders headers =
        Mail::ReadMimeHeaders("Subject: =?UTF-8?B?xbvDs8WCdA==?=\r\n =?UTF-8?B?IGvDs8WCa28=?= plain\r\n"
                              "From: \"Kopie, firma\" <kopie@firma.test>\r\n"
                              "To: <a@b.test>, \"X, Y\" <c@d.test>\r\n"
                              "Date: Mon, 28 Dec 2026 16:04:42 +0100\r\n\r\nbody");
    // The whitespace between two adjacent encoded words is dropped, so the space after "Żółt" has
    // to come from inside the second word; the one before "plain" is kept.
    EXPECT_EQ(headers.Subject, "Żółt kółko plain");
    EXPECT_EQ(headers.From, "\"Kopie, firma\" <kopie@firma.test>");
    // The quoted comma does not split the field. An address without a name loses its angle
    // brackets, one with a name keeps its form.
    EXPECT_EQ(headers.Recipients, (std::vector<std::string>{"a@b.test", "\"X, Y\" <c@d.test>"}));
    ASSERT_TRUE(headers.Date.has_value());
    // 16:04:42 at +0100 is 15:04:42 UTC.
    EXPECT_EQ(*headers.Date, 1798470282);
    // The folded subject counts once: five lines of text make four headers.
    EXPECT_EQ(headers.Lines.size(), 4u);
    EXPECT_FALSE(Mail::ParseMailDate("Mon, 28 Foo 2026 16:04:42 +0100").has_value());
}

} // namespace
} // namespace MimeReaderTest
