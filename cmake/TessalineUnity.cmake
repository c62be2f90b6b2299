# Unity (jumbo) builds: a target's sources are compiled folder by folder, the files of one
# folder as one unit, which spares parsing and instantiating the same headers once per file.
# A file joins its folder's unit by being there; CMake compiles alone a file with compile
# definitions or options of its own, so none has any. Files of one folder then share their
# file-local names (anonymous namespaces, statics, using-directives), which must differ.
option(TESSALINE_UNITY_BUILD "Compile the files of each folder as one unit" ON)

function(tessaline_unity_by_folder target)
  if(NOT TESSALINE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE)
    cmake_path(GET source PARENT_PATH folder)
    file(RELATIVE_PATH group ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${group}" group)
    set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a file included into a unit for a header, and reports a class of it that holds
  # a file-local type as if a header defined it; the per-file build keeps the warning.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
