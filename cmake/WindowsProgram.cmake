# Reelstart.exe: one self-contained program that starts from read-only media on any Windows PC.
# Statically linked (C++ runtime included), importing only DLLs that every Windows has; small.
set(REELSTART_LINK_OPTIONS
  -static -static-libgcc -static-libstdc++
  -mwindows
  -Wl,--gc-sections
  -Wl,--dynamicbase -Wl,--nxcompat)
# Address-space randomisation with 64-bit entropy exists only for 64-bit programs. A 32-bit
# program registers no structured exception handlers (exceptions unwind through DWARF tables), so it
# says so, and the system never dispatches to a handler address in it.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  list(APPEND REELSTART_LINK_OPTIONS -Wl,--high-entropy-va)
else()
  list(APPEND REELSTART_LINK_OPTIONS -Wl,--no-seh)
endif()
list(APPEND REELSTART_LINK_OPTIONS -Wl,--tsaware)

# The 32-bit program on the disc links the C++ runtime and the unwinder of the win32 thread model
# (Debian: g++-mingw-w64-i686-win32), found first on the library path: those of the posix model
# lock their exception tables with the winpthread library, about 29 KB of the program for
# threads it never starts. The code is compiled by the posix compilers like everything else (the
# tests need their std::mutex); the program uses no thread, mutex or once-flag of the C++ library,
# so it calls none of the model's functions, and a link that did would pull winpthread in again,
# which the size limit notices.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE posix_libgcc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(posix_runtime "${posix_libgcc}" DIRECTORY)
  string(REGEX REPLACE "-posix$" "-win32" win32_runtime "${posix_runtime}")
  if(NOT EXISTS "${win32_runtime}/libstdc++.a")
    message(FATAL_ERROR "${win32_runtime}/libstdc++.a is missing: install g++-mingw-w64-i686-win32 "
                        "(scripts/install-deps.sh)")
  endif()
  list(APPEND REELSTART_LINK_OPTIONS -L${win32_runtime})
endif()

# The top of the house: the entry point, the application object and the window host, which
# belong to the program alone.
file(GLOB host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/win32/*.cpp)
add_executable(Reelstart WIN32 ${host_sources})
target_link_libraries(Reelstart PRIVATE reelstart_app reelstart_system)
target_link_options(Reelstart PRIVATE ${REELSTART_LINK_OPTIONS} -s)
set_target_properties(Reelstart PROPERTIES OUTPUT_NAME Reelstart SUFFIX .exe)

# Resources: the program icon, the application manifest, the licence texts and the version block,
# compiled by the MinGW resource compiler. The manifest takes the names and the version from
# src/Version.h (CMakeLists.txt reads them); the licence texts are written by Notices.cmake.
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/Notices.cmake)
set(resources ${PROJECT_SOURCE_DIR}/src/app/win32/resources)

# Gives a program its resource script (FOLDER/NAME.rc) and the manifest made from
# FOLDER/NAME.manifest.in, which the program carries without the comments that explain the source.
function(reelstart_program_resources target folder name)
  file(READ ${folder}/${name}.manifest.in manifest)
  string(REGEX REPLACE "[ \n]*<!--[^>]*-->" "" manifest "${manifest}")
  string(CONFIGURE "${manifest}" manifest @ONLY)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/resources/${name}.manifest CONTENT "${manifest}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${name}.manifest.in)
  target_sources(${target} PRIVATE ${folder}/${name}.rc)
  target_include_directories(${target} PRIVATE ${folder} ${resources} ${CMAKE_BINARY_DIR}/resources)
  set_source_files_properties(${folder}/${name}.rc PROPERTIES OBJECT_DEPENDS
    "${resources}/Reelstart.ico;${resources}/ProgramResources.rc;${resources}/ResourceIds.h;${PROJECT_SOURCE_DIR}/src/Version.h;${CMAKE_BINARY_DIR}/resources/${name}.manifest;${CMAKE_BINARY_DIR}/resources/${target}-notices.txt")
endfunction()
reelstart_program_resources(Reelstart ${resources} Reelstart)

foreach(lib reelstart_base reelstart_picture reelstart_config reelstart_controls reelstart_catalogue reelstart_playback
            reelstart_tray reelstart_guard reelstart_window reelstart_system reelstart_app)
  # One thread only: function-local statics need no locking.
  target_compile_options(${lib} PRIVATE -ffunction-sections -fdata-sections -fno-threadsafe-statics)
endforeach()
target_compile_options(Reelstart PRIVATE -fno-threadsafe-statics)

# The main form and the application object each implement two interfaces. With run-time type
# information their vtables would pull in the runtime's support for classes with several bases
# (some 4.5 KB of the 32-bit program) for a question the program never asks: nothing casts to or
# asks the type of these two classes, or of the functions the form keeps. Exceptions thrown from
# here still carry their types.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/window/MainWindow.cpp
                            ${PROJECT_SOURCE_DIR}/src/app/win32/Win32Application.cpp
                            PROPERTIES COMPILE_OPTIONS -fno-rtti)
# The same for the accessible objects of the window and the function that announces changes.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/app/win32/AccessibleWindow.cpp
                            PROPERTIES COMPILE_OPTIONS -fno-rtti)
