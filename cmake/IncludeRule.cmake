# SPDX-License-Identifier: GPL-3.0-or-later
# Refuses an include that climbs out of a folder with "..": headers are
# named from their layer's root ("text/TextScan.h"), and a relative path
# would reach a layer that the including folder may not see. Refuses too an
# include, in a library's folder, of a layer that is not below it.
#   cmake -DVELTRANE_SOURCE_LIST=FILE [-DVELTRANE_SOURCE_ROOT=DIR] [-DVELTRANE_STAMP=FILE] -P IncludeRule.cmake
# FILE lists the sources to read, one a line; a source's folder is its first
# folder below DIR (without DIR, only the climbs with ".." are refused).
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${VELTRANE_SOURCE_LIST}" sources)
set(climbing "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\.[/\">]")
set(rooted "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z0-9_-]+)/")

# The layers each library folder may include besides its own: those below
# it, as its CMakeLists.txt links them (directly or through another layer).
#   app -> startup, session, search, tools, forms
#   forms -> commands, document, addins -> pickers -> editor -> html -> text
#   session, search -> prompts, pickers; prompts -> files; tools -> checks, editor
#   forms, startup -> prompts (the warnings of the dialogs; the program's name)
#   checks -> html; session, tools, addins -> files; the check's program -> checks
#   page -> store (a text store for big pages) -> text
#   view (a text view of its own, not yet the editor's) -> text
#   storeview (the store behind the view and the searches, a page loaded in a worker) -> store, view, files, text
#   editor -> page -> text, files; site (pages of a folder) -> text, files
#   app -> pictures -> editor, files (a picture's size and its command)
#   sitetools (its dialogs and panel) -> site, session, search
#   links -> html, files; tools -> links
# A folder not named here (tests, bench, fuzz, shots) stands above them all.
set(below_text "")
set(below_files "")
set(below_store text)
set(below_html text)
set(below_view text)
set(below_storeview store view files text)
set(below_page store text files)
set(below_site text files)
set(below_checks html text)
set(below_links html files text)
set(below_editor html page text)
set(below_pickers editor html page text)
set(below_commands pickers editor html page text)
set(below_document pickers editor html page text)
set(below_addins pickers editor files html page text)
set(below_forms commands document addins prompts pickers editor files html page text)
set(below_prompts files)
set(below_session prompts pickers editor files html page text)
set(below_search prompts pickers editor files html page text)
set(below_tools checks links editor files html page text)
set(below_startup prompts files)
set(below_pictures editor html page files text)
set(below_sitetools site session search prompts pickers editor files html page text)
set(below_app startup sitetools session search tools pictures forms commands document addins prompts pickers checks links editor site files html page text)
set(below_check checks html text)
set(layers text store view storeview files site html page checks links editor pickers commands document addins forms prompts session search tools sitetools pictures startup app
  check)

set(found "")
set(climbs "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "${climbing}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
  if(NOT VELTRANE_SOURCE_ROOT)
    continue()
  endif()
  file(RELATIVE_PATH relative "${VELTRANE_SOURCE_ROOT}" "${source}")
  if(NOT relative MATCHES "^([^/]+)/")
    continue()
  endif()
  set(folder "${CMAKE_MATCH_1}")
  if(NOT folder IN_LIST layers)
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "${rooted}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${rooted}" ignored "${line}")
    set(included "${CMAKE_MATCH_1}")
    if(included IN_LIST layers AND NOT included STREQUAL folder AND NOT included IN_LIST below_${folder})
      string(STRIP "${line}" line)
      string(REPLACE ";" ", " allowed "${below_${folder}}")
      if(allowed)
        set(allowed "its own and ${allowed}")
      else()
        set(allowed "its own only")
      endif()
      string(APPEND climbs "\n  ${source}: ${line} (${folder} sees ${allowed})")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include climbs out of its folder with \"..\"; "
    "name the header from its layer's root, as \"text/TextScan.h\":${found}")
endif()
if(climbs)
  message(FATAL_ERROR "An include reaches a layer that is not below its folder "
    "(the layers are listed in cmake/IncludeRule.cmake):${climbs}")
endif()
if(VELTRANE_STAMP)
  file(TOUCH "${VELTRANE_STAMP}")
endif()
