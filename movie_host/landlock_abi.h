#pragma once

namespace movie_host {

// The version of Landlock the running kernel offers, 0 where it has none.
int landlockAbi();

} // namespace movie_host
