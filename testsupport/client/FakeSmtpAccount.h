#pragma once

// The company's e-mail account pointed at a fake SMTP server on 127.0.0.1 (plain SMTP), sending as
// account, with one message template as the default; the remembered secrets are forgotten, so the
// send asks the SMTP password.
#include "client/commons/email/RememberedSecrets.h"
#include "shared/companysettings/MySettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace GuiTest {

inline void UseFakeSmtpAccount(Companysettings::TMySettings& settings, std::int32_t port, const std::string& account,
                               std::string_view templateName, std::string_view subject, std::string_view body)
{
    settings.ConfigureSMTP = true;
    settings.EmailHost = "127.0.0.1";
    settings.EmailPort = port;
    settings.EmailLogin = account;
    settings.EmailFrom = account;
    settings.EmailTemplates().SetDefault(settings.EmailTemplates().Add(templateName, subject, body));
    Clientcommons::RememberedSecrets().ForgetAll();
}

} // namespace GuiTest
