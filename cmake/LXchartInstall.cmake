include(CMakePackageConfigHelpers)

# Installed libraries find each other beside themselves.
set_target_properties(LXplatform LXcore LXchart PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS LXplatform LXcore LXchart EXPORT LXchartTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(CODE "set(LXCHART_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(LXCHART_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/LXchartInstallHeaders.cmake)

install(EXPORT LXchartTargets NAMESPACE LXchart:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/LXchart)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/LXchartConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/LXchartConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/LXchart)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LXchartConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LXchartConfig.cmake ${PROJECT_BINARY_DIR}/LXchartConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/LXchart)

# The pkg-config file finds the prefix from its own place, so that an install
# with --prefix or DESTDIR gives a working file.
file(RELATIVE_PATH LXCHART_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" LXCHART_PC_TO_PREFIX "${LXCHART_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/lxchart.pc.in ${PROJECT_BINARY_DIR}/lxchart.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/lxchart.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
