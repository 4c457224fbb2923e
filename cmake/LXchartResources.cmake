# Resources are compiled into a target by lxrc (tools/lxrc): every file of the
# resource folder becomes data in a generated source that registers it with the
# target's module. Adding, changing or removing a resource file rebuilds it.
function(lxchart_add_resources target folder)
  if(NOT TARGET lxrc)
    add_executable(lxrc ${PROJECT_SOURCE_DIR}/tools/lxrc/lxrc.cpp)
  endif()
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(OUTPUT ${output}
                     COMMAND lxrc ${folder} ${output}
                     DEPENDS lxrc ${inputs}
                     COMMENT "Compiling the resources of ${target}"
                     VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
