# Helpers shared by every folder.

# vantrel_batch_sources(<target>)
# Compiles the target's sources VANTREL_UNITY_BATCH at a time, each batch one translation unit.
function(vantrel_batch_sources target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VANTREL_UNITY_BATCH})
  # GCC warns when a type of an anonymous namespace is part of a type with linkage outside the
  # main file; in a batch no source is the main file, so every fixture would warn.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# vantrel_folder_library(<name> <folder> [DEPS ...])
# One static library per source folder: every .cpp under the folder, recursively.
function(vantrel_folder_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/${sub}/")
  endforeach()
  if(NOT srcs)
    set(stub "${CMAKE_BINARY_DIR}/stub_${name}.cpp")
    if(NOT EXISTS "${stub}")
      file(WRITE "${stub}" "// no sources yet\n")
    endif()
    set(srcs "${stub}")
  endif()
  add_library(${name} STATIC ${srcs})
  if(VANTREL_UNITY)
    vantrel_batch_sources(${name})
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vantrel_layer_check(<library>)
# A program that links every object of the library, with only what the library declares
# beneath it: a call into a higher folder fails this link, even where no other program
# happens to need the object that makes it.
function(vantrel_layer_check lib)
  set(main "${CMAKE_BINARY_DIR}/layer_check_main.cpp")
  if(NOT EXISTS "${main}")
    file(WRITE "${main}" "int main() { return 0; }\n")
  endif()
  add_executable(layer_check_${lib} "${main}")
  target_link_libraries(layer_check_${lib} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
endfunction()

# vantrel_peer_kind(<out> <file> <threads-headers> <peer-headers>)
# "threads" when the file includes one of the first headers (by file name), "peer" when it
# includes one of the second, otherwise empty.
function(vantrel_peer_kind out file threads peer)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(kind "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    get_filename_component(name "${included}" NAME)
    if(name IN_LIST threads)
      set(kind threads)
      break()
    elseif(name IN_LIST peer)
      set(kind peer)
    endif()
  endforeach()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

# vantrel_peer_headers(<threads-out> <peer-out>)
# The headers whose includers talk to a real peer on 127.0.0.1: the test kit's servers and
# every header under tests/ that includes one of them. Those of the scripted game server
# and the HTTP server start a server thread inside the test program.
function(vantrel_peer_headers threads_out peer_out)
  set(threads ScriptedGameServer.h HttpServer.h)
  set(peer LoopbackTcpServer.h NodePeer.h)
  file(GLOB_RECURSE headers "${CMAKE_SOURCE_DIR}/tests/*.h")
  foreach(pass 1 2 3)
    foreach(h IN LISTS headers)
      get_filename_component(name "${h}" NAME)
      vantrel_peer_kind(kind "${h}" "${threads}" "${peer}")
      if(kind STREQUAL "threads" AND NOT name IN_LIST threads)
        list(APPEND threads ${name})
        list(REMOVE_ITEM peer ${name})
      elseif(kind STREQUAL "peer" AND NOT name IN_LIST peer AND NOT name IN_LIST threads)
        list(APPEND peer ${name})
      endif()
    endforeach()
  endforeach()
  set(${threads_out} "${threads}" PARENT_SCOPE)
  set(${peer_out} "${peer}" PARENT_SCOPE)
endfunction()
vantrel_peer_headers(VANTREL_THREAD_PEER_HEADERS VANTREL_PEER_HEADERS)

# vantrel_test_folder(<folder>)
# One test program per folder under tests/: every .cpp in it, run by ctest test by test.
# The tests of a source that talks to a real peer carry a label: "peer_thread" when the peer
# is a server thread inside the test program, otherwise "peer" (so ctest -L peer selects
# both), and their programs are parts of the target peer_thread_tests; every test program is
# part of all_tests. The labels follow the includes as they were when CMake last ran.
function(vantrel_test_folder folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" tname "test_${folder}")
  add_executable(${tname} ${srcs})
  target_link_libraries(${tname} PRIVATE vantrel_game vantrel_testkit GTest::gtest GTest::gtest_main GTest::gmock)
  if(VANTREL_UNITY)
    vantrel_batch_sources(${tname})
  endif()
  if(VANTREL_TEST_PCH)
    # The test framework and the generated messages are most of what a test file parses.
    # One small target compiles them and every program reuses its header: each precompiled
    # header weighs a few hundred megabytes in a sanitizer tree. It carries no definitions
    # of its own, since GCC takes a header only where every macro it was built with is set.
    if(NOT TARGET vantrel_test_pch)
      set(pch_src "${CMAKE_BINARY_DIR}/vantrel_test_pch.cpp")
      if(NOT EXISTS "${pch_src}")
        file(WRITE "${pch_src}" "// the precompiled header's own translation unit\n")
      endif()
      add_library(vantrel_test_pch OBJECT "${pch_src}")
      target_link_libraries(vantrel_test_pch PRIVATE vantrel_proto GTest::gtest GTest::gmock)
      target_precompile_headers(vantrel_test_pch PRIVATE
        <gtest/gtest.h> <gmock/gmock.h> [["GSToGC.pb.h"]] [["GCToCS.pb.h"]] [["GCToSS.pb.h"]])
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(vantrel_test_pch PRIVATE -fpch-preprocess -Wno-subobject-linkage)
      endif()
    endif()
    target_precompile_headers(${tname} REUSE_FROM vantrel_test_pch)
    # Lets a compiler cache see GCC's precompiled header through the preprocessed text.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${tname} PRIVATE -fpch-preprocess)
    endif()
  endif()
  add_dependencies(all_tests ${tname})
  set(suites_threads "")
  set(suites_peer "")
  foreach(src IN LISTS srcs)
    vantrel_peer_kind(kind "${src}" "${VANTREL_THREAD_PEER_HEADERS}" "${VANTREL_PEER_HEADERS}")
    if(kind)
      file(READ "${src}" text)
      string(REGEX MATCHALL "(TEST|TEST_F|TEST_P|TYPED_TEST)\\([ \t\n]*[A-Za-z0-9_]+" found "${text}")
      foreach(f IN LISTS found)
        string(REGEX REPLACE "^.*\\([ \t\n]*" "" suite "${f}")
        list(APPEND suites_${kind} "${suite}.*" "*/${suite}.*")
      endforeach()
    endif()
  endforeach()
  if(suites_threads)
    add_dependencies(peer_thread_tests ${tname})
  endif()
  list(REMOVE_DUPLICATES suites_threads)
  list(REMOVE_DUPLICATES suites_peer)
  if(suites_threads AND suites_peer)
    list(REMOVE_ITEM suites_peer ${suites_threads})
  endif()
  # Each property takes one value: the discovered tests' property list is flattened.
  set(env "VANTREL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  set(others "")
  foreach(kind threads peer)
    if(suites_${kind})
      list(JOIN suites_${kind} ":" filter)
      set(label peer)
      if(kind STREQUAL "threads")
        set(label peer_thread)
      endif()
      gtest_discover_tests(${tname}
        WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
        DISCOVERY_MODE PRE_TEST
        TEST_FILTER "${filter}"
        PROPERTIES ENVIRONMENT "${env}" LABELS ${label})
      list(APPEND others ${suites_${kind}})
    endif()
  endforeach()
  set(rest "")
  if(others)
    list(JOIN others ":" filter)
    set(rest TEST_FILTER "-${filter}")
  endif()
  gtest_discover_tests(${tname}
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    DISCOVERY_MODE PRE_TEST
    ${rest}
    PROPERTIES ENVIRONMENT "${env}")
endfunction()
