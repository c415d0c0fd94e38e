#include "movie_host/movie_control.h"

namespace movie_host {

// Only the base's construction; subclasses do all the playing.
MovieControl::MovieControl(QWidget *parent) : QWidget(parent) {}

MovieControl::~MovieControl() = default;

} // namespace movie_host
