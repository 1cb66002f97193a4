# The client's Qt areas: libraries with moc and uic, and their tests under the offscreen platform.

# Qt's moc and uic for a target, and no Qt keywords (signals, slots, emit), which clash with other
# libraries' names.
function(kv_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# A Qt area's library: kv_add_area_library with moc and uic on its parts (and their .ui files) and
# its tests run under the offscreen platform (arguments as there, with TEST_MAIN and SERIAL_TESTS).
function(kv_add_qt_area target)
  kv_add_area_library(${target} QT ${ARGN})
endfunction()

# TARGET's moc output compiled in its last unity batch instead of in a unit of its own, which parsed
# the headers of its classes once more; called once the target knows whether it runs moc.
function(kv_moc_in_unity target)
  get_target_property(moc ${target} AUTOMOC)
  if(NOT KV_UNITY_BUILD OR NOT moc)
    return()
  endif()
  set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
  set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}_mocs.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${mocs}\"\n")
  set_source_files_properties(${mocs} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${unit})
endfunction()
