#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build's include rule refuses every include that climbs with ".." or,
# in a library's folder, reaches a layer that is not below it, and takes the
# others; it reads probe files in a temporary folder.
#   include_rule.sh PATH_TO_IncludeRule.cmake
set -euo pipefail
rule="${1:?usage: $0 PATH_TO_IncludeRule.cmake}"
dir="$(mktemp -d "${TMPDIR:-/tmp}/veltrane-include-rule.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
status=0

# Runs the rule on one probe file holding LINE, in FOLDER (a folder of the
# source tree, or none); EXPECT is pass or refuse.
probe() {
  local expect="$1" line="$2" folder="${3:-}" got=pass
  local source="$dir/${folder:+$folder/}Probe.cpp"
  mkdir -p "$(dirname "$source")"
  printf '%s\n' '#include <QString>' "$line" 'int x;' >"$source"
  printf '%s\n' "$source" >"$dir/list.txt"
  # A refusal names the include; any other failure is the rule's own fault.
  if ! cmake -DVELTRANE_SOURCE_LIST="$dir/list.txt" -DVELTRANE_SOURCE_ROOT="$dir" -P "$rule" >"$dir/out.txt" 2>&1; then
    grep -q 'An include' "$dir/out.txt" && got=refuse || got=broken
  fi
  rm -f "$source"
  if [[ "$got" != "$expect" ]]; then
    echo "FAIL: expected the rule to $expect in ${folder:-the top folder}: $line" >&2
    cat "$dir/out.txt" >&2
    status=1
  fi
}

probe refuse '#include "../app/MainForm.h"'
probe refuse '#include "../../app/MainForm.h"'
probe refuse '  #  include "text/../app/MainForm.h"'
probe refuse '#include <../app/MainForm.h>'
probe refuse '#include ".."'
probe refuse '#include "../checks/SpellChecker.h"' editor
probe pass '#include "text/TextScan.h"'
probe pass '#include "forms/TableForm.h"'
probe refuse '#include "../forms/TableForm.h"'
probe pass '#include "app/MainForm.h" // not "../app/MainForm.h"'
probe pass '#include "support/..hidden.h"'
probe pass '// #include "../app/MainForm.h" was the old way'

# Between the libraries: text and files at the bottom, html over text,
# checks and editor over html, the pickers over the editor.
probe refuse '#include "html/HtmlLexer.h"' text
probe refuse '#include "files/FileResult.h"' text
probe refuse '#include "editor/HTMLCodeEdit.h"' text
probe refuse '#  include <editor/EditorText.h>' text
probe refuse '#include "text/CodePage.h"' files
probe refuse '#include "editor/EditorText.h"' html
probe refuse '#include "checks/SpellChecker.h"' html
probe refuse '#include "editor/HTMLCodeEdit.h"' checks
probe refuse '#include "files/FileRead.h"' checks
probe refuse '#include "checks/SpellingMarks.h"' editor
# The page lies between the editor and the text: it sees the text, and the
# files for what its file was on disk.
probe refuse '#include "editor/HTMLCodeEdit.h"' page
probe refuse '#include "html/HtmlLexer.h"' page
probe refuse '#include "page/PageDocument.h"' text
probe refuse '#include "page/PageDocument.h"' html
probe pass '#include "text/CodePage.h"' page
probe pass '#include "files/DiskState.h"' page
probe pass '#include "page/PageDocument.h"' editor
# The text store for big pages sits on the text alone, below the page.
probe pass '#include "text/LineEnds.h"' store
probe pass '#include "store/TextStore.h"' page
probe refuse '#include "page/PageDocument.h"' store
probe refuse '#include "files/FileResult.h"' store
probe refuse '#include "store/TextStore.h"' text
# The text view sits on the text only, below the editor.
probe pass '#include "text/TextScan.h"' view
probe refuse '#include "editor/HTMLCodeEdit.h"' view
probe refuse '#include "page/PageDocument.h"' view
probe refuse '#include "view/TextView.h"' text
# The store's side of the view sits on the store, the view and the files.
probe pass '#include "store/TextStore.h"' storeview
probe pass '#include "view/TextView.h"' storeview
probe pass '#include "files/DiskState.h"' storeview
probe refuse '#include "page/PageDocument.h"' storeview
probe refuse '#include "session/DocumentFile.h"' storeview
probe refuse '#include "storeview/PageLoad.h"' store
probe refuse '#include "storeview/StoreViewText.h"' view
# The pages of a folder sit on the text and the files only.
probe pass '#include "text/TextScan.h"' site
probe pass '#include "files/FileSave.h"' site
probe refuse '#include "page/PageDocument.h"' site
probe refuse '#include "session/RecoveryFiles.h"' site
probe refuse '#include "site/SiteSearch.h"' files
probe pass '#include "site/SiteSearch.h"' app
# Its dialogs and panel stand over the library, the page on disk and search.
probe pass '#include "site/SiteReplace.h"' sitetools
probe pass '#include "session/DocumentManager.h"' sitetools
probe pass '#include "search/TextSearch.h"' sitetools
probe refuse '#include "app/MainForm.h"' sitetools
probe refuse '#include "tools/ValidationPanel.h"' sitetools
probe refuse '#include "sitetools/SiteTools.h"' session
probe pass '#include "sitetools/SiteTools.h"' app
probe pass '#include "page/PageDocument.h"' commands
probe refuse '#include "files/FileSave.h"' editor
probe refuse '#include "pickers/DialogParts.h"' editor
probe refuse '#include "app/MainForm.h"' editor
probe refuse '#include "checks/HtmlValidator.h"' pickers
probe refuse '#include "commands/TagMarkup.h"' pickers
probe refuse '#include "document/PageMarkup.h"' commands
probe refuse '#include "files/FileResult.h"' commands
probe refuse '#include "editor/HTMLCodeEdit.h"' check
# Above the dialogs: the message boxes over the files, the page on disk and
# search over them and the pickers, the tools over the checks; the window
# over all of them, and none of them over another.
probe refuse '#include "pickers/DialogParts.h"' prompts
probe refuse '#include "editor/HTMLCodeEdit.h"' prompts
probe refuse '#include "session/DocumentManager.h"' prompts
probe refuse '#include "prompts/UserPrompts.h"' files
probe refuse '#include "prompts/UserPrompts.h"' pickers
probe refuse '#include "prompts/UserPrompts.h"' tools
probe refuse '#include "session/DocumentManager.h"' forms
probe refuse '#include "app/MainForm.h"' session
probe refuse '#include "search/TextSearch.h"' session
probe refuse '#include "tools/ValidationRun.h"' session
probe refuse '#include "forms/TableForm.h"' session
probe refuse '#include "checks/SpellChecker.h"' session
probe refuse '#include "session/DocumentFile.h"' search
probe refuse '#include "tools/Preview.h"' search
probe refuse '#include "app/MainDialogs.h"' search
probe refuse '#include "session/RecoveryFiles.h"' tools
probe refuse '#include "search/TextSearch.h"' tools
probe refuse '#include "pickers/DialogParts.h"' tools
probe refuse '#include "app/MainForm.h"' tools
probe refuse '#include "session/DocumentManager.h"' editor
probe pass '#include "text/CodePage.h"' text
probe pass '#include "files/FileSave.h"' files
probe pass '#include "text/AsciiCase.h"' html
probe pass '#include "html/HtmlColouring.h"' checks
probe pass '#include "text/CodePage.h"' checks
probe pass '#include "html/HtmlColouring.h"' editor
probe pass '#include "text/Simd.h"' editor
probe pass '#include "editor/EditorText.h"' pickers
probe pass '#include "text/AsciiCase.h"' commands
probe pass '#include "files/FileRead.h"' addins
probe pass '#include "checks/SpellingMarks.h"' app
probe pass '#include "files/FileSave.h"' app
probe pass '#include "checks/CheckProtocol.h"' check
probe pass '#include "files/FileResult.h"' prompts
probe pass '#include "prompts/UserPrompts.h"' session
probe pass '#include "pickers/DialogParts.h"' session
probe pass '#include "editor/HTMLCodeEdit.h"' session
probe pass '#include "files/FileSave.h"' session
probe pass '#include "prompts/UserPrompts.h"' search
probe pass '#include "prompts/UserPrompts.h"' forms
probe refuse '#include "forms/TableForm.h"' prompts
probe pass '#include "text/TextScan.h"' search
probe pass '#include "checks/CheckProtocol.h"' tools
probe pass '#include "editor/EditBlock.h"' tools
probe pass '#include "files/FileResult.h"' tools
probe pass '#include "session/DocumentManager.h"' app
probe pass '#include "search/TextSearch.h"' app
probe pass '#include "tools/ValidationRun.h"' app
probe pass '#include "prompts/UserPrompts.h"' app
probe pass '// #include "editor/HTMLCodeEdit.h" is not for the text layer' text
probe pass '#include "support/EditorFixture.h"' text
probe pass '#include <QtGui/QTextDocument>' text
# Above the libraries (tests, bench, fuzz) every layer may be included.
probe pass '#include "editor/HTMLCodeEdit.h"' tests/text
probe pass '#include "app/MainForm.h"' bench
probe pass '#include "session/DocumentManager.h"' tests/app
probe refuse '#include "app/MainForm.h"' startup
probe refuse '#include "session/DocumentManager.h"' startup
probe pass '#include "startup/CommandLine.h"' app
probe pass '#include "prompts/UserPrompts.h"' startup
probe refuse '#include "startup/CommandLine.h"' prompts
# A picture's size sits over the editor and the files, below the window.
probe pass '#include "editor/EditBlock.h"' pictures
probe pass '#include "files/FileRead.h"' pictures
probe pass '#include "html/HtmlLexer.h"' pictures
probe refuse '#include "prompts/UserPrompts.h"' pictures
probe refuse '#include "commands/TagMarkup.h"' pictures
probe refuse '#include "pictures/PictureHeader.h"' files
probe refuse '#include "pictures/PictureHeader.h"' commands
probe pass '#include "pictures/PictureSizeCommand.h"' app
# The link check sits over the markup and the files, below the tools.
probe pass '#include "html/HtmlLexer.h"' links
probe pass '#include "files/FileRead.h"' links
probe refuse '#include "editor/HTMLCodeEdit.h"' links
probe refuse '#include "links/LinkChecker.h"' html
probe pass '#include "links/LinkChecker.h"' tools
exit "$status"
