# Run at install time: writes the menu entry with the installed program's path, so a prefix
# outside PATH (a folder in the home directory) starts too. The path is quoted, as the desktop
# entry format asks of paths with spaces; a path with characters that would need escaping
# inside quotes ("`$\) falls back to the bare name, found on PATH.
# In: ENTRY_TEMPLATE, ENTRY_FILE, PROGRAM.
if(PROGRAM MATCHES "[\"`$\\\\]")
  message(WARNING "the menu entry names 'roadwreck' without its folder: '${PROGRAM}' cannot be quoted in it")
  set(ROADWRECK_EXEC roadwreck)
else()
  set(ROADWRECK_EXEC "\"${PROGRAM}\"")
endif()
configure_file("${ENTRY_TEMPLATE}" "${ENTRY_FILE}" @ONLY)
