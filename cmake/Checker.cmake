# ReelstartCheck: the disc author's checker. It explains Configuration.ini with the program's own
# reader, loads the program's own main window on inert services for the outcome, and draws a
# preview: natively on a software canvas, in the Windows build with the program's GDI code.

reelstart_library(reelstart_checker DIRS checker DEPS reelstart_window reelstart_picture reelstart_standin)

if(WIN32)
  file(GLOB checker_platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/checker/win32/*.cpp)
else()
  file(GLOB checker_platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/checker/native/*.cpp)
endif()
add_executable(ReelstartCheck ${PROJECT_SOURCE_DIR}/tools/checker/main.cpp ${checker_platform_sources})
target_include_directories(ReelstartCheck PRIVATE ${PROJECT_SOURCE_DIR}/tools/checker)
target_link_libraries(ReelstartCheck PRIVATE reelstart_checker)

if(WIN32)
  # A console program, self-contained like Reelstart.exe.
  target_link_libraries(ReelstartCheck PRIVATE reelstart_system)
  target_link_options(ReelstartCheck PRIVATE -static -static-libgcc -static-libstdc++ -mconsole -s)
  set_target_properties(ReelstartCheck PROPERTIES SUFFIX .exe)
endif()

if(REELSTART_TESTS)
  if(NOT WIN32)
    reelstart_test_folder(native checker DEPS reelstart_checker)
    if(TARGET test_native_checker)
      target_compile_definitions(test_native_checker PRIVATE
        CHECKER_FIXTURES="${PROJECT_SOURCE_DIR}/tests/native/checker/fixtures"
        SAMPLE_DISC="${PROJECT_SOURCE_DIR}/sample-disc")
      # The PNG test reads the encoder's output back with zlib (Debian: zlib1g-dev) when it is there.
      find_package(ZLIB QUIET)
      if(ZLIB_FOUND)
        target_compile_definitions(test_native_checker PRIVATE CHECKER_TEST_ZLIB)
        target_link_libraries(test_native_checker PRIVATE ZLIB::ZLIB)
      endif()
    endif()
  else()
    # Also tests the Windows preview, which lives with the program.
    reelstart_test_folder(wine checker DEPS reelstart_checker reelstart_system)
    if(TARGET test_wine_checker)
      target_sources(test_wine_checker PRIVATE ${checker_platform_sources})
      target_include_directories(test_wine_checker PRIVATE ${PROJECT_SOURCE_DIR}/tools/checker)
    endif()
  endif()
endif()
