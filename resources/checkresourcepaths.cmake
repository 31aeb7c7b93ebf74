# Fails when a ":/" path written in the sources is neither a picture of the artwork manifest nor a
# font file of the font table (or one of the two tables themselves).
#
#   cmake -DSOURCE_DIR=<src> -DMANIFEST=<artwork.csv> -DFONT_TABLE=<fonts.csv> -P checkresourcepaths.cmake
#
# A path with a number placeholder ("%1", "%d", "%02d") matches the manifest's sequence row with
# "%1" in the same place. Folder prefixes (ending in "/") are not checked: they are joined with
# names elsewhere.

cmake_minimum_required(VERSION 3.21)

set(known "FontTable.csv" "ArtworkManifest.csv")
file(STRINGS ${MANIFEST} manifestLines)
foreach(line IN LISTS manifestLines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  string(REPLACE "," ";" fields "${line}")
  list(GET fields 0 path)
  list(APPEND known "${path}")
endforeach()
file(STRINGS ${FONT_TABLE} fontLines REGEX "^file,")
foreach(line IN LISTS fontLines)
  string(REPLACE "," ";" fields "${line}")
  list(GET fields 1 resourceName)
  list(APPEND known "${resourceName}")
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.ui)
set(missing "")
set(checked 0)
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX ":/")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[\">]:/[^\"<]*[\"<]" literals "${line}")
    foreach(literal IN LISTS literals)
      string(REGEX REPLACE "^[\">]:/(.*)[\"<]$" "\\1" path "${literal}")
      if(path STREQUAL "" OR path MATCHES "/$")
        continue()
      endif()
      string(REGEX REPLACE "%[0-9]*[0-9a-z]" "%1" pattern "${path}")
      math(EXPR checked "${checked} + 1")
      if(NOT pattern IN_LIST known)
        file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
        list(APPEND missing "  \":/${path}\" in src/${where}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(missing)
  list(REMOVE_DUPLICATES missing)
  string(REPLACE ";" "\n" report "${missing}")
  message(FATAL_ERROR "Resource paths missing from resources/artwork.csv or resources/fonts.csv:\n${report}")
endif()
message(STATUS "${checked} resource paths checked, all present")
