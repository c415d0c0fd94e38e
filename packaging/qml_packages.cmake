# kestrane_qml_packages(OUT QML_FILES file...): the Debian packages that hold the QML modules
# the given documents import, directly or through the modules themselves. Qt's own import
# scanner lists the modules with their folders; dpkg says which installed package owns each
# folder's qmldir. The result is a sorted list of package names, empty (with a warning)
# where the scanner or dpkg is missing.
function(kestrane_qml_packages out)
    cmake_parse_arguments(ARG "" "" "QML_FILES" ${ARGN})
    set(${out} "" PARENT_SCOPE)
    find_program(KESTRANE_QMLIMPORTSCANNER qmlimportscanner
                 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/libexec)
    find_program(KESTRANE_DPKG dpkg)
    if(NOT KESTRANE_QMLIMPORTSCANNER OR NOT KESTRANE_DPKG)
        message(WARNING "qmlimportscanner or dpkg missing: the package will not depend on "
                        "the QML modules that the movies import")
        return()
    endif()
    set(qml_root "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}")
    execute_process(
        COMMAND ${KESTRANE_QMLIMPORTSCANNER} -qmlFiles ${ARG_QML_FILES} -importPath ${qml_root}
        OUTPUT_VARIABLE scan RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
        message(WARNING "qmlimportscanner failed: no QML module dependencies")
        return()
    endif()
    string(JSON count LENGTH "${scan}")
    set(packages "")
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON path ERROR_VARIABLE no_path GET "${scan}" ${i} path)
            if(no_path OR NOT EXISTS "${path}/qmldir")
                continue()
            endif()
            execute_process(COMMAND ${KESTRANE_DPKG} -S "${path}/qmldir"
                            OUTPUT_VARIABLE owner RESULT_VARIABLE not_owned ERROR_QUIET)
            if(not_owned)
                message(WARNING "No Debian package owns ${path}/qmldir")
                continue()
            endif()
            # "qml6-module-qtquick:amd64: /usr/lib/…/qmldir"
            string(REGEX REPLACE "^([^:]+).*" "\\1" package "${owner}")
            list(APPEND packages ${package})
        endforeach()
    endif()
    list(REMOVE_DUPLICATES packages)
    list(SORT packages)
    set(${out} "${packages}" PARENT_SCOPE)
endfunction()
