# Our files compile in batches of neighbours (a unity build): a batch parses the headers
# its files share once and emits the library templates they all use once, which is most
# of what one of our files costs to compile (a third of it, for the framework's files in
# the sanitizer build). GLAMORIA_BATCH sets how many files make a batch; 1 compiles every
# file on its own.
set(GLAMORIA_BATCH 8 CACHE STRING "Files compiled together in one unit (1: each on its own)")

# glamoria_unity_batches(TARGET ROOT): TARGET's sources in batches of up to GLAMORIA_BATCH
# files of one folder directly below ROOT (the files directly in ROOT make one folder), in
# name order. So the names a file defines at file scope, in its anonymous namespace too,
# must differ from those of the other files of its folder.
function(glamoria_unity_batches target root)
  if(GLAMORIA_BATCH LESS_EQUAL 1)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH relative ${root} ${src})
    set(folder top)
    if(relative MATCHES "^([^/]+)/")
      set(folder ${CMAKE_MATCH_1})
    endif()
    if(NOT DEFINED count_${folder})
      set(count_${folder} 0)
    endif()
    math(EXPR batch "${count_${folder}} / ${GLAMORIA_BATCH}")
    math(EXPR count_${folder} "${count_${folder}} + 1")
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${target}_${folder}_${batch})
  endforeach()
endfunction()
