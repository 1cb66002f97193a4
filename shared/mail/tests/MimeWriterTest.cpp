// The MIME form of a message read back by an independent parser (Python's e-mail package): UTF-8
// subject, names and attachment names survive, the body and the attachment come back byte for
// byte, the Message-ID is 16 letters and digits at the sender's domain, Reply-To and the read
// receipt only when asked, the priority headers, no header broken by a typed line break, and an
// attachment whose file is gone stops the message.
#include "shared/mail/MimeWriter.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Mail;

// Puts letters outside ASCII into the sender's name, the recipient, the subject and the body. The
// subject is too long for one encoded word, which RFC 2047 limits to 75 characters. Reply-To is
// set here, so a test that wants it absent has to clear it.
TMailMessage PolishMessage()
{
    TMailMessage message;
    message.SenderAddress = "biuro@orvanta.pl";
    message.SenderName = "Orvanta Handel sp. z o.o. – Łódź";
    message.ReplyToAddress = "ksiegowosc@orvanta.pl";
    message.Recipient = "Jan Żółć <jan@przykład.pl>";
    message.Subject = "Faktura VAT FV/12/2024 – zażółć gęślą jaźń, bardzo długi temat wiadomości z fakturą";
    message.HtmlBody = "<html><body><p>Dzień dobry, w załączniku faktura.</p></body></html>";
    return message;
}

TEST(MimeWriter, AnIndependentParserReadsEveryPartBack)
{
    TMailMessage message = PolishMessage();
    message.ReturnReceipt = true;
    message.Priority = TMailPriority::High;
    // The length 20 keeps the zero byte and what follows it; without it the string would end after
    // the first line break. The 5000 further bytes spread the base64 over many lines.
    const std::string pdf = std::string("%PDF-1.4\n\0\xFF\x80 binarne", 20) + std::string(5000, 'x');
    message.Attachments.push_back({"", pdf, "Faktura FV_12_2024 żółć.pdf", "application/pdf"});
    const std::string local = NewMessageIdLocalPart();
    const MailTest::TParsedMail parsed = MailTest::ParseMail(WriteMime(message, local, 1735689600));
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    EXPECT_EQ(parsed.Subject, message.Subject);
    // The name holds dots, so the parser shows it quoted.
    EXPECT_EQ(parsed.From, "\"Orvanta Handel sp. z o.o. – Łódź\" <biuro@orvanta.pl>");
    EXPECT_EQ(parsed.ReplyTo, "ksiegowosc@orvanta.pl");
    EXPECT_EQ(parsed.To, "Jan Żółć <jan@przykład.pl>");
    // The domain is taken from the sender's address, the part before it from the caller.
    EXPECT_EQ(parsed.MessageId, "<" + local + "@orvanta.pl>");
    EXPECT_TRUE(std::regex_match(local, std::regex("[0-9A-Za-z]{16}"))) << local;
    // Looks only for the name and the address, so the test does not depend on how the parser
    // quotes the name.
    EXPECT_NE(parsed.DispositionNotificationTo.find("Orvanta Handel sp. z o.o. – Łódź"), std::string::npos);
    EXPECT_NE(parsed.DispositionNotificationTo.find("<biuro@orvanta.pl>"), std::string::npos);
    EXPECT_EQ(parsed.Priority, "1 (Highest)");
    // The body comes first and the attachments follow in their order.
    ASSERT_EQ(parsed.Parts.size(), 2u);
    EXPECT_EQ(parsed.Parts[0].ContentType, "text/html");
    EXPECT_EQ(parsed.Parts[0].Bytes, message.HtmlBody);
    EXPECT_EQ(parsed.Parts[1].ContentType, "application/pdf");
    EXPECT_EQ(parsed.Parts[1].FileName, "Faktura FV_12_2024 żółć.pdf");
    EXPECT_EQ(parsed.Parts[1].Bytes, pdf);
}

TEST(MimeWriter, WhatWasNotAskedForIsNotWritten)
{
    TMailMessage message = PolishMessage();
    // The helper sets this one; the receipt and the priority are left at their defaults, which
    // must write no header.
    message.ReplyToAddress.clear();
    const std::string mime = WriteMime(message, NewMessageIdLocalPart(), 0);
    for (const char* header : {"Reply-To:", "Disposition-Notification-To:", "X-Priority:", "X-Mailer:"}) {
        EXPECT_EQ(mime.find(header), std::string::npos) << header;
    }
    // The counterpart: once a priority is chosen, the header missing above appears.
    message.Priority = TMailPriority::Low;
    EXPECT_NE(WriteMime(message, NewMessageIdLocalPart(), 0).find("X-Priority: 5 (Lowest)\r\n"), std::string::npos);
}

TEST(MimeWriter, ATypedLineBreakStartsNoHeader)
{
    TMailMessage message = PolishMessage();
    // Both texts are plain ASCII, so they are not turned into encoded words, which would hide the
    // line break from this test.
    message.Subject = "Faktura\r\nBcc: ktos@obcy.pl";
    message.SenderName = "Orvanta\nBcc: ktos@obcy.pl";
    const MailTest::TParsedMail parsed = MailTest::ParseMail(WriteMime(message, NewMessageIdLocalPart(), 0));
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    // Each character of the break becomes a space, so CR LF leaves two, and the rest stays part of
    // the subject.
    EXPECT_EQ(parsed.Subject, "Faktura  Bcc: ktos@obcy.pl");
    const std::string mime = WriteMime(message, NewMessageIdLocalPart(), 0);
    // Searches the raw text as well, because the parsed subject alone would not show a header
    // started by the sender's name.
    EXPECT_EQ(mime.find("\r\nBcc:"), std::string::npos);
}

TEST(MimeWriter, TwoMessagesGetTwoIds)
{
    EXPECT_NE(NewMessageIdLocalPart(), NewMessageIdLocalPart());
}

// The first file exists and the second does not, so the error must come from the missing one even
// after another attachment was readable.
TEST(MimeWriter, AnAttachmentWhoseFileIsGoneStopsTheMessage)
{
    TMailMessage message = PolishMessage();
    const std::filesystem::path folder = TestSupport::FreshTestFolder("mime");
    TestSupport::WriteFile(folder / "jest.pdf", "%PDF-1.4");
    message.Attachments.push_back({(folder / "jest.pdf").string(), "", "jest.pdf", "application/pdf"});
    message.Attachments.push_back({(folder / "brak.pdf").string(), "", "Faktura.pdf", "application/pdf"});
    // Caught by hand instead of with EXPECT_THROW, because the exception's content is checked too.
    try {
        WriteMime(message, NewMessageIdLocalPart(), 0);
        FAIL() << "a message without its attachment was written";
    } catch (const EAttachmentError& error) {
        // The error carries the name shown to the recipient, not the path "brak.pdf" on disk.
        EXPECT_EQ(error.Name, "Faktura.pdf");
    }
}

} // namespace
