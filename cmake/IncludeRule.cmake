# SPDX-License-Identifier: GPL-3.0-or-later
# Refuses an include that climbs out of a folder with "..": headers are
# named from their layer's root ("engine/TextScan.h"), and a relative path
# would reach a layer that the including folder may not see.
#   cmake -DVELTRANE_SOURCE_LIST=FILE [-DVELTRANE_STAMP=FILE] -P IncludeRule.cmake
# FILE lists the sources to read, one a line.
file(STRINGS "${VELTRANE_SOURCE_LIST}" sources)
set(climbing "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\.[/\">]")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "${climbing}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include climbs out of its folder with \"..\"; "
    "name the header from its layer's root, as \"engine/TextScan.h\":${found}")
endif()
if(VELTRANE_STAMP)
  file(TOUCH "${VELTRANE_STAMP}")
endif()
