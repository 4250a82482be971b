# Shared helpers for the per-folder targets.
#
# Sources are globbed per folder so that adding a unit (a .h/.cpp pair) needs no
# edit of the build files; CONFIGURE_DEPENDS re-globs when files come and go.

# Libraries compiled file by file: their files still define many file-local
# helpers of the same name, which cannot share a batch. In every other
# library a file-local name (anonymous namespace, static) is unique within
# the library's folder: files share a batch, and the batches shift as files
# come and go.
set(QOR_FILE_BY_FILE qor_app qor_dialogs_input qor_dialogs_lists qor_drawing qor_drawing_ui)

# qor_no_error_in_moc(<target>)
# The code moc writes for `target` (one translation unit, which includes
# every moc_*.cpp) still shows its warnings but never fails the build: it is
# Qt's, and a Qt release may write what our warning flags dislike.
function(qor_no_error_in_moc target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES COMPILE_OPTIONS -Wno-error)
endfunction()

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
  if(target IN_LIST QOR_FILE_BY_FILE)
    add_library(${target} STATIC ${sources})
  else()
    qor_unity_batches(batches ${target} ${cpp_sources})
    set_source_files_properties(${cpp_sources} PROPERTIES HEADER_FILE_ONLY ON)
    add_library(${target} STATIC ${batches} ${sources})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    qor_no_error_in_moc(${target})
  endif()
endfunction()

# Test code is compiled lighter than the libraries it tests: -O1, in
# Release and under the sanitizers alike. It is most of the lines, and the
# speed of the code under test is what matters.
function(qor_test_code_flags target)
  target_compile_options(${target} PRIVATE -O1)
endfunction()

# qor_unity_batches(<out-var> <target> <sources>...)
# Library and test files compiled a few at a time, each batch one translation
# unit that includes them: they share the heavy headers (GoogleTest, Qt, the
# model), so this roughly halves the build. Each test file keeps its helpers
# in a namespace of its own, so that files can share a batch. The batch files name
# the sources relative to the repository root, so that a compiler cache finds
# them again from a clone in another folder.
function(qor_unity_batches out target)
  set(batch_size 8)
  set(batches)
  set(content "")
  set(count 0)
  set(index 0)
  list(LENGTH ARGN total)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR total "${total} - 1")
    if(count EQUAL batch_size OR total EQUAL 0)
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/${target}_batch_${index}.cpp)
      # Rewritten only when it changes, so a configure run rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
      list(APPEND batches ${batch})
      set(content "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# qor_test(<name> [QT] [QAPP] [PARTI <n>] [COSTO <c>] [SORVEGLIA <watches>...] DEPS <targets>...)
# One GoogleTest executable from the .cpp files of the current test folder,
# registered with CTest as one test, or as <n> tests <name>/<k> that each run
# GoogleTest's shard k of n: the long programs spread over every core, and
# their sweeps, cut into parts (tests/common/Parti.h), spread with them. Qt runs headless under CTest. QAPP adds
# tests/common/QtTestApp.cpp: one QApplication that lives for the whole run,
# and the watch over the windows a test leaves open. SORVEGLIA names the
# other watches over what a test leaves behind that fit what the program
# links (tests/common/Sorveglia<watch>.cpp: Modello, Controlli, Programma, Relazione).
# COSTO is about the seconds the program's longest entry takes in the
# sanitizer stage: a fresh build has no timings of its own, and CTest starts
# the entries of highest cost first, so that no long one starts last and
# runs alone at the end.
function(qor_test name)
  cmake_parse_arguments(ARG "QT;QAPP" "PARTI;COSTO" "DEPS;SORVEGLIA" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    return()
  endif()
  qor_unity_batches(batches test_${name} ${cpp_sources})
  # The test files stay listed (compiled through their batch only), so that
  # AUTOMOC and IDEs still see them.
  set_source_files_properties(${cpp_sources} PROPERTIES HEADER_FILE_ONLY ON)
  add_executable(test_${name} ${batches} ${sources} ${PROJECT_SOURCE_DIR}/tests/common/Ascoltatori.cpp)
  qor_test_code_flags(test_${name})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(ARG_QT)
    set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
    qor_no_error_in_moc(test_${name})
  endif()
  if(ARG_QAPP)
    target_sources(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/QtTestApp.cpp)
    target_compile_definitions(test_${name} PRIVATE QOR_TEST_NAME="test_${name}")
  endif()
  foreach(watch IN LISTS ARG_SORVEGLIA)
    target_sources(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/Sorveglia${watch}.cpp)
  endforeach()
  add_dependencies(qor_tests test_${name})
  if(NOT ARG_PARTI)
    qor_add_test(${name} test_${name} tmp "")
    if(ARG_COSTO)
      set_tests_properties(${name} PROPERTIES COST ${ARG_COSTO})
    endif()
    return()
  endif()
  math(EXPR ultima "${ARG_PARTI} - 1")
  foreach(k RANGE ${ultima})
    qor_add_test(${name}/${k} test_${name} tmp/${k}
                 "GTEST_TOTAL_SHARDS=${ARG_PARTI};GTEST_SHARD_INDEX=${k}")
    # Started before the short programs, which then fill the cores left.
    if(NOT ARG_COSTO)
      set(ARG_COSTO 10)
    endif()
    set_tests_properties(${name}/${k} PROPERTIES COST ${ARG_COSTO})
  endforeach()
endfunction()

# One CTest entry of a test program, headless. Shuffled: a test that depends
# on another's leftovers fails; the seed is printed, to repeat an order with
# --gtest_random_seed. Scratch files go to the entry's own folder under the
# test's build folder, so that neither two shards of one program nor the
# test runs of two clones on one machine share a file in /tmp. A hung test
# must fail the run: the bound is about five times the slowest entry's time
# under the sanitizers on an unloaded machine, so that a loaded machine
# does not fail it.
function(qor_add_test name program scratch ambiente)
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${scratch})
  file(MAKE_DIRECTORY ${scratch})
  add_test(NAME ${name} COMMAND ${program} --gtest_brief=1 --gtest_shuffle)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TMPDIR=${scratch};TEST_TMPDIR=${scratch};${ambiente}"
    TIMEOUT 1200
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
