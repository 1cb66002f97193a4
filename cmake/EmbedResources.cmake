# Embeds files into a static library as named resources (the name is the file's base name,
# without extension). The generated source exposes them through EmbeddedResources.h.
set(KV_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GenerateResources.cmake)

function(kv_embed_resources target)
  set(files ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DFILES=${files}" -P ${KV_EMBED_SCRIPT}
    DEPENDS ${files} ${KV_EMBED_SCRIPT}
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  add_library(${target} STATIC ${output})
  target_link_libraries(${target} PUBLIC kv_resource_api)
endfunction()
