# Fails when the program PROGRAM names an OpenGL, EGL or GLX library among the libraries it
# needs to start: only the programs that draw link them.
#   cmake -DPROGRAM=<file> -P check_no_gl.cmake
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "${PROGRAM} names no library it needs: not a dynamic program?")
endif()
foreach(entry IN LISTS needed)
  if(entry MATCHES "\\[lib(GL|EGL|GLX|OpenGL|GLU|GLdispatch)[.]")
    message(FATAL_ERROR "${PROGRAM} does not draw, yet: ${entry}")
  endif()
endforeach()
