# Project-wide warnings; MT_WERROR turns them into errors (on by default, as in CI).
add_library(mt_warnings INTERFACE)
target_compile_options(mt_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  $<$<BOOL:${MT_WERROR}>:-Werror>)

# mt_library(name SOURCES... DEPS...): one static library per folder, with the project's warnings.
function(mt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${MT_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE mt_warnings ${ARG_PRIVATE_DEPS})
endfunction()
