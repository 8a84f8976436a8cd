# ReelstartCheck: the disc author's checker. It explains Configuration.ini with the program's own
# reader, loads the program's own main window on inert services for the outcome, and draws a
# preview: natively on a software canvas, in the Windows build with the program's GDI code.

# Three parts: what both halves share (the disc's files, pictures decoded once, code pages, the
# window's outline, the inert system the window runs on, the platform interface), the linting (the
# line-by-line explanation, the warnings and their re-checked fixes, the report) and the preview (a
# software canvas, picture decoding and the PNG writer); the command on top runs them.
# A folder's entries are read through the system's own listing (checker/common/listing, one folder
# per system), built into the same library.
if(WIN32)
  set(checker_listing checker/common/listing/win32)
else()
  set(checker_listing checker/common/listing/native)
endif()
reelstart_library(reelstart_checker_common DIRS checker/common ${checker_listing}
                  DEPS reelstart_window reelstart_picture reelstart_standin)
reelstart_library(reelstart_checker_linting DIRS checker/linting DEPS reelstart_checker_common)
reelstart_library(reelstart_checker_preview DIRS checker/preview DEPS reelstart_checker_common)
# The preview's PNG takes its checksums (CRC-32, Adler-32) from zlib (Debian: zlib1g-dev; for the
# Windows build libz-mingw-w64-dev, linked statically so that ReelstartCheck.exe needs no
# zlib1.dll); its deflating is the checker's own (RunLengthDeflate).
if(WIN32)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)
target_link_libraries(reelstart_checker_preview PRIVATE ZLIB::ZLIB)
# The disc image: the folder as an ISO 9660 image with Joliet names, written by the checker itself
# (no ISO library both builds can link: libisofs is GPL, libarchive's writer has no fixed dates).
reelstart_library(reelstart_checker_image DIRS checker/image DEPS reelstart_checker_common)
reelstart_library(reelstart_checker DIRS checker
                  DEPS reelstart_checker_linting reelstart_checker_preview reelstart_checker_image)

if(WIN32)
  file(GLOB checker_platform_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/checker/win32/*.cpp)
else()
  set(checker_platform_sources ${PROJECT_SOURCE_DIR}/src/checker/native/NativePlatform.cpp
                              ${PROJECT_SOURCE_DIR}/src/checker/native/NativeConsole.cpp)
  # The native preview's text: the FreeType library (Debian: libfreetype-dev) with DejaVu Sans
  # Condensed (Debian: fonts-dejavu-extra), of the free fonts the closest in width to the
  # program's MS Sans Serif. Both are installed by scripts/install-deps.sh.
  find_package(Freetype REQUIRED)
  find_file(REELSTART_PREVIEW_FONT DejaVuSansCondensed.ttf
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/dejavu dejavu
            NO_DEFAULT_PATH)
  if(NOT REELSTART_PREVIEW_FONT)
    message(FATAL_ERROR "DejaVuSansCondensed.ttf was not found: install fonts-dejavu-extra (scripts/install-deps.sh)")
  endif()
  add_library(reelstart_checker_text STATIC ${PROJECT_SOURCE_DIR}/src/checker/native/FreeTypeText.cpp)
  target_link_libraries(reelstart_checker_text PUBLIC reelstart_checker Freetype::Freetype)
  target_compile_definitions(reelstart_checker_text PUBLIC REELSTART_PREVIEW_FONT="${REELSTART_PREVIEW_FONT}")
endif()
add_executable(ReelstartCheck ${PROJECT_SOURCE_DIR}/src/checker/main/main.cpp ${checker_platform_sources})
target_link_libraries(ReelstartCheck PRIVATE reelstart_checker)
if(NOT WIN32)
  target_link_libraries(ReelstartCheck PRIVATE reelstart_checker_text)
endif()

if(WIN32)
  # A console program, self-contained like Reelstart.exe.
  target_link_libraries(ReelstartCheck PRIVATE reelstart_system)
  target_link_options(ReelstartCheck PRIVATE -static -static-libgcc -static-libstdc++ -mconsole -s)
  set_target_properties(ReelstartCheck PROPERTIES SUFFIX .exe)
  # Its icon, version block, manifest and licence texts (WindowsProgram.cmake).
  reelstart_program_resources(ReelstartCheck ${PROJECT_SOURCE_DIR}/src/checker/win32/resources ReelstartCheck)
endif()

if(REELSTART_TESTS)
  if(NOT WIN32)
    # The tests of the command, then of each of the checker's parts, in folders as in src/checker;
    # all make their discs from the fixtures of tests/native/checker.
    foreach(folder checker checker/common checker/linting checker/preview checker/image)
      reelstart_test_folder(native ${folder} DEPS reelstart_checker reelstart_checker_text)
      string(REPLACE "/" "_" target test_native_${folder})
      if(TARGET ${target})
        target_compile_definitions(${target} PRIVATE
          CHECKER_FIXTURES="${PROJECT_SOURCE_DIR}/tests/native/checker/fixtures"
          SAMPLE_DISC="${PROJECT_SOURCE_DIR}/sample-disc")
      endif()
    endforeach()
    if(TARGET test_native_checker_preview)
      # The preview's text is compared with what FreeType itself draws.
      target_link_libraries(test_native_checker_preview PRIVATE Freetype::Freetype)
      # The PNG test reads the encoder's output back with libpng (Debian: libpng-dev) and zlib.
      find_package(PNG REQUIRED)
      target_link_libraries(test_native_checker_preview PRIVATE PNG::PNG ZLIB::ZLIB)
    endif()
  else()
    # Also tests the Windows preview, which lives with the program.
    reelstart_test_folder(wine checker DEPS reelstart_checker reelstart_system)
    if(TARGET test_wine_checker)
      target_sources(test_wine_checker PRIVATE ${checker_platform_sources})
      # The program itself, started as Explorer and as a script start it.
      target_compile_definitions(test_wine_checker PRIVATE CHECKER_EXE="$<TARGET_FILE:ReelstartCheck>")
      add_dependencies(test_wine_checker ReelstartCheck)
    endif()
  endif()
endif()
