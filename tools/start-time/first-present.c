// first-present.c: preloaded into the game, prints the milliseconds from the exec of the game
// (QB_EXEC_US, microseconds of the wall clock, set just before it) to the end of its first
// shown frame, then ends the process.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
    void (*present)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* exec_us = getenv("QB_EXEC_US");
    const double started = exec_us ? atof(exec_us) / 1000.0 : 0;
    fprintf(stderr, "first frame shown %.1f ms after exec\n",
            now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - started);
    _exit(0);
}
