# Helpers shared by the source, test and benchmark folders.

# kestrane_layer(NAME [DEPS ...] [EXCLUDE file ...]): one static library per source folder,
# made of every .cpp and .h in that folder but the excluded ones.
function(kestrane_layer name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    foreach(excluded ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# kestrane_test(NAME SOURCES ... [LIBS ...] [QT] [ENV VAR=value ...] [SERIAL regex]): one
# GoogleTest program, registered with CTest test by test. With QT, the program gets a QApplication
# (tests/support) and runs with the offscreen platform and the software Qt Quick backend.
# ENV adds to (or overrides) the tests' environment. The tests whose name matches the
# regular expression SERIAL run alone (those that load the machine on purpose).
function(kestrane_test name)
    cmake_parse_arguments(ARG "QT" "SERIAL" "SOURCES;LIBS;ENV" ${ARGN})
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        KESTRANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KESTRANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} kestrane_test_support GTest::gtest)
        set(env "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;LC_ALL=C.UTF-8")
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
        set(env "LC_ALL=C.UTF-8")
    endif()
    list(APPEND env ${ARG_ENV})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
    # The environment is set once the tests are discovered: gtest_discover_tests' PROPERTIES
    # would split the list and keep only its first variable.
    set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${env_script}
         "foreach(test IN LISTS ${name}_TESTS)\n"
         "    set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${env}\")\n"
         "    if(NOT \"${ARG_SERIAL}\" STREQUAL \"\" AND \"\${test}\" MATCHES \"${ARG_SERIAL}\")\n"
         "        set_tests_properties(\"\${test}\" PROPERTIES RUN_SERIAL ON)\n"
         "    endif()\n"
         "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()

# kestrane_bench(NAME SOURCES ... [LIBS ...])
function(kestrane_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        KESTRANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KESTRANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
