// A stand-in encoder that takes a set amount of memory: it allocates and touches
// $QUELVID_HOG_MIB MiB, then reports progress through one second of a ten-second "input" as
// ffmpeg does, writes its output (the last argument, after "file:") and ends with success.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* mib = std::getenv("QUELVID_HOG_MIB");
    const size_t bytes = size_t(mib ? std::atoi(mib) : 64) << 20;
    char* block = static_cast<char*>(std::malloc(bytes));
    if (!block)
        return 1;
    for (size_t at = 0; at < bytes; at += 4096)
        block[at] = char(at);
    std::fprintf(stderr, "  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s\n");
    for (int step = 1; step <= 10; ++step) {
        usleep(100000);
        std::fprintf(stderr, "frame=%d fps=10 q=2.0 size=1kB time=00:00:%02d.00 bitrate=1kbits/s speed=10x\r",
                     step * 10, step);
    }
    const char* output = argv[argc - 1];
    if (std::strncmp(output, "file:", 5) == 0)
        output += 5;
    if (FILE* file = std::fopen(output, "wb")) {
        std::fputs("x", file);
        std::fclose(file);
    }
    std::free(block);
    return 0;
}
