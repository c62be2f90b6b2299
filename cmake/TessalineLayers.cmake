# The library is built in layers, lowest first: platform < core < readers, catalogui <
# datasource < host. Each layer is an object library of every source under its folder that
# links only the layers below it; the shared libraries are made of these objects, and a test
# program links the objects of the layers it tests instead of the shared libraries, so it
# can reach internals without a second copy of the per-thread state.

# Include folders every layer and test program builds with: the build tree's include folder,
# where the source tree is named "tessaline", and the source tree for tests/ and bench/.
add_library(tessaline_headers INTERFACE)
target_include_directories(tessaline_headers INTERFACE
  $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)

function(tessaline_layer name)
  cmake_parse_arguments(ARG "" "" "BELOW" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A layer with no sources yet is an interface library, so the layers above can name it.
  if(sources)
    add_library(tessaline_${name}_objects OBJECT ${sources})
    tessaline_unity_by_folder(tessaline_${name}_objects)
    set(scope PUBLIC)
  else()
    add_library(tessaline_${name}_objects INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(tessaline_${name}_objects ${scope} tessaline_headers)
  foreach(below IN LISTS ARG_BELOW)
    target_link_libraries(tessaline_${name}_objects ${scope} tessaline_${below}_objects)
  endforeach()
endfunction()

# A shared library made of layer objects. Only what is marked TESL_API is exported.
function(tessaline_shared_library target)
  cmake_parse_arguments(ARG "" "EXPORT_NAME" "LAYERS;LINK" ${ARGN})
  add_library(${target} SHARED)
  foreach(layer IN LISTS ARG_LAYERS)
    target_link_libraries(${target} PRIVATE tessaline_${layer}_objects)
  endforeach()
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  target_include_directories(${target} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${ARG_EXPORT_NAME}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR})
  install(TARGETS ${target} EXPORT TessalineTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  add_library(Tessaline::${ARG_EXPORT_NAME} ALIAS ${target})
endfunction()

# The public face: headers an outside program uses, installed under include/tessaline/ with
# their paths in the tree.
function(tessaline_public_headers)
  foreach(header IN LISTS ARGN)
    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tessaline/${folder})
  endforeach()
endfunction()
