# Runs qmllint on every .qml file of MOVIES, from that folder, so that the movies' own
# components resolve by file name as they do when the program plays them. Fails on the
# first warning of any file, or when qmllint is missing.
if(NOT QMLLINT OR NOT EXISTS "${QMLLINT}")
    message(FATAL_ERROR "qmllint introuvable : scripts/install-deps.sh installe "
                        "qt6-declarative-dev-tools, qui le fournit (/usr/lib/qt6/bin/qmllint).")
endif()
file(GLOB movies RELATIVE "${MOVIES}" "${MOVIES}/*.qml")
list(SORT movies)
execute_process(COMMAND "${QMLLINT}" ${movies}
    WORKING_DIRECTORY "${MOVIES}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "qmllint signale des avertissements :\n${output}")
endif()
list(LENGTH movies count)
message(STATUS "qmllint : ${count} films sans avertissement")
