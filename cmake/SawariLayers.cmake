# Layers the compiler enforces. Every folder target compiles against an include folder of its
# own in the build tree (build/include/<target>/) holding links to just the source folders it
# may use: its own and those of the targets it is built on. Includes are still written from
# src/ ("platform/core/Scene.h"); one that names a folder above or beside is not found.
# A back-end subfolder (HIDDEN) is seen by its own target only.

# sawari_target(<name> [DIRS dir...] [USES target...] [HIDDEN dir...] [EXCLUDE regex])
# A static library of the .cpp files under DIRS (an INTERFACE library when there are none),
# linked PUBLIC to USES.
function(sawari_target name)
  cmake_parse_arguments(A "" "EXCLUDE" "DIRS;USES;HIDDEN" ${ARGN})
  set(sources)
  foreach(dir ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${SAWARI_SRC}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  set_property(GLOBAL APPEND PROPERTY SAWARI_CLAIMED ${sources})
  set(visible ${A_DIRS})
  set(hidden_below)
  foreach(dep ${A_USES})
    get_property(v GLOBAL PROPERTY SAWARI_VISIBLE_${dep})
    get_property(h GLOBAL PROPERTY SAWARI_HIDDEN_${dep})
    list(APPEND visible ${v})
    list(APPEND hidden_below ${h})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY SAWARI_VISIBLE_${name} ${visible})
  set_property(GLOBAL PROPERTY SAWARI_HIDDEN_${name} ${hidden_below} ${A_HIDDEN})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${A_USES})
    sawari_include_tree(${name} "${visible}" "${hidden_below}")
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${A_USES})
  endif()
endfunction()

# Gives <target> the include folder of what <layer> (a sawari_target) may use.
function(sawari_include_like target layer)
  get_property(v GLOBAL PROPERTY SAWARI_VISIBLE_${layer})
  get_property(h GLOBAL PROPERTY SAWARI_HIDDEN_${layer})
  sawari_include_tree(${target} "${v}" "${h}")
endfunction()

# Links build/include/<name>/<dir> to src/<dir> for every visible folder. A folder holding a
# hidden subfolder becomes a real folder of links to its other entries. The links are made again
# only when the list changes, so a configure run does not touch them.
function(sawari_include_tree name visible hidden)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  set(links)
  foreach(dir ${visible})
    set(hidden_here)
    foreach(h ${hidden})
      string(FIND "${h}" "${dir}/" at)
      if(at EQUAL 0)
        list(APPEND hidden_here ${h})
      endif()
    endforeach()
    if(hidden_here)
      file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${SAWARI_SRC}
        ${SAWARI_SRC}/${dir}/*)
      foreach(e ${entries})
        if(NOT e IN_LIST hidden_here)
          list(APPEND links ${e})
        endif()
      endforeach()
    else()
      list(APPEND links ${dir})
    endif()
  endforeach()
  list(SORT links)
  set(manifest "${SAWARI_SRC}\n${links}")
  set(old "")
  if(EXISTS ${root}.links)
    file(READ ${root}.links old)
  endif()
  if(NOT old STREQUAL manifest OR NOT EXISTS ${root})
    file(REMOVE_RECURSE ${root})
    foreach(l ${links})
      get_filename_component(parent ${root}/${l} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${SAWARI_SRC}/${l} ${root}/${l} SYMBOLIC)
    endforeach()
    file(MAKE_DIRECTORY ${root})
    file(WRITE ${root}.links "${manifest}")
  endif()
  target_include_directories(${name} PRIVATE ${root})
endfunction()

# The part of the layer rules the include folders cannot see (an include relative to the file,
# a library header in game code) runs before anything compiles, again whenever a source changes.
function(sawari_layer_check)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${SAWARI_SRC}/*.h ${SAWARI_SRC}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${all} ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh
    COMMENT "Checking the layers' includes" VERBATIM)
  add_custom_target(check_layers ALL DEPENDS ${stamp})
endfunction()

# Every source under src/ belongs to a target: a file in a folder no target names (a new file at
# the top of src/game, say) would otherwise be left out of the build without a word.
function(sawari_check_sources)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${SAWARI_SRC}/*.cpp)
  get_property(claimed GLOBAL PROPERTY SAWARI_CLAIMED)
  list(APPEND claimed ${ARGN})
  list(REMOVE_ITEM all ${claimed})
  if(all)
    string(REPLACE ";" "\n  " left "${all}")
    message(FATAL_ERROR "These sources are in no target's folder:\n  ${left}")
  endif()
endfunction()
