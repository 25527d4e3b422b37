# Mirrors the authored JSON content of SOURCE (assets/, without its art/ sources) into
# DEST (the build's content folder), dropping JSON files that are no longer authored.
# The baked pictures under DEST/Art are left alone.
#   cmake -DSOURCE=<assets> -DDEST=<build>/content -P MirrorContent.cmake
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST) in script mode
file(GLOB_RECURSE authored RELATIVE ${SOURCE} ${SOURCE}/*.json)
list(FILTER authored EXCLUDE REGEX "^art/")
file(GLOB_RECURSE copied RELATIVE ${DEST} ${DEST}/*.json)
list(FILTER copied EXCLUDE REGEX "^Art/")
foreach(file ${copied})
  if(NOT file IN_LIST authored)
    file(REMOVE ${DEST}/${file})
  endif()
endforeach()
foreach(file ${authored})
  get_filename_component(folder ${DEST}/${file} DIRECTORY)
  file(COPY ${SOURCE}/${file} DESTINATION ${folder})
endforeach()
