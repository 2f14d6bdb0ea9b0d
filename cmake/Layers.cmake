# Every source below a folder belongs to its target.
function(grimvale_sources result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A library made of src/<name>. Its include path shows that folder alone, so including a layer that a target does not link
# is a compile error.
function(grimvale_layer name)
  grimvale_sources(sources ${name})
  add_library(${name} STATIC ${sources})
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${view}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC fmt::fmt)
endfunction()

# Components register themselves by name and may be used by content alone, so programs keep every object of these layers.
function(grimvale_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  list(JOIN ARGN "," layers)
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layers}")
endfunction()

# Headers that never change and that nearly every file needs.
set(GRIMVALE_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
  <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A precompiled header holds the absolute paths of the tree it was made in, so the compiler cache could share no object that
# uses one between two checkouts. Through the cache, every checkout after the first builds in a fraction of the time; without it,
# the precompiled header halves a clean build.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(GRIMVALE_PRECOMPILE_DEFAULT OFF)
else()
  set(GRIMVALE_PRECOMPILE_DEFAULT ON)
endif()
option(GRIMVALE_PRECOMPILE "Precompile the common headers" ${GRIMVALE_PRECOMPILE_DEFAULT})

function(grimvale_precompile target)
  if(GRIMVALE_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${GRIMVALE_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()
