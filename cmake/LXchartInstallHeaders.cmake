# Run at install time: installs the umbrella header and every header it
# reaches through its includes, so that helpers internal to a library stay
# out and the installed set always compiles on its own.
cmake_policy(VERSION 3.25)
set(pending lxchart/lxchart.h)
set(reached "")
while(pending)
  list(POP_FRONT pending header)
  if(header IN_LIST reached OR NOT EXISTS ${LXCHART_SOURCE_DIR}/${header})
    continue()
  endif()
  list(APPEND reached ${header})
  file(STRINGS ${LXCHART_SOURCE_DIR}/${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
    list(APPEND pending ${included})
  endforeach()
endwhile()

list(SORT reached)
foreach(header IN LISTS reached)
  get_filename_component(folder ${header} DIRECTORY)
  file(INSTALL ${LXCHART_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_PREFIX}/${LXCHART_INCLUDEDIR}/${folder})
endforeach()
