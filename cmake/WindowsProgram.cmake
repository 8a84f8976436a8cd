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

# The window host and the entry point belong to the program alone.
file(GLOB host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/win32/host/*.cpp)
add_executable(Reelstart WIN32 ${host_sources})
target_link_libraries(Reelstart PRIVATE reelstart_core reelstart_system)
target_link_options(Reelstart PRIVATE ${REELSTART_LINK_OPTIONS} -s)
set_target_properties(Reelstart PROPERTIES OUTPUT_NAME Reelstart SUFFIX .exe)

foreach(lib reelstart_base reelstart_config reelstart_controls reelstart_core reelstart_system)
  # One thread only: function-local statics need no locking.
  target_compile_options(${lib} PRIVATE -ffunction-sections -fdata-sections -fno-threadsafe-statics)
endforeach()
target_compile_options(Reelstart PRIVATE -fno-threadsafe-statics)
