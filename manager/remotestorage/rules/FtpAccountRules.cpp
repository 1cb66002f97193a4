/*
 * Carries the FTP account editor's fields between text and TFtpAccount and judges them before they
 * are saved. The check and the save read the port through the same FieldNumber, so the number that
 * was judged is the number stored. SaveInputToAccount rejects nothing itself, so
 * CheckFtpAccountInput has to run first for the user to hear of a missing or odd value.
 */
#include "manager/remotestorage/rules/FtpAccountRules.h"

#include "shared/foundation/numbers/NumUtils.h"

#include <charconv>

namespace Remotefilestorage {

std::string TrimmedField(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    // The first search found a character to keep, so this one finds one too. For " ab " the
    // positions are 1 and 2, giving a length of 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int FieldNumber(const std::string& text)
{
    const std::string digits = Velmocommons::KeepIntegerChars(text);
    // Nothing typed and a lone minus read as 0 here; from_chars would fail on them and give -1
    // instead.
    if (digits.empty() || digits == "-") {
        return 0;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to be consumed without error. "2147483647" still fits an int,
    // "2147483648" gives -1.
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

TFtpAccountCheck CheckFtpAccountInput(const TFtpAccountInput& input)
{
    if (TrimmedField(input.SessionName).empty()) {
        return TFtpAccountCheck::NoSessionName;
    }
    if (TrimmedField(input.Host).empty()) {
        return TFtpAccountCheck::NoHost;
    }
    if (TrimmedField(input.Port).empty()) {
        return TFtpAccountCheck::NoPort;
    }
    // A port without digits, such as "abc", is not blank and so passes the test above; it reads as
    // 0 and ends as PortOutOfRange. The -1 of an overflowing number lands there too.
    const int port = FieldNumber(input.Port);
    return port < 1 || port > 65535 ? TFtpAccountCheck::PortOutOfRange : TFtpAccountCheck::Ok;
}

const char* FtpAccountCheckKey(TFtpAccountCheck check)
{
    switch (check) {
    case TFtpAccountCheck::NoSessionName:
        return "ErrorNoSessionName";
    case TFtpAccountCheck::NoHost:
        return "ErrorNoHost";
    case TFtpAccountCheck::NoPort:
        return "ErrorNoPort";
    case TFtpAccountCheck::PortOutOfRange:
        return "ConfirmPortNumber";
    case TFtpAccountCheck::Ok:
        break;
    }
    return "";
}

std::string PortAfterTlsChoice(int tlsMode, const std::string& typedPort)
{
    return tlsMode == ftmImplicit ? "990" : typedPort;
}

std::string FtpAccountCaption(const TFtpAccount& account)
{
    return account.SessionName + " <" + account.Host + ":" +
           std::to_string(static_cast<unsigned>(account.Port)) + ">";
}

TFtpAccountInput InputFromAccount(const TFtpAccount& account)
{
    TFtpAccountInput input;
    input.SessionName = account.SessionName;
    input.Host = account.Host;
    input.Port = std::to_string(static_cast<unsigned>(account.Port));
    input.Username = account.Username;
    input.UseTLS = account.UseTLS;
    input.TLSMode = account.TLSMode;
    input.TLSVersion = account.TLSVersion;
    input.Passive = account.Passive;
    input.Noop = account.Noop;
    input.NoopInterval = std::to_string(account.NoopInterval);
    input.DefaultDir = account.DefaultDir;
    input.AutoUseDefaultDir = account.AutoUseDefaultDir;
    return input;
}

void SaveInputToAccount(const TFtpAccountInput& input, TFtpAccount& account)
{
    account.SessionName = TrimmedField(input.SessionName);
    account.Host = TrimmedField(input.Host);
    account.Username = TrimmedField(input.Username);
    account.DefaultDir = TrimmedField(input.DefaultDir);
    account.Port = FieldNumber(input.Port);
    account.NoopInterval = FieldNumber(input.NoopInterval);
    account.UseTLS = input.UseTLS;
    account.TLSMode = input.TLSMode;
    account.TLSVersion = input.TLSVersion;
    account.Passive = input.Passive;
    // Reads the interval just stored, so it must follow that assignment. An interval that reads as
    // 0 turns NOOP off even when its box is checked.
    account.Noop = input.Noop && account.NoopInterval != 0;
    // Tests the trimmed directory, so one of blanks alone counts as missing.
    account.AutoUseDefaultDir = input.AutoUseDefaultDir && !account.DefaultDir.empty();
}

} // namespace Remotefilestorage
