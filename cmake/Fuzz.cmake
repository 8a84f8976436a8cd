# Fuzz targets (libFuzzer), built only with -DREELSTART_FUZZ=ON and clang; scripts/fuzz.sh
# configures such a build of its own in build/fuzz and runs every target.
option(REELSTART_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(NOT REELSTART_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "REELSTART_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()

# Everything the targets link is instrumented for coverage and checked by the sanitizers; any
# undefined behaviour aborts, so the fuzzer counts it as a crash.
set(reelstart_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer -g)
get_property(reelstart_targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS reelstart_targets)
  if(target MATCHES "^reelstart_")
    target_compile_options(${target} PRIVATE ${reelstart_fuzz_flags})
  endif()
endforeach()

# One executable per fuzz/Fuzz<Name>.cpp: fuzz_<name>, e.g. FuzzConfiguration.cpp -> fuzz_configuration.
file(GLOB reelstart_fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/Fuzz*.cpp)
foreach(source IN LISTS reelstart_fuzz_sources)
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "^Fuzz" "" name ${name})
  string(TOLOWER ${name} name)
  add_executable(fuzz_${name} ${source})
  # The program's window on the stand-ins of the system services, and the picture checks; the
  # checker's picture decoding.
  target_link_libraries(fuzz_${name} PRIVATE reelstart_window reelstart_picture reelstart_standin
                                             reelstart_checker_preview)
  if(name STREQUAL "discfolder")
    # The whole checker's command, on its software canvas.
    target_link_libraries(fuzz_${name} PRIVATE reelstart_checker)
  endif()
  target_compile_options(fuzz_${name} PRIVATE ${reelstart_fuzz_flags})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
