# Reelstart.exe: one self-contained program that starts from read-only media on any Windows PC.
# Statically linked (C++ runtime included), importing only DLLs that every Windows has; small.
set(REELSTART_LINK_OPTIONS
  -static -static-libgcc -static-libstdc++
  -mwindows
  -Wl,--gc-sections
  -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)

# The window host and the entry point belong to the program alone.
file(GLOB host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/win32/host/*.cpp)
add_executable(Reelstart WIN32 ${host_sources})
target_link_libraries(Reelstart PRIVATE reelstart_core reelstart_system)
target_link_options(Reelstart PRIVATE ${REELSTART_LINK_OPTIONS} -s)
set_target_properties(Reelstart PROPERTIES OUTPUT_NAME Reelstart SUFFIX .exe)

foreach(lib reelstart_picture reelstart_base reelstart_config reelstart_controls reelstart_core reelstart_system)
  target_compile_options(${lib} PRIVATE -ffunction-sections -fdata-sections)
endforeach()
