# The schema files that name the books' column lists or shared blocks by a marker
# ({{BOOK_ROW_DECLARE}} and the others of tools/gen-book-rows.py, which holds them) are embedded
# as that tool writes them
# into the build folder, in the source file's place and under its name. Runs at configure time,
# as the rest of the schema's embedding; a change of such a file or of the tool configures again.
function(torvane_expand_book_rows files_var)
  set(generator "${CMAKE_SOURCE_DIR}/tools/gen-book-rows.py")
  set(files "")
  foreach(file IN LISTS ${files_var})
    file(STRINGS "${file}" marked REGEX "{{[A-Z]" LIMIT_COUNT 1)
    if(marked)
      get_filename_component(name "${file}" NAME)
      set(out "${CMAKE_BINARY_DIR}/generated/schema/${name}")
      execute_process(COMMAND "${Python3_EXECUTABLE}" "${generator}" "${file}" "${out}"
                      RESULT_VARIABLE generated)
      if(NOT generated EQUAL 0)
        message(FATAL_ERROR "tools/gen-book-rows.py failed on ${name} (${generated})")
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}" "${generator}")
      # A placeholder's header is read from the schema file that defines the procedure.
      file(STRINGS "${file}" placeholder REGEX "{{PROCEDURE_HEADER " LIMIT_COUNT 1)
      if(placeholder)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${${files_var}})
      endif()
      set(file "${out}")
    endif()
    list(APPEND files "${file}")
  endforeach()
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()
