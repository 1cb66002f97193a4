#pragma once

#include <QString>

#include <string>
#include <string_view>

// The boundary between the system's UTF-8 texts and Qt's strings.
namespace Velmocommons {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

} // namespace Velmocommons
