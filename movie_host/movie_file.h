#pragma once

#include <QString>

namespace movie_host {

// The file a movie path leads to, or why no movie can be played from it.
struct MovieFile {
    QString path;    // the file to play; empty when problem is set
    QString problem; // a short French message naming the file and the cause
};

// Finds the file to play for fullPath: the file at that path, or, where nothing stands
// there and the path ends in ".swf", the same path ending in ".qml". Refuses what is
// missing, a directory, unreadable, or a movie in the Flash format.
MovieFile findMovieFile(const QString &fullPath);

} // namespace movie_host
