# The licence texts the Windows programs carry. Reelstart is released under the zlib licence
# (LICENSE); the programs also hold parts of the compiler's runtime libraries, and the checker zlib,
# whose licences ask that their notices go with a binary passed on. Each program carries its
# notices as a resource (RCDATA REELSTART_NOTICES), so a disc with only Reelstart.exe on it still
# has them; the kit has them all as THIRD-PARTY-NOTICES.txt. What each program holds was read from
# the linker's map (-Wl,-Map): the MinGW-w64 start-up code and C library glue and the GCC runtime
# in both; in the checker also gdtoa and the formatted printing of the MinGW-w64 C library, winpthreads
# (its C++ runtime is the posix thread model's) and zlib.
set(notices_folder ${PROJECT_SOURCE_DIR}/src/app/win32/resources/notices)
set(REELSTART_NOTICES_Reelstart mingw-w64-runtime gcc-runtime)
set(REELSTART_NOTICES_ReelstartCheck mingw-w64-runtime gcc-runtime gdtoa winpthreads zlib)

set(notices_rule "----------------------------------------------------------------------------\n")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE notices_licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

# The notices of one piece, read from notices/NAME.txt.
function(reelstart_notice_text name out)
  file(READ ${notices_folder}/${name}.txt text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notices_folder}/${name}.txt)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text with Windows line ends (Notepad before Windows 10 shows others as one line).
function(reelstart_write_text file text)
  string(REPLACE "\n" "\r\n" text "${text}")
  # Written only when it changes, so the resources are not compiled again at every configure.
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

# resources/<program>-notices.txt: what the program carries.
foreach(program Reelstart ReelstartCheck)
  set(text "${program}.exe ${PROJECT_VERSION}, by ${REELSTART_COMPANY}: its licence and the licences of the\nparts of others it contains.\n\n${notices_licence}")
  foreach(piece IN LISTS REELSTART_NOTICES_${program})
    reelstart_notice_text(${piece} piece_text)
    string(APPEND text "\n${notices_rule}\n${piece_text}")
  endforeach()
  reelstart_write_text(${CMAKE_BINARY_DIR}/resources/${program}-notices.txt "${text}")
endforeach()

# THIRD-PARTY-NOTICES.txt of the kit: every piece once, with the programs that hold it.
set(text "Reelstart ${PROJECT_VERSION}: the parts of others in its programs\n\nReelstart itself is released under the zlib licence (LICENSE.txt). Its two\nprograms also contain the parts below, under their own licences. Each program\ncarries the same texts inside it (a resource), so a disc with only\nReelstart.exe on it passes them on too.\n")
foreach(piece mingw-w64-runtime gcc-runtime gdtoa winpthreads zlib)
  set(holders)
  foreach(program Reelstart ReelstartCheck)
    if(piece IN_LIST REELSTART_NOTICES_${program})
      list(APPEND holders ${program}.exe)
    endif()
  endforeach()
  list(JOIN holders " and " holders)
  reelstart_notice_text(${piece} piece_text)
  string(APPEND text "\n${notices_rule}In ${holders}:\n\n${piece_text}")
endforeach()
reelstart_write_text(${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt "${text}")
