// BackgroundThread: the thread's own nice value (on Linux, threads have one each).
#include "platform/base/BackgroundThread.h"

#include <sys/resource.h>
#include <unistd.h>

namespace qb {

void lowerToBackgroundPriority() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);  // refused: it runs as it was
}

}  // namespace qb
