# A toolkit-free library of the CMake package "Mirelt": static, with its public headers in a
# file set (the other headers of its folder stay internal), installed as libmirelt_<name>.a
# so that its name is clear of other packages'.
function(mirelt_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC_HEADERS;LINK")
  add_library(${name} STATIC ${arg_SOURCES})
  target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/src
    FILES ${arg_PUBLIC_HEADERS})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME mirelt_${name})
endfunction()
