# Compiles the schema's SQL files into the program, so that every executable can create and
# update its database without files beside it. The files are applied in name order: the
# hand-written ones of schema/ and, in their name's place among them, the ones a generator
# under tools/ writes into the build folder at configure time (each named with its generator
# and inputs below: an edit of any of them configures again, which writes the file again).
# The files that name the books' column lists by a marker are expanded last (BookRows.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/BookRows.cmake")

# Runs tools/<generator> with ARGS and the output path last, for the schema file <name> of the
# build folder, and appends that path to the list out_var names.
function(torvane_generated_schema out_var name generator)
  cmake_parse_arguments(ARG "" "" "ARGS;INPUTS" ${ARGN})
  set(script "${CMAKE_SOURCE_DIR}/tools/${generator}")
  set(out "${CMAKE_BINARY_DIR}/generated/schema/${name}")
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${script}" ${ARG_ARGS} "${out}"
                  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/${generator} failed (${status}) writing ${name}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${script}"
               "${CMAKE_SOURCE_DIR}/tools/schema_output.py" ${ARG_INPUTS})
  set(${out_var} ${${out_var}} "${out}" PARENT_SCOPE)
endfunction()

function(torvane_embed_schema target)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB sql_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/schema/*.sql")
  set(tools "${CMAKE_SOURCE_DIR}/tools")
  set(generated "")
  # The rows of the national lookup lists, from data/national/*.csv.
  file(GLOB national_csv CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/national/*.csv")
  torvane_generated_schema(generated 05_registries_national_lookups_rows.sql
                           gen-national-lookups.py ARGS "${CMAKE_SOURCE_DIR}/data/national"
                           INPUTS ${national_csv})
  # The federal chart's accounts, the national expense natures and funding sources, each applied
  # right after the hand-written file of its tables.
  torvane_generated_schema(generated 08_national_pcasp_accounts.sql gen-pcasp-seed.py
                           ARGS "${CMAKE_SOURCE_DIR}/data/pcasp/pcasp_estendido_2026_atributos.csv"
                                "${CMAKE_SOURCE_DIR}/data/pcasp/pcasp_estendido_2025_titulos.csv"
                           INPUTS "${CMAKE_SOURCE_DIR}/data/pcasp/pcasp_estendido_2026_atributos.csv"
                                  "${CMAKE_SOURCE_DIR}/data/pcasp/pcasp_estendido_2025_titulos.csv")
  set(natures "${CMAKE_SOURCE_DIR}/data/national/expense_natures.csv"
              "${CMAKE_SOURCE_DIR}/data/national/expense_natures_kept.csv")
  torvane_generated_schema(generated 08_national_expense_natures_rows.sql
                           gen-national-expense-natures.py ARGS ${natures} INPUTS ${natures})
  torvane_generated_schema(generated 08_national_sources_rows.sql gen-national-sources.py
                           ARGS "${CMAKE_SOURCE_DIR}/data/national/funding_sources.csv"
                           INPUTS "${CMAKE_SOURCE_DIR}/data/national/funding_sources.csv")
  # The stand-ins of the budget-law, fiscal-responsibility and PCASP statements: the filled
  # ones from the generators' tables, the computed ones from their hand-written SQL.
  torvane_generated_schema(generated 22_budget_law_reports.sql gen-budget-law-standins.py
                           INPUTS "${tools}/budget-law-computed.sql")
  torvane_generated_schema(generated 22_legal_statements.sql gen-legal-statements-standins.py
                           INPUTS "${tools}/gen-budget-law-standins.py"
                                  "${tools}/legal-statements-computed.sql")
  torvane_generated_schema(generated 22_lrf_annexes.sql gen-lrf-standins.py
                           INPUTS "${tools}/gen-budget-law-standins.py")
  # The shipped statement lines of each layout file, from its table under tools/layouts/, and
  # the group statements of the education and health minimums' annexes.
  foreach(pair IN ITEMS 22_layouts_asset_statements=asset_statements
                        22_layouts_budget_law=budget_law
                        22_layouts_budget_law_annex2=budget_law_annex2
                        22_layouts_dcasp_budget=dcasp_orcamentario
                        22_layouts_dcasp_cash_flows=dcasp_fluxos_caixa
                        22_layouts_dcasp_patrimonial=dcasp_patrimonial
                        22_lrf_groups_rgf=lrf_rgf
                        22_lrf_groups_rreo=lrf_rreo
                        22_lrf_groups_siope=lrf_mde_asps)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 layout)
    list(GET pair 1 table)
    torvane_generated_schema(generated ${layout}_lines.sql gen-layout-seed.py
                             ARGS "${tools}/layouts/${table}.py"
                             INPUTS "${tools}/layouts/${table}.py")
  endforeach()
  torvane_generated_schema(generated 22_lrf_groups_siope_group_statements.sql gen-lrf-groups.py
                           ARGS "${tools}/layouts/lrf_mde_asps.py"
                           INPUTS "${tools}/layouts/lrf_mde_asps.py")
  # A generated file takes no name a hand-written one has.
  foreach(file IN LISTS generated)
    get_filename_component(name "${file}" NAME)
    if(EXISTS "${CMAKE_SOURCE_DIR}/schema/${name}")
      message(FATAL_ERROR "schema/${name} is generated into the build folder; remove it from schema/")
    endif()
  endforeach()
  list(APPEND sql_files ${generated})
  torvane_expand_book_rows(sql_files)
  # Name order across both folders.
  set(keyed "")
  foreach(file IN LISTS sql_files)
    get_filename_component(name "${file}" NAME)
    list(APPEND keyed "${name}|${file}")
  endforeach()
  list(SORT keyed)
  set(out "${CMAKE_BINARY_DIR}/generated/SchemaFiles.cpp")
  set(text "// Generated from schema/*.sql by cmake/EmbedSchema.cmake; do not edit.\n")
  string(APPEND text "#include \"framework/SchemaFiles.hpp\"\n\n")
  string(APPEND text "const std::vector<TSchemaFile>& SchemaFiles() {\n")
  string(APPEND text "    static const std::vector<TSchemaFile> files = {\n")
  foreach(entry IN LISTS keyed)
    string(REGEX REPLACE "^[^|]*\\|" "" file "${entry}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    get_filename_component(name "${file}" NAME)
    file(READ "${file}" content)
    string(APPEND text "        {\"${name}\", R\"torvane_sql(${content})torvane_sql\"},\n")
  endforeach()
  string(APPEND text "    };\n    return files;\n}\n")
  file(CONFIGURE OUTPUT "${out}" CONTENT "${text}" @ONLY)
  target_sources(${target} PRIVATE "${out}")
endfunction()
