# Run by the install test: cmake -DBUILD_DIR=... -P check_install.cmake
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect_host_output what)
  foreach(line "LXchart 1e\\+006" "views 2" "wizard cancelled, 4 pages" "explorer cancelled, 1 components"
       "host names 0 1 10 7 3 4, library's 0 1 0")
    if(NOT output MATCHES "${line}")
      message(FATAL_ERROR "${what} printed:\n${output}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run("installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
if(NOT EXISTS ${prefix}/include/lxchart/lxchart.h)
  message(FATAL_ERROR "the umbrella header was not installed")
endif()
# Every class a library exports is reachable from the umbrella; helpers
# internal to a library are not installed.
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/lxcore/*.h ${SOURCE_DIR}/lxchart/*.h)
foreach(header IN LISTS headers)
  file(STRINGS ${SOURCE_DIR}/${header} exported REGEX "^(class|struct) LXAPI ")
  if(exported AND NOT EXISTS ${prefix}/include/${header})
    message(FATAL_ERROR "${header} exports a class but is not reached from lxchart/lxchart.h")
  endif()
endforeach()
foreach(internal platform/user/windowtable.h platform/gdi/engine/raster.h lxchart/model/qvgitempool.h)
  if(EXISTS ${prefix}/include/${internal})
    message(FATAL_ERROR "the internal header ${internal} was installed")
  endif()
endforeach()

run("configuring the find_package consumer"
    ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
run("building the find_package consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run("running the find_package consumer" ${WORK_DIR}/consumer/consumer)
expect_host_output("the find_package consumer")

file(GLOB_RECURSE pc_file ${prefix}/*/lxchart.pc)
if(NOT pc_file)
  message(FATAL_ERROR "lxchart.pc was not installed")
endif()
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run("pkg-config" ${PKG_CONFIG} --cflags --libs lxchart)
separate_arguments(pc_flags UNIX_COMMAND "${output}")
separate_arguments(extra UNIX_COMMAND "${EXTRA_FLAGS}")
run("building the pkg-config consumer"
    ${CXX} ${extra} ${CONSUMER_DIR}/main.cpp ${pc_flags} -o ${WORK_DIR}/pc-consumer)
# The libraries' place is written into the program, so it starts as it is.
run("running the pkg-config consumer" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${WORK_DIR}/pc-consumer)
expect_host_output("the pkg-config consumer")
