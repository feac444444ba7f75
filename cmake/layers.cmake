# orvandel_layer(NAME SEES path... [SOURCES file...] [LINKS library...])
#
# A layer of the game: a library whose include directory holds links to its
# own headers (SEES: folders or single headers, relative to the top of the
# source tree even when a folder's own CMake file declares the layer) and
# nothing else. Whoever links it sees those headers too, so a layer sees
# exactly its own and those of the layers it links.
function(orvandel_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SEES;SOURCES;LINKS")
  set(tree "${CMAKE_BINARY_DIR}/layers/${name}")
  file(REMOVE_RECURSE "${tree}")
  foreach(path IN LISTS layer_SEES)
    get_filename_component(parent "${tree}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${path}" "${tree}/${path}" SYMBOLIC)
  endforeach()
  if(layer_SOURCES)
    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC "${tree}")
    target_link_libraries(${name} PUBLIC ${layer_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${tree}")
    target_link_libraries(${name} INTERFACE ${layer_LINKS})
  endif()
endfunction()
