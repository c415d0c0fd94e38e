#pragma once

#include <QString>
#include <stdexcept>

namespace movie_host {

// An error of the movie control, with a French message meant for the user.
class MovieError : public std::runtime_error {
public:
    explicit MovieError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace movie_host
