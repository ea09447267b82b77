# Run by qe_layer_includes (cmake/layers.cmake) as
#   cmake -DSOURCE_DIR=... -DLAYER=agent -DALLOWED=platform,app,driver,agent
#         -DSTAMP=file -P check_layer_includes.cmake
# Fails when a file of the layer's folder includes a header of the source
# tree outside the allowed layers. A quoted include names its header by its
# path from the top of the tree ("app/debug_log.h"); an include in angle
# brackets whose first folder is one of the tree's is held to the same rule.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ", " allowedText "${ALLOWED}")
file(GLOB_RECURSE files
     ${SOURCE_DIR}/${LAYER}/*.h ${SOURCE_DIR}/${LAYER}/*.cpp ${SOURCE_DIR}/${LAYER}/*.inc)
set(wrong "")
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
  foreach(line IN LISTS lines)
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]*)" found "${line}")
    set(quoted FALSE)
    if(CMAKE_MATCH_1 STREQUAL "\"")
      set(quoted TRUE)
    endif()
    set(header "${CMAKE_MATCH_2}")
    string(REGEX MATCH "^[^/]*" first "${header}")
    if(first STREQUAL header)
      set(first "")
    endif()
    if(first IN_LIST allowed)
      continue()
    endif()
    if(quoted OR (NOT first STREQUAL "" AND IS_DIRECTORY ${SOURCE_DIR}/${first}))
      string(APPEND wrong "  ${name}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(NOT wrong STREQUAL "")
  message(FATAL_ERROR
          "${LAYER}/ may include only ${allowedText} (by their paths from the top of the tree):\n"
          "${wrong}")
endif()
file(TOUCH ${STAMP})
