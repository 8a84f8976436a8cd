# Benchmarks (Google Benchmark), built only with -DREELSTART_BENCH=ON; scripts/bench.sh builds them
# in Release in build/bench, runs them and compares each figure with its baseline.
option(REELSTART_BENCH "Build the benchmarks" OFF)

# The Windows side of the comparison: a minimal window program built like Reelstart.exe, and a
# timer that starts programs and waits for their painted windows. Built on request only.
if(WIN32)
  add_executable(bench_minimal WIN32 EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/windows/MinimalWindow.cpp)
  target_link_options(bench_minimal PRIVATE ${REELSTART_LINK_OPTIONS} -s)
  add_executable(bench_startup EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/windows/StartupTimer.cpp)
  target_link_options(bench_startup PRIVATE -static -static-libgcc -static-libstdc++ -s)
endif()
if(NOT REELSTART_BENCH)
  return()
endif()
find_package(benchmark REQUIRED)

file(GLOB reelstart_bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
add_executable(reelstart_bench ${reelstart_bench_sources})
# tests/ for the tests' shared fixtures (the window's controls, to set a benchmark up).
target_include_directories(reelstart_bench PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
# The program's window on the stand-ins of the system services.
target_link_libraries(reelstart_bench PRIVATE reelstart_window reelstart_standin benchmark::benchmark
                                              benchmark::benchmark_main)

# The JPEG decoder against libjpeg: pictures generated at build time (jpeg_bench_pictures writes
# them into bench-jpeg/), and the measuring program, which scripts/bench.sh runs on them.
find_package(JPEG REQUIRED)
add_executable(jpeg_bench_pictures ${PROJECT_SOURCE_DIR}/bench/jpeg/MakeBenchPictures.cpp)
target_link_libraries(jpeg_bench_pictures PRIVATE JPEG::JPEG)
set(reelstart_bench_jpeg_dir ${CMAKE_BINARY_DIR}/bench-jpeg)
set(reelstart_bench_jpeg_files)
foreach(size 12mp 24mp)
  foreach(kind baseline-420 baseline-422 baseline-444 progressive-420)
    list(APPEND reelstart_bench_jpeg_files ${reelstart_bench_jpeg_dir}/${kind}-${size}.jpg)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${reelstart_bench_jpeg_files}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${reelstart_bench_jpeg_dir}
                   COMMAND jpeg_bench_pictures ${reelstart_bench_jpeg_dir}
                   DEPENDS jpeg_bench_pictures
                   COMMENT "Generating the JPEG benchmark's pictures")
add_custom_target(jpeg_bench_pictures_made DEPENDS ${reelstart_bench_jpeg_files})
add_executable(jpeg_bench ${PROJECT_SOURCE_DIR}/bench/jpeg/JpegBench.cpp)
target_link_libraries(jpeg_bench PRIVATE reelstart_picture reelstart_base JPEG::JPEG)
add_dependencies(jpeg_bench jpeg_bench_pictures_made)

# scripts/jpeg-compare.sh: the decoder against libjpeg on a folder of real files.
add_executable(jpeg_compare ${PROJECT_SOURCE_DIR}/bench/jpeg/JpegCompare.cpp)
target_include_directories(jpeg_compare PRIVATE ${PROJECT_SOURCE_DIR}/tests)  # libjpeg as the tests use it
target_link_libraries(jpeg_compare PRIVATE reelstart_picture reelstart_base JPEG::JPEG)
