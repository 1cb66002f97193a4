#pragma once

#include "server/framework/scheduling/GxAutoBackupScheduler.h"
#include "server/host/GxServerSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kvmanager {

// The server's settings file kvserver.ini as the manager edits it: the settings object and the
// automatic backup schedule (section AUTOBACKUP, which the service reads too).
//
// Save writes only the keys the manager's window edits (port, log switches, look-up switches, KSeF
// keys, the schedule): every other line of the file, comments and unknown keys included, stays as
// it was, and so does UseSSL. The replaced file keeps the owner and mode of the old one, so the
// service can still open it. Failures raise Velmocommons::Exception (EFileError, EConvertError)
// with a message to show; the file then stays as it was. GUI thread only.
class TServerConfiguration
{
public:
    TServerConfiguration();

    Velmoserver::TGxServerSettings Settings;
    Velmoserver::Schedulers::TGxAutobackupScheduler Scheduler;

    // A missing file gives the defaults.
    void Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file);
};

// The port typed in the window: the number its digits make ("45a01" is 4501), refused unless it is
// 1-65535 (an empty text, "-", a minus before the digits and "70000" included); nullopt then.
std::optional<std::int32_t> PortFromText(std::string_view text);
// The message that names a refused port text.
std::string PortRefusedMessage(std::string_view text);

} // namespace Kvmanager
