# Compiles the schema's SQL files into the program, so that every executable can create and
# update its database without files beside it. The files are applied in name order. Beside
# schema/*.sql, the rows of the national lookup lists are written from data/national/*.csv
# (tools/gen-national-lookups.py) into the build folder and applied in their name's place.
include("${CMAKE_CURRENT_LIST_DIR}/BookRows.cmake")

function(torvane_embed_schema target)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB sql_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/schema/*.sql")
  file(GLOB national_csv CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/national/*.csv")
  set(generator "${CMAKE_SOURCE_DIR}/tools/gen-national-lookups.py")
  set(national_sql "${CMAKE_BINARY_DIR}/generated/schema/05_registries_national_lookups_rows.sql")
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${generator}"
                          "${CMAKE_SOURCE_DIR}/data/national" "${national_sql}"
                  RESULT_VARIABLE generated)
  if(NOT generated EQUAL 0)
    message(FATAL_ERROR "tools/gen-national-lookups.py failed (${generated})")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${national_csv} "${generator}")
  list(APPEND sql_files "${national_sql}")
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
