# Fails when a source of the core library names a GUI or widget header by its module path
# (<QtWidgets/QWidget>), the one way such a header could still be reached from there.
file(STRINGS "${SOURCE_LIST}" sources)
set(found "")
foreach(source ${sources})
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Qt(Gui|Widgets|PrintSupport)/")
  foreach(line ${lines})
    string(APPEND found "${source}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Window headers in the core library:\n${found}")
endif()
message(STATUS "No window header in the core library's sources")
