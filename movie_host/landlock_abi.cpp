#include "movie_host/landlock_abi.h"

#include <linux/landlock.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace movie_host {

// Asks the kernel for its Landlock ABI version; any failure, such as no Landlock, gives 0.
int landlockAbi() {
    const long abi =
        syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

} // namespace movie_host
