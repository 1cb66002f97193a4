/*
 * Implements the shared behaviour behind every kind of column value. The constructor registers the
 * column in the process-wide index, and the type and version getters look it up there again by id.
 * Text and XML forms fall back on AsString and SetAsString, which each kind supplies, and reading
 * from a stream passes the version test before the kind's own reader runs.
 */
#include "shared/datacore/properties/ObjectProperty.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"

namespace Datacore {

TObjectProperty::TObjectProperty(std::uint16_t columnId, std::int32_t typeCode, std::string_view sinceVersion,
                                 std::string_view untilVersion)
    : m_columnId(columnId)
{
    // An id registered before keeps its first entry, so the getters may return other tags than
    // those passed here.
    GetObjectPropertiesIndex().RegisterColumn(columnId, typeCode, sinceVersion, untilVersion);
}

const TObjectMetaProperty& TObjectProperty::Meta() const
{
    // The constructor registered the column, and entries stay for the life of the process.
    return *GetObjectPropertiesIndex().GetMetaProperty(m_columnId);
}

int TObjectProperty::GetType() const
{
    return Meta().typeCode;
}

const std::string& TObjectProperty::GetSinceVersion() const
{
    return Meta().sinceVersion;
}

const std::string& TObjectProperty::GetUntilVersion() const
{
    return Meta().untilVersion;
}

std::string TObjectProperty::AsUtf8() const
{
    return AsString();
}

std::string TObjectProperty::AsXmlValue() const
{
    return AsString();
}

void TObjectProperty::AppendXmlValue(std::string& text) const
{
    text += AsXmlValue();
}

void TObjectProperty::SetAsUtf8(std::string_view text)
{
    SetAsString(text);
}

void TObjectProperty::ReadFromStream(TStreamReader& stream, std::string_view dataVersion)
{
    if (ExistsInDataVersion(dataVersion))
        ReadValueFromStream(stream);
}

bool TObjectProperty::ExistsInDataVersion(std::string_view dataVersion) const
{
    return IsDataVersionAtLeast(GetSinceVersion(), dataVersion);
}

void TObjectProperty::Assign(const TObjectProperty& other)
{
    const TPropertyValue value = other.GetPropertyValue();
    // A refused value falls back to the text, but an EConvertError from SetPropertyValue passes on
    // to the caller.
    if (std::holds_alternative<std::monostate>(value) || !SetPropertyValue(value))
        SetAsString(other.AsString());
}

void TObjectProperty::AttachTo(TBasicDataObject& owner, TObjectProperty& property)
{
    owner.AttachProperty(property);
}

} // namespace Datacore
