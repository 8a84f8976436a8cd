# The floors of the house (the folders of src/), lowest first. Code may include the headers of its
# own folder and of folders on lower floors: never of a higher floor, nor of another folder on its
# own floor. A library links only libraries of lower floors, so no two depend on each other.
# A folder not named here stands on the floor of its nearest named parent; "." is src/ itself.
#
#   . ............................................ the name and version of the program
#   platform ..................................... the interfaces and value types of the system's services
#   platform/ansi ................................ the one routine of theirs that depends on the
#                                                  system (lower-casing in the ANSI code page), one
#                                                  folder per system; built into the same library
#   picture, config, controls, catalogue, ........ the subsystems, each on its own; the stand-in
#     playback, tray, guard, platform/standin      services
#   window, platform/win32 ....................... the main window; the real services on Windows
#   app, checker/common .......................... the program's start-up order; what the disc
#                                                  author's checker shares between its two halves
#   checker/common/listing ....................... the reading of a folder's entries, one folder per
#                                                  system; built into the same library
#   checker/linting, checker/preview, ............ the checker's explanation and warnings; its preview;
#     checker/image                                the disc image writer (ISO 9660 with Joliet names)
#   app/win32, checker ........................... the entry point, the application object, the
#                                                  window host; the checker's command
#   checker/main ................................. the checker's entry point, and what it asks of
#                                                  the platform it is built for
#   checker/native, checker/win32 ................ that platform: natively (software canvas, FreeType
#                                                  text), on Windows (the program's GDI drawing)
set(REELSTART_FLOORS
  "."
  "platform"
  "platform/ansi"
  "picture config controls catalogue playback tray guard platform/standin"
  "window platform/win32"
  "app checker/common"
  "checker/common/listing"
  "checker/linting checker/preview checker/image"
  "app/win32 checker"
  "checker/main"
  "checker/native checker/win32")

# The floor (its index in REELSTART_FLOORS) of a folder of src/; -1 when it has none.
function(reelstart_floor_of folder out)
  set(at "${folder}")
  if(at STREQUAL "")
    set(at ".")
  endif()
  while(NOT at STREQUAL "")
    set(index 0)
    foreach(floor IN LISTS REELSTART_FLOORS)
      string(REPLACE " " ";" folders "${floor}")
      if(at IN_LIST folders)
        set(${out} ${index} PARENT_SCOPE)
        return()
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    if(at STREQUAL ".")
      break()
    endif()
    get_filename_component(at "${at}" DIRECTORY)
    if(at STREQUAL "")
      set(at ".")
    endif()
  endwhile()
  set(${out} -1 PARENT_SCOPE)
endfunction()
