// Preloaded into the program by the kill tests (LD_PRELOAD), so that a real run dies by
// SIGKILL at an exact moment instead of whenever a timer fires:
//   KILL_AT_WRITE_OF   text a write(2) must contain (a line of the event trace)
//   KILL_AT_WRITE_NTH  which such write (1 when unset)
//   KILL_AT_NEXT_SAVE  when set, the kill waits for the next replacement of prefs.json after it
// The write or the replacement itself completes first; nothing of the program runs after it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static int seen;
static int armed;

static void Die(void) { kill(getpid(), SIGKILL); }

ssize_t write(int fd, const void* bytes, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const ssize_t written = real(fd, bytes, count);
    const char* text = getenv("KILL_AT_WRITE_OF");
    if (!armed && text && *text && memmem(bytes, count, text, strlen(text))) {
        const char* nth = getenv("KILL_AT_WRITE_NTH");
        if (++seen == (nth ? atoi(nth) : 1)) {
            if (getenv("KILL_AT_NEXT_SAVE")) armed = 1;
            else Die();
        }
    }
    return written;
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const int result = real(from, to);
    const size_t length = strlen(to);
    if (armed && length >= 11 && strcmp(to + length - 11, "/prefs.json") == 0) Die();
    return result;
}
