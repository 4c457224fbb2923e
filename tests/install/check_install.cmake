# Run by the install test: cmake -DBUILD_DIR=... -P check_install.cmake
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect_greeting what)
  if(NOT output MATCHES "LXchart 1e\\+006")
    message(FATAL_ERROR "${what} printed:\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run("installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
if(NOT EXISTS ${prefix}/include/lxchart/lxchart.h)
  message(FATAL_ERROR "the umbrella header was not installed")
endif()

run("configuring the find_package consumer"
    ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
run("building the find_package consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run("running the find_package consumer" ${WORK_DIR}/consumer/consumer)
expect_greeting("the find_package consumer")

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
run("pkg-config libdir" ${PKG_CONFIG} --variable=libdir lxchart)
string(STRIP "${output}" libdir)
run("running the pkg-config consumer" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${WORK_DIR}/pc-consumer)
expect_greeting("the pkg-config consumer")
