# Shared helpers for the per-folder targets.
#
# Sources are globbed per folder so that adding a unit (a .h/.cpp pair) needs no
# edit of the build files; CONFIGURE_DEPENDS re-globs when files come and go.

# qor_library(<target> [QT] [DEPS <targets>...])
# One static library from the .cpp files of the current folder. Includes are
# written from the repository root ("foundation/Zu_utility.h").
function(qor_library target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A folder of headers only (or not yet filled) still gives a target to link to.
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# qor_test(<name> [QT] [QAPP] DEPS <targets>...)
# One GoogleTest executable from the .cpp files of the current test folder,
# registered with CTest as one test. Qt runs headless under CTest. QAPP adds
# tests/common/QtTestApp.cpp: one QApplication that lives for the whole run.
function(qor_test name)
  cmake_parse_arguments(ARG "QT;QAPP" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(ARG_QT)
    set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
  endif()
  if(ARG_QAPP)
    target_sources(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/QtTestApp.cpp)
    target_compile_definitions(test_${name} PRIVATE QOR_TEST_NAME="test_${name}")
  endif()
  add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    # A hung test must fail the run, not hold CI for the default 25 minutes.
    TIMEOUT 600
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
