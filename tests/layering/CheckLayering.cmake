# Holds every include of the source tree to the layering that the folders' READMEs state:
#   platform/<folder>  the platform folders above it in the table of platform/README.md (which
#                      cmake/Folders.cmake lists in the same order) and its own
#   framework/         platform/ and framework/, but not the asset service framework/assets/
#   framework/assets/  platform/ and framework/
#   sketchwell/        platform/signals/, platform/tween/, platform/native/ and sketchwell/
#   app/               platform/, framework/, sketchwell/ and app/
# Only includes of the project's own folders are judged, not the libraries' headers. A quoted
# include that names a file beside the includer is judged by where that file lies.
#
#   cmake -DMT_ROOT=<repository> -P CheckLayering.cmake
#
# Fails naming every offending file and include.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${MT_ROOT}")
  message(FATAL_ERROR "Give the repository as -DMT_ROOT=<folder>")
endif()
include(${MT_ROOT}/cmake/Folders.cmake)

# The judged folders; for each, the prefixes its files may include, those they must not, and the
# README that says so.
set(layers)
set(platform_above)
foreach(dir IN LISTS MT_SOURCE_FOLDERS)
  if(dir MATCHES "^platform/")
    list(APPEND platform_above ${dir}/)
    list(APPEND layers ${dir})
    set(allow_${dir} ${platform_above})
    set(readme_${dir} platform/README.md)
  endif()
endforeach()
list(APPEND layers framework framework/assets sketchwell app)
set(allow_framework platform/ framework/)
set(deny_framework framework/assets/)
set(readme_framework framework/README.md)
set(allow_framework/assets platform/ framework/)
set(readme_framework/assets framework/README.md)
set(allow_sketchwell platform/signals/ platform/tween/ platform/native/ sketchwell/)
set(readme_sketchwell sketchwell/README.md)
set(allow_app platform/ framework/ sketchwell/ app/)
set(readme_app app/README.md)

# The project's own top folders: an include that starts with one of them is judged.
set(project_tops tests bench)
foreach(dir IN LISTS MT_SOURCE_FOLDERS)
  string(REGEX REPLACE "/.*" "" top ${dir})
  list(APPEND project_tops ${top})
endforeach()
list(REMOVE_DUPLICATES project_tops)

function(starts_with_any out path)
  foreach(prefix IN LISTS ARGN)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

set(checked_trees platform framework sketchwell app)
set(globs)
foreach(tree IN LISTS checked_trees)
  set(judged_${tree} 0)
  foreach(ext h hpp cpp cc inl ipp)
    list(APPEND globs ${MT_ROOT}/${tree}/*.${ext})
  endforeach()
endforeach()
file(GLOB_RECURSE files RELATIVE ${MT_ROOT} ${globs})
list(SORT files)

set(violations)
foreach(file IN LISTS files)
  set(layer)
  foreach(candidate IN LISTS layers)
    starts_with_any(inside ${file} ${candidate}/)
    string(LENGTH "${candidate}" candidate_length)
    string(LENGTH "${layer}" layer_length)
    if(inside AND candidate_length GREATER layer_length)
      set(layer ${candidate})
    endif()
  endforeach()
  if(NOT layer)
    continue()
  endif()
  string(REGEX REPLACE "/.*" "" tree ${file})
  get_filename_component(file_dir ${file} DIRECTORY)

  file(STRINGS ${MT_ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)" _ "${line}")
    set(written ${CMAKE_MATCH_2})
    set(target ${written})
    if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS ${MT_ROOT}/${file_dir}/${written})
      get_filename_component(target ${MT_ROOT}/${file_dir}/${written} ABSOLUTE)
      file(RELATIVE_PATH target ${MT_ROOT} ${target})
    endif()
    cmake_path(NORMAL_PATH target)
    string(REGEX REPLACE "/.*" "" target_top "${target}")
    if(NOT target_top IN_LIST project_tops)
      continue()
    endif()
    math(EXPR judged_${tree} "${judged_${tree}} + 1")
    starts_with_any(allowed ${target} ${allow_${layer}})
    starts_with_any(denied ${target} ${deny_${layer}})
    if(NOT allowed OR denied)
      set(named "\"${written}\"")
      if(NOT target STREQUAL written)
        string(APPEND named " (${target})")
      endif()
      list(JOIN allow_${layer} ", " may)
      if(deny_${layer})
        list(JOIN deny_${layer} ", " may_not)
        string(APPEND may " but not ${may_not}")
      endif()
      list(APPEND violations "${file}: #include ${named}: ${layer}/ may include ${may} (${readme_${layer}})")
    endif()
  endforeach()
endforeach()

# A check that judges nothing passes whatever the tree holds.
foreach(tree IN LISTS checked_trees)
  if(judged_${tree} EQUAL 0)
    list(APPEND violations "${tree}/: no include of the project's folders found; the check is broken")
  endif()
endforeach()

if(violations)
  foreach(violation IN LISTS violations)
    message(NOTICE ${violation})
  endforeach()
  list(LENGTH violations count)
  message(FATAL_ERROR "${count} include(s) break the layering")
endif()
list(LENGTH files file_count)
message(STATUS "Layering holds: ${file_count} files; includes of the project judged: platform ${judged_platform}, "
               "framework ${judged_framework}, sketchwell ${judged_sketchwell}, app ${judged_app}")
