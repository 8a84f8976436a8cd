# Native tests: one executable per folder of tests/native, linked to the library that folder tests.
# Windows tests: one executable per folder of tests/wine, run through Wine by CTest.

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
if(EXISTS /usr/src/googletest/CMakeLists.txt)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  message(FATAL_ERROR "GoogleTest sources not found: install the Debian package googletest")
endif()

# A folder of tests/<kind> (a subfolder too, e.g. checker/linting: its target is
# test_<kind>_checker_linting, its CTest <kind>/checker/linting).
function(reelstart_test_folder kind folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${kind}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target test_${kind}_${folder})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(WIN32)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  endif()
  add_test(NAME ${kind}/${folder} COMMAND ${target} --gtest_brief=1)
endfunction()

if(NOT WIN32)
  reelstart_test_folder(native picture DEPS reelstart_picture reelstart_base)
  # The JPEG decoder's tests read their fixtures from the source tree and decode them with libjpeg
  # as well, as the reference.
  find_package(JPEG REQUIRED)
  target_link_libraries(test_native_picture PRIVATE JPEG::JPEG)
  target_compile_definitions(test_native_picture PRIVATE
                             REELSTART_JPEG_FIXTURES="${PROJECT_SOURCE_DIR}/tests/native/picture/jpeg")
  reelstart_test_folder(native config DEPS reelstart_config)
  reelstart_test_folder(native controls DEPS reelstart_controls)
  reelstart_test_folder(native catalogue DEPS reelstart_catalogue reelstart_standin)
  reelstart_test_folder(native playback DEPS reelstart_playback reelstart_standin)
  reelstart_test_folder(native tray DEPS reelstart_tray reelstart_standin)
  reelstart_test_folder(native guard DEPS reelstart_guard reelstart_standin)
  reelstart_test_folder(native window DEPS reelstart_window reelstart_standin)
  reelstart_test_folder(native app DEPS reelstart_app reelstart_standin)

  # No include runs up the house or sideways on a floor; and the check does find one that does.
  add_test(NAME floors COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
                               -P ${PROJECT_SOURCE_DIR}/cmake/CheckFloors.cmake)
  set(floor_faults
    "upward|platform/Input.h: includes \"window/Form.h\" from a higher floor"
    "sideways|catalogue/Repair.h: includes \"playback/Launch.h\" from another folder of its own floor"
    "nowhere|tray/Door.h: \"tray/Gone.h\" is nowhere")
  foreach(fault IN LISTS floor_faults)
    string(REPLACE "|" ";" fault "${fault}")
    list(GET fault 0 tree)
    list(GET fault 1 expected)
    add_test(NAME floors/finds-${tree} COMMAND ${CMAKE_COMMAND}
             -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/tests/native/floors/${tree}
             -P ${PROJECT_SOURCE_DIR}/cmake/CheckFloors.cmake)
    set_tests_properties(floors/finds-${tree} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
  endforeach()

  # The sources follow .clang-format; and the check does find a file that does not.
  add_test(NAME format COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-format.sh)
  add_test(NAME format/finds-misformatted
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-format.sh ${PROJECT_SOURCE_DIR}/tests/native/format)
  set_tests_properties(format/finds-misformatted PROPERTIES
                       PASS_REGULAR_EXPRESSION "Misformatted.cpp:4:[0-9]+: error: code should be clang-formatted")

  # The scripts and the kit read src/Version.h as the build does (scripts/lib/release.sh).
  add_test(NAME scripts/version-h
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/native/scripts/version-h.sh ${PROJECT_VERSION} ${version_definitions})
else()
  set(REELSTART_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # 32-bit programs run under Wine's 32-bit part, private to this checkout, in a 32-bit prefix
    # (scripts/wine32.sh prepare makes it ready). The Wine session's system processes, slow to
    # start under emulation, may start with a test and outlive it holding its output: the output
    # goes through a file, so CTest does not wait for them.
    set(REELSTART_WINE_ARCH win32)
    set(REELSTART_WINE_RUN [[out=$(mktemp)
status=0
"@PROJECT_SOURCE_DIR@/scripts/wine32.sh" run wine "$@" </dev/null >"$out" 2>&1 || status=$?
grep -v '^qemu: uncaught target signal' "$out"
rm -f "$out"
exit $status]])
    string(CONFIGURE "${REELSTART_WINE_RUN}" REELSTART_WINE_RUN @ONLY)
  else()
    set(REELSTART_WINE_ARCH "")
    set(REELSTART_WINE_RUN [[exec wine "$@"]])
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE @ONLY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
  reelstart_test_folder(wine platform DEPS reelstart_system reelstart_base)
  # The JPEG fixtures of the native tests, read through Wine's drive Z: (the root of this machine).
  target_compile_definitions(test_wine_platform PRIVATE
                             REELSTART_JPEG_FIXTURES="Z:${PROJECT_SOURCE_DIR}/tests/native/picture/jpeg")
  # The programs' resources, read back from the built Reelstart.exe and ReelstartCheck.exe.
  if(TARGET Reelstart)
    reelstart_test_folder(wine resources)
    target_link_libraries(test_wine_resources PRIVATE version)
    target_compile_definitions(test_wine_resources PRIVATE REELSTART_EXE_UNDER_TEST="$<TARGET_FILE:Reelstart>"
                               CHECKER_EXE_UNDER_TEST="$<TARGET_FILE:ReelstartCheck>"
                               REELSTART_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_dependencies(test_wine_resources Reelstart ReelstartCheck)
    # The window host, linked with the program's resource script, in a test program of its own.
    get_target_property(host_test_sources Reelstart SOURCES)
    list(FILTER host_test_sources EXCLUDE REGEX "(WinMain|LibraryErrors|TerminateHandler)\\.cpp$")
    reelstart_test_folder(wine host DEPS reelstart_app reelstart_system)
    target_sources(test_wine_host PRIVATE ${host_test_sources})
    get_target_property(host_test_includes Reelstart INCLUDE_DIRECTORIES)
    target_include_directories(test_wine_host PRIVATE ${host_test_includes})
  endif()
  # A program that crashes ends under the tests' Wine, failing, within seconds: a test that crashes
  # fails at once instead of waiting for the time limit on a debugger nobody sees.
  add_executable(wine_crash ${PROJECT_SOURCE_DIR}/tests/wine/crash/Crash.cpp)
  add_test(NAME wine/a-crash-ends
           COMMAND bash -c [[timeout 60 "$0" "$1"; status=$?; echo "exit status $status"; ((status != 0 && status != 124))]]
                   ${CMAKE_BINARY_DIR}/wine-run.sh $<TARGET_FILE:wine_crash>)
  if(EXISTS ${PROJECT_SOURCE_DIR}/tests/wine/e2e/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/wine/e2e ${CMAKE_BINARY_DIR}/e2e)
  endif()
  # A start-up smoke of Reelstart.exe with waits long enough for an emulated run
  # (scripts/test-32bit.sh), driven with the end-to-end driver.
  if(TARGET e2e_driver)
    add_executable(reelstart_smoke EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tests/wine/smoke/SmokeMain.cpp)
    target_link_libraries(reelstart_smoke PRIVATE e2e_driver)
    target_link_options(reelstart_smoke PRIVATE -static -static-libgcc -static-libstdc++ -s)
  endif()
endif()
