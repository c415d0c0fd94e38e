# Installs the build into a scratch prefix and checks what lies where:
#   cmake -DBUILD=… -DPREFIX=… -DAPP_ID=… -DSOURCE=… -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(problems "")
macro(expect_file path)
    if(NOT EXISTS ${PREFIX}/${path})
        list(APPEND problems "missing: ${path}")
    endif()
endmacro()

expect_file(bin/kestrane)
expect_file(bin/kestrane-film)

# Every movie of the source folder, and nothing of the build.
set(movies share/kestrane/movies)
file(GLOB source_movies RELATIVE ${SOURCE}/movies ${SOURCE}/movies/*.qml)
foreach(movie menu_panel2.qml kestrane_decerebre.qml ${source_movies})
    expect_file(${movies}/${movie})
endforeach()
file(GLOB_RECURSE build_files RELATIVE ${PREFIX} ${PREFIX}/${movies}/CMakeLists.txt
     ${PREFIX}/${movies}/*.cmake)
if(build_files)
    list(APPEND problems "build files among the movies: ${build_files}")
endif()

# The desktop entry starts the installed program in the installed movie folder.
set(entry share/applications/${APP_ID}.desktop)
expect_file(${entry})
if(EXISTS ${PREFIX}/${entry})
    file(STRINGS ${PREFIX}/${entry} path_line REGEX "^Path=")
    file(STRINGS ${PREFIX}/${entry} exec_line REGEX "^Exec=")
    if(NOT path_line STREQUAL "Path=${PREFIX}/${movies}")
        list(APPEND problems "desktop entry: '${path_line}', not the movie folder")
    endif()
    if(NOT exec_line STREQUAL "Exec=${PREFIX}/bin/kestrane")
        list(APPEND problems "desktop entry: '${exec_line}', not the program")
    endif()
endif()

expect_file(share/metainfo/${APP_ID}.metainfo.xml)
foreach(size 16 22 24 32 48 64 128 256)
    expect_file(share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
expect_file(share/icons/hicolor/scalable/apps/${APP_ID}.svg)

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Installed layout:\n  ${text}")
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(LENGTH installed count)
message(STATUS "${count} files installed as expected under ${PREFIX}")
