# Every folder of the program is a library of its own, and its headers are
# included from the project root: "core/Game.h", "ui/forms/Label.h".
#
# kestrov_layer(target folder) gives the library an include root of its own:
# a view of the project root that holds only the library's folder. Whatever
# links the library sees that folder through it; nothing else does. So an
# include reaches exactly the layers its library links, and one into a layer
# it may not use fails to build: the header is not found.
function(kestrov_layer target folder)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${view})
  else()
    target_include_directories(${target} PUBLIC ${view})
  endif()
endfunction()

# A package the build cannot do without: configuring stops with what to do.
macro(kestrov_require package)
  find_package(${package} ${ARGN} QUIET)
  if(NOT ${package}_FOUND)
    message(FATAL_ERROR "${package} is missing: scripts/install-deps.sh installs it "
                        "(see the README for what each build needs)")
  endif()
endmacro()
