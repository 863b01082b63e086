# The toolkit-free libraries with their public headers, as the CMake package "Mirelt".
include(CMakePackageConfigHelpers)

set(mirelt_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Mirelt)
install(TARGETS equations regions transport properties calculation tables wet_steam diagram
  EXPORT MireltTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/mirelt)
install(EXPORT MireltTargets NAMESPACE Mirelt:: DESTINATION ${mirelt_package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/MireltConfig.cmake.in
  ${PROJECT_BINARY_DIR}/MireltConfig.cmake INSTALL_DESTINATION ${mirelt_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MireltConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MireltConfig.cmake ${PROJECT_BINARY_DIR}/MireltConfigVersion.cmake
  DESTINATION ${mirelt_package_dir})
