# Compiles statements' column names against the data model: declared names (and "id") compile,
# a misspelt name or a column of another class's table does not, failing on the column check.
# Run by CTest: cmake -DCOMPILER=<c++> -DROOT=<source root> -DWORK=<folder> -P CheckColumnNames.cmake
set(head "#include \"server/business/sqlnames/SqlNames.h\"\n#include \"shared/datamodel/products/Product.h\"\n#include \"shared/datamodel/warehouse/StockItemEvent.h\"\nusing namespace Gxdataspace;\n")
set(cases
  "good|Gxserver::Column<TStockItemEvent, \"stock_item\">() + Gxserver::Column<TStockItemEvent, \"id\">() + Gxserver::Column<TProduct, \"fiscal_name\">()"
  "misspelt|Gxserver::Column<TStockItemEvent, \"stock_itme\">()"
  "other table|Gxserver::Column<TStockItemEvent, \"fiscal_name\">()"
  "bare misspelt|Gxserver::BareColumn<TProduct, \"fiscalname\">()")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} name)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${case}" ${start} -1 expression)
  set(source "${WORK}/case${index}.cpp")
  file(WRITE "${source}" "${head}std::string Names() { return ${expression}; }\n")
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${ROOT}" "${source}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(name STREQUAL "good")
    if(NOT result EQUAL 0)
      string(APPEND failures "declared names do not compile:\n${errors}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "${name}: compiles\n")
  elseif(NOT errors MATCHES "no such column in the table")
    string(APPEND failures "${name}: fails for another reason:\n${errors}\n")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
