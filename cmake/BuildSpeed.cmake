# What keeps the build short on few cores: sources compiled in unity batches, precompiled headers
# shared between targets, and a faster linker when one is installed. Each can be switched off, e.g.
# to check that every file includes what it uses (-DKV_UNITY_BUILD=OFF -DKV_PRECOMPILED_HEADERS=OFF).
option(KV_UNITY_BUILD "Compile the sources of a target in batches" ON)
set(KV_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
option(KV_PRECOMPILED_HEADERS "Precompile the standard, GoogleTest and Qt headers" ON)
# The test programs' own sources are two thirds of the build and compile fastest at -O0; what they
# test (the libraries, kvserver) keeps the project's level. The test kinds' precompiled headers are
# made at this level too (kv_pch_host), so that __OPTIMIZE__ matches their users'.
set(KV_TEST_OPTIMIZATION -O0 CACHE STRING "Optimisation level of the test programs' own sources")

# GCC collects its garbage whenever its memory has grown a little, about a twentieth of a unit's
# time; past a first gibibyte only, it hardly collects (a heavy unit takes a sixth more memory).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576)
endif()

# ccache caches sources that use a precompiled header only when told that this is safe.
if(KV_PRECOMPILED_HEADERS AND CCACHE_PROGRAM)
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# mold, else lld: linking the big static libraries into every test program is much of the build.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} KV_LINKER_${linker})
  if(KV_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

# Sources that keep a translation unit of their own: each holds file-local tables under the same
# names as its neighbours (the predefined queries' column tables, the list templates' field tables),
# or brings the test support's file helpers into the global namespace, where its neighbours use
# helpers of the same names (the server program's automatic backup and hostile client tests).
set(KV_UNITY_SKIP
  server/host/tests/KvServerAutobackupTest.cpp server/host/tests/KvServerHostileClientTest.cpp
  server/business/queries/JpkQueries.cpp server/business/queries/PaymentQueries.cpp
  server/business/queries/SalesExportQueries.cpp server/business/queries/SalesListQueries.cpp
  server/business/queries/SystemQueries.cpp server/business/queries/WarehouseQueries.cpp
  shared/companysettings/lists/AuthorizedPartyTemplate.cpp
  shared/companysettings/lists/BankAccountTemplate.cpp
  shared/companysettings/lists/CustomFieldTemplate.cpp
  shared/companysettings/lists/KsefAdditionalDescriptionTemplate.cpp
  shared/companysettings/lists/ThirdPartyTemplate.cpp
  # Test sources whose fixtures or helpers meet another folder's of the same names once the folders
  # of an area compile together.
  server/business/lookups/tests/KsefConfigTest.cpp server/business/numbering/tests/ParallelNumberingTest.cpp
  server/framework/extensions/tests/ServerExtensionTest.cpp server/framework/scheduling/tests/AutobackupTest.cpp)

# Compiles TARGET's sources in unity batches; called in the directory that made TARGET.
function(kv_unity_build target)
  if(NOT KV_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KV_UNITY_BATCH_SIZE})
  # GCC warns of a class using a type of an anonymous namespace when that type comes from an
  # included file, as every source of a batch does; the batch is still one translation unit.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(absolute ${source} ABSOLUTE)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${absolute})
    if(path IN_LIST KV_UNITY_SKIP)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The Qt targets whose sources still share file-local names and namespaces with other folders'
# compile each folder in batches of its own; the others batch across their folders.
set(KV_UNITY_BY_FOLDER
  clientdictionaries_tests clientinvoicelists)

# A target of KV_UNITY_BY_FOLDER compiles KV_UNITY_BATCH_SIZE sources of one folder at a time
# (TARGET's moc unit goes into the last batch). Called after kv_moc_in_unity.
function(kv_unity_by_folder target)
  if(NOT KV_UNITY_BUILD OR NOT target IN_LIST KV_UNITY_BY_FOLDER)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  set(group "")
  set(folder_before "")
  set(folders 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder STREQUAL CMAKE_CURRENT_BINARY_DIR)
      if(NOT folder STREQUAL folder_before)
        set(folder_before ${folder})
        math(EXPR folders "${folders} + 1")
        set(count 0)
      endif()
      math(EXPR batch "${count} / ${KV_UNITY_BATCH_SIZE}")
      math(EXPR count "${count} + 1")
      set(group "${folders}_${batch}")
    endif()
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${group}")
  endforeach()
endfunction()

# The headers of each kind: the standard headers most sources include (they define no macros a
# source could trip over), and on top of them the libraries' own for the targets that use them.
set(KV_PCH_std <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
               <string_view> <utility> <vector>)
set(KV_PCH_gtest ${KV_PCH_std} <gmock/gmock.h> <gtest/gtest.h>)
set(KV_PCH_qt ${KV_PCH_std} <QtCore/QString> <QtGui/QImage> <QtGui/QPainter> <QtWidgets/QWidget>)
# QtTest stays out: Qt6::Test defines each test folder's build folder, which no shared header matches.
set(KV_PCH_qttest ${KV_PCH_qt} <gmock/gmock.h> <gtest/gtest.h>)
# What the targets of a kind link and define, so that their flags match the precompiled header's.
set(KV_PCH_LIBS_gtest GTest::gmock GTest::gtest)
set(KV_PCH_LIBS_qt Qt6::Widgets)
set(KV_PCH_LIBS_qttest Qt6::Widgets GTest::gmock GTest::gtest)
set(KV_PCH_DEFINITIONS_qt QT_NO_KEYWORDS)
set(KV_PCH_DEFINITIONS_qttest QT_NO_KEYWORDS)

# The target that compiles the precompiled header of KIND once for all its users.
function(kv_pch_host kind)
  set(host kv_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Only carries the precompiled header.\n")
  endif()
  add_library(${host} OBJECT ${source})
  kv_project_warnings(${host})
  target_link_libraries(${host} PRIVATE ${KV_PCH_LIBS_${kind}})
  target_compile_definitions(${host} PRIVATE ${KV_PCH_DEFINITIONS_${kind}})
  target_precompile_headers(${host} PRIVATE ${KV_PCH_${kind}})
  if(kind MATCHES "test$")
    target_compile_options(${host} PRIVATE ${KV_TEST_OPTIMIZATION})
  endif()
endfunction()

# Whether TARGET links Qt, itself or through the libraries it links.
function(kv_links_qt target result)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current MATCHES "^Qt6::")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(libs ${current} INTERFACE_LINK_LIBRARIES)
    if(current STREQUAL target)
      get_target_property(libs ${current} LINK_LIBRARIES)
    endif()
    if(libs)
      list(APPEND pending ${libs})
    endif()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# Gives TARGET the precompiled headers of KIND (std, gtest, qt, qttest), built once and shared. GCC
# ignores a precompiled header made with other flags and definitions (-Winvalid-pch says so), so a
# target that links Qt (position-independent code) gets none of kind std or gtest, and one of kind qt
# or qttest must link clientframework (Widgets, QT_NO_KEYWORDS) as their precompiled headers do.
# Whether a target links Qt is known only when every library it links is made, so the choice waits
# for the end of the configuration.
function(kv_precompile_headers target kind)
  if(NOT KV_PRECOMPILED_HEADERS)
    return()
  endif()
  if(NOT DEFINED KV_PCH_${kind})
    message(FATAL_ERROR "kv_precompile_headers: unknown kind '${kind}' for ${target}")
  endif()
  kv_pch_host(${kind})
  # A deferred call reads its arguments when it runs: the values go in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                            CALL kv_reuse_precompiled_headers [[${target}]] [[${kind}]])")
endfunction()

function(kv_reuse_precompiled_headers target kind)
  if(kind STREQUAL "std" OR kind STREQUAL "gtest")
    kv_links_qt(${target} qt)
    if(qt)
      return()
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM kv_pch_${kind})
endfunction()

# A benchmark program keeps the project's optimisation and takes the libraries' precompiled headers:
# the standard ones, or the Qt ones (with Qt's keywords off, as they were made) once the libraries it
# links show that it links Qt.
function(kv_benchmark_headers target)
  if(NOT KV_PRECOMPILED_HEADERS)
    return()
  endif()
  kv_pch_host(std)
  kv_pch_host(qt)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                            CALL kv_reuse_benchmark_headers [[${target}]])")
endfunction()

function(kv_reuse_benchmark_headers target)
  kv_links_qt(${target} qt)
  if(qt)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    target_precompile_headers(${target} REUSE_FROM kv_pch_qt)
  else()
    target_precompile_headers(${target} REUSE_FROM kv_pch_std)
  endif()
endfunction()
