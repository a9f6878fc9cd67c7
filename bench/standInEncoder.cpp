// A stand-in encoder that ends at once: it appends when it began and when it ends (CLOCK_MONOTONIC,
// in nanoseconds) to the file $QUELVID_GAP_LOG, writes its output (the last argument, after
// "file:") and exits with success. bench_engine's "gap" part reads the times.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}
} // namespace

int main(int argc, char** argv) {
    const long long began = now();
    const char* output = argv[argc - 1];
    if (std::strncmp(output, "file:", 5) == 0)
        output += 5;
    if (FILE* file = std::fopen(output, "wb")) {
        std::fputc('x', file);
        std::fclose(file);
    }
    if (const char* log = std::getenv("QUELVID_GAP_LOG"))
        if (FILE* file = std::fopen(log, "a")) {
            std::fprintf(file, "%lld %lld\n", began, now());
            std::fclose(file);
        }
    return 0;
}
