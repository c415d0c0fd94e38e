#pragma once

#include <QString>
#include <vector>

namespace movie_host {

// A file of the program's own movies folder, as it was when the program was built.
struct OwnMovieFile {
    const char *name;
    const char *sha256; // hexadecimal, lower case
    long long size;
};

// Every file of the movies folder at build time (generated: own_movie_manifest.cpp).
const std::vector<OwnMovieFile> &ownMovieManifest();

// Whether the file's content is that of one of the program's own files.
bool isOwnFile(const QString &path);

// Whether the movie at path may play in the program's own process: the movie is one of
// ours, unchanged, and so is every file of its folder that the engine could load with it
// (QML documents and types, scripts, qmldir, pictures and fonts). One edited or added
// file makes the whole folder foreign.
bool isOwnMovie(const QString &path);

// The files of a folder that the engine could load with a movie of that folder.
QStringList loadableFiles(const QString &folder);

} // namespace movie_host
