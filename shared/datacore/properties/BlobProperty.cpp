#include "shared/datacore/properties/BlobProperty.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace Datacore {

TBlobProperty::TBlobProperty(TBasicDataObject& owner, std::uint16_t columnId, std::string_view sinceVersion,
                             std::string_view untilVersion)
    : TObjectProperty(columnId, TypeCode, sinceVersion, untilVersion)
{
    AttachTo(owner, *this);
}

std::string TBlobProperty::AsString() const
{
    return Velmocommons::StreamToHexText(m_bytes);
}

void TBlobProperty::SetAsString(std::string_view text)
{
    m_bytes = Velmocommons::HexTextToStream(text);
}

void TBlobProperty::WriteToStream(TStreamWriter& stream) const
{
    if (m_bytes.size() > UINT32_MAX)
        throw EStreamError("A blob of more than 4 GiB has no stream form.");
    stream.WriteInt(static_cast<std::uint32_t>(m_bytes.size()));
    stream.WriteBytes(m_bytes);
}

void TBlobProperty::ReadValueFromStream(TStreamReader& stream)
{
    const auto size = stream.ReadInt<std::uint32_t>();
    m_bytes.assign(stream.ReadBytes(size));
}

void TBlobProperty::Assign(const TObjectProperty& other)
{
    if (const auto* blob = dynamic_cast<const TBlobProperty*>(&other))
        m_bytes = blob->m_bytes;
    else
        TObjectProperty::Assign(other);
}

void TBlobProperty::LoadFromBase64(std::string_view text)
{
    m_bytes = Velmocommons::StrConv_Base64Decode(text);
}

std::string TBlobProperty::AsBase64() const
{
    return Velmocommons::StrConv_Base64Encode(m_bytes);
}

void TBlobProperty::SaveToFile(const std::string& fileName) const
{
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size())) || !file.flush())
        throw Velmocommons::EFileError("The file \"" + fileName + "\" could not be written.");
}

void TBlobProperty::LoadFromFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw Velmocommons::EFileError("The file \"" + fileName + "\" could not be opened.");
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw Velmocommons::EFileError("The file \"" + fileName + "\" could not be read.");
    m_bytes = std::move(bytes);
}

} // namespace Datacore
