// The signing windows' rules by tables, and the remembered certificate password: bound to the file
// it signed with, exactly as written, and gone after ForgetAll.
#include "client/commons/email/RememberedSecrets.h"
#include "client/commons/email/SignatureWindowRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

TEST(SignatureWindowRules, TheSignatureWindowGoesOnOnlyWithACertificateNamed)
{
    // A name of blanks or a tab counts as empty, while blanks around a real name do not stop the
    // window.
    const struct
    {
        const char* File;
        bool GoesOn;
    } cases[] = {
        {"", false}, {"   ", false}, {"\t", false}, {"/home/jan/podpis.p12", true}, {"  podpis.pfx ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanGoOnWithCertificate(c.File), c.GoesOn) << '"' << c.File << '"';
    }
}

TEST(SignatureWindowRules, TextsAreTrimmedOfBlanksAndControlsAtTheirEndsOnly)
{
    // The first letter kept is outside ASCII. Where char is signed its UTF-8 bytes are negative,
    // so a trim that compares plain chars with the blank would eat it.
    EXPECT_EQ(TrimmedText(" \t Łódź, ul. Długa 1 \r\n"), "Łódź, ul. Długa 1");
    EXPECT_EQ(TrimmedText("   "), "");
    EXPECT_EQ(TrimmedText("a  b"), "a  b");
}

TEST(SignatureWindowRules, ThePasswordWindowTakesAnyPasswordButAnEmptyOne)
{
    // The password is not trimmed before the check: a single blank confirms here, though it would
    // not do as a certificate's name.
    const struct
    {
        const char* Password;
        bool Confirms;
    } cases[] = {{"", false}, {" ", true}, {"hasło", true}, {" zażółć ", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(CanConfirmPassword(c.Password), c.Confirms) << '"' << c.Password << '"';
    }
}

TEST(RememberedSecrets, TheCertificatePasswordBelongsToExactlyItsFileUntilForgotten)
{
    TRememberedSecrets secrets;
    EXPECT_FALSE(secrets.CertificatePassword("/home/jan/podpis.p12"));
    secrets.RememberCertificate("/home/jan/podpis.p12", " tajne ");
    // The blanks around the password come back unchanged.
    EXPECT_EQ(secrets.CertificatePassword("/home/jan/podpis.p12"), " tajne ");
    EXPECT_FALSE(secrets.CertificatePassword("/home/jan/Podpis.p12")) << "another file on Linux";
    EXPECT_FALSE(secrets.CertificatePassword("/home/jan/inny.p12"));
    // There is one place for a certificate: remembering the second file drops the first, as the
    // lookup of podpis.p12 below shows.
    secrets.RememberCertificate("/home/jan/inny.p12", "");
    // An optional without a value does not equal "", so this tells a remembered empty password
    // from none at all.
    EXPECT_EQ(secrets.CertificatePassword("/home/jan/inny.p12"), "") << "an empty password is a password";
    EXPECT_FALSE(secrets.CertificatePassword("/home/jan/podpis.p12"));
    secrets.ForgetAll();
    EXPECT_FALSE(secrets.CertificatePassword("/home/jan/inny.p12"));
}

TEST(RememberedSecrets, TheSmtpPasswordBelongsToItsUserAndServerUntilForgotten)
{
    TRememberedSecrets secrets;
    secrets.RememberSmtp("biuro@orvanta.pl", "smtp.orvanta.pl", "tajne");
    EXPECT_EQ(secrets.SmtpPassword("biuro@orvanta.pl", "smtp.orvanta.pl"), "tajne");
    // User and server must both match; each of these two lookups changes just one of them.
    EXPECT_FALSE(secrets.SmtpPassword("jan@orvanta.pl", "smtp.orvanta.pl"));
    EXPECT_FALSE(secrets.SmtpPassword("biuro@orvanta.pl", "smtp.inny.pl"));
    // Remembering an empty SMTP password also displaces the earlier "tajne", the opposite of the
    // certificate's rule above.
    secrets.RememberSmtp("biuro@orvanta.pl", "smtp.orvanta.pl", "");
    EXPECT_FALSE(secrets.SmtpPassword("biuro@orvanta.pl", "smtp.orvanta.pl")) << "an empty one is asked for";
    // Stored again so that ForgetAll has something to drop; otherwise the last check would hold
    // without it.
    secrets.RememberSmtp("biuro@orvanta.pl", "smtp.orvanta.pl", "tajne");
    secrets.ForgetAll();
    EXPECT_FALSE(secrets.SmtpPassword("biuro@orvanta.pl", "smtp.orvanta.pl"));
}

} // namespace
