# Writes the manifest of the program's own movies: the content hash of every file of the
# movies folder, so that the program knows its own movies by their content.
#   cmake -DMOVIES_DIR=... -DOUTPUT=... -P OwnMovieManifest.cmake
file(GLOB files LIST_DIRECTORIES false ${MOVIES_DIR}/*)
list(SORT files)
set(entries "")
foreach(path ${files})
    get_filename_component(name ${path} NAME)
    if(name STREQUAL "CMakeLists.txt")
        continue()
    endif()
    file(SHA256 ${path} hash)
    file(SIZE ${path} size)
    string(APPEND entries "        {\"${name}\", \"${hash}\", ${size}},\n")
endforeach()
set(text "// Written at build time from the movies folder by cmake/OwnMovieManifest.cmake.
#include \"movie_host/own_movies.h\"

namespace movie_host {

const std::vector<OwnMovieFile> &ownMovieManifest() {
    static const std::vector<OwnMovieFile> files = {
${entries}    };
    return files;
}

} // namespace movie_host
")
# Rewritten only when it changes, so that an unchanged folder rebuilds nothing.
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} previous)
endif()
if(NOT previous STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
