# Script mode: writes OUTPUT, a C++ table of the FILES' bytes keyed by base name.
set(body "")
set(entries "")
set(index 0)
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "static const char data${index}[] = {${bytes} 0};\n")
  string(APPEND entries "    {\"${name}\", std::string_view(data${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from the files under resources/; do not edit.
#include \"shared/foundation/application/EmbeddedResources.h\"

#include <array>

namespace {
${body}
const std::array<Velmocommons::EmbeddedResource, ${index}> table = {{
${entries}}};
} // namespace

std::span<const Velmocommons::EmbeddedResource> Velmocommons::EmbeddedResources()
{
    return table;
}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
