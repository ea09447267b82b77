# The program is built in layers, each a library of its own, bottom to top:
#   resources the list of the program's icons and bitmaps (and on Windows
#             its resource script)
#   platform  the seam to the operating system
#   app       settings, language, debug log, message dialog, helpers
#   driver    the driver library's binding, shared state and records
#   agent     the hidden agent
#   ui        the configuration window and its pages
#   program   the process start-up that runs the agent
# The code of a layer includes headers of its own layer and of the layers
# below it, never of one above. Before a layer is compiled every file of its
# folder is checked, and an include against the direction fails the build.
set(QE_LAYERS resources platform app driver agent ui program)

# qe_layer_includes(TARGET FOLDER): TARGET, the library of the layer in
# FOLDER, is built only once the check of FOLDER's files has passed.
function(qe_layer_includes target folder)
  list(FIND QE_LAYERS ${folder} index)
  if(index EQUAL -1)
    message(FATAL_ERROR "qe_layer_includes: ${folder} is not one of the layers ${QE_LAYERS}")
  endif()
  math(EXPR count "${index} + 1")
  list(SUBLIST QE_LAYERS 0 ${count} allowed)
  list(JOIN allowed "," allowed)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.h
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/${folder}/*.inc)
  set(script ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DLAYER=${folder}
            -DALLOWED=${allowed} -DSTAMP=${stamp} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Checking that ${folder}/ includes no layer above it"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
