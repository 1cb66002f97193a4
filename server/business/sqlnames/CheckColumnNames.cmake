# Compiles statements' column names against the data model and the catalog's name lists: declared
# names (and "id") compile; a misspelt name, a column of another class's table, a misspelt computed
# field or list column, or a table's column named as a list column does not, each failing on its
# own check.
# Run by CTest: cmake -DCOMPILER=<c++> -DROOT=<source root> -DWORK=<folder> -P CheckColumnNames.cmake
set(head "#include \"server/business/sqlnames/SqlNames.h\"\n#include \"shared/datamodel/documents/BasicInvoice.h\"\n#include \"shared/datamodel/products/Product.h\"\n#include \"shared/datamodel/warehouse/StockItemEvent.h\"\nusing namespace Gxdataspace;\n")
# name|the error expected (none: it compiles)|expression
set(cases
  "good||Gxserver::Column<TStockItemEvent, \"stock_item\">() + Gxserver::Column<TStockItemEvent, \"id\">() + Gxserver::Column<TProduct, \"fiscal_name\">() + std::to_string(Gxserver::ComputedFieldId<\"customer_vat_number\">() + Gxserver::ListColumnId<\"BASICINVOICE_PAID_AMOUNT\">() + Gxserver::ColumnId<TBasicInvoice, \"id\">())"
  "misspelt|no such column in the table|Gxserver::Column<TStockItemEvent, \"stock_itme\">()"
  "other table|no such column in the table|Gxserver::Column<TStockItemEvent, \"fiscal_name\">()"
  "bare misspelt|no such column in the table|Gxserver::BareColumn<TProduct, \"fiscalname\">()"
  "computed misspelt|no such computed field|std::to_string(Gxserver::ComputedFieldId<\"customer_vat_numbr\">())"
  "list column misspelt|no such list column|std::to_string(Gxserver::ListColumnId<\"BASICINVOICE_PAID_AMOUNTS\">())"
  "table column as list column|no such list column|std::to_string(Gxserver::ListColumnId<\"PAYMENTTERMS_DATE\">())"
  "computed as list column|no such list column|std::to_string(Gxserver::ListColumnId<\"CUSTOMER_VAT_NUMBER\">())")
file(MAKE_DIRECTORY "${WORK}")
# The head is the same for every case: compiled once as a precompiled header, each case only
# instantiates its names over it.
file(WRITE "${WORK}/head.h" "${head}")
execute_process(COMMAND "${COMPILER}" -std=c++20 -x c++-header "-I${ROOT}" "${WORK}/head.h" -o "${WORK}/head.h.gch"
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the head does not compile:\n${errors}")
endif()
set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" parts "${case}")
  set(name "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  set(expression "${CMAKE_MATCH_3}")
  set(source "${WORK}/case${index}.cpp")
  file(WRITE "${source}" "#include \"head.h\"\nstd::string Names() { return ${expression}; }\n")
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only -Winvalid-pch "-I${ROOT}" "${source}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      string(APPEND failures "declared names do not compile:\n${errors}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "${name}: compiles\n")
  elseif(NOT errors MATCHES "${expected}")
    string(APPEND failures "${name}: fails for another reason:\n${errors}\n")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
