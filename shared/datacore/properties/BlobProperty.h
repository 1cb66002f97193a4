#pragma once

#include "shared/datacore/properties/ObjectProperty.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Datacore {

// Binary data, held as bytes. Its text is two upper-case hexadecimal digits per byte.
class TBlobProperty final : public TObjectProperty
{
public:
    static constexpr std::int32_t TypeCode = 11;

    TBlobProperty(TBasicDataObject& owner, std::uint16_t columnId, std::string_view sinceVersion = {},
                  std::string_view untilVersion = {});

    std::string AsString() const override;
    // Upper- or lower-case digits; a text of odd length empties the blob, any other character
    // counts as the digit 0.
    void SetAsString(std::string_view text) override;
    void WriteToStream(TStreamWriter& stream) const override;
    void ReadValueFromStream(TStreamReader& stream) override;
    // From another blob its whole content; other kinds give their text.
    void Assign(const TObjectProperty& other) override;
    void Clear() override { m_bytes.clear(); }

    std::uint64_t GetSize() const { return m_bytes.size(); }
    // Text that is no Base64 empties the blob.
    void LoadFromBase64(std::string_view text);
    std::string AsBase64() const;
    // Appends the content to the stream.
    void SaveToStream(std::string& stream) const { stream.append(m_bytes); }
    // Replaces the content.
    void LoadFromStream(std::string_view stream) { m_bytes.assign(stream); }
    // EFileError when the file cannot be written or read.
    void SaveToFile(const std::string& fileName) const;
    void LoadFromFile(const std::string& fileName);
    // Replaces the target's content with the blob's.
    void CopyToStream(std::string& target) const { target = m_bytes; }

private:
    std::string m_bytes;
};

} // namespace Datacore
