#pragma once

#include <ctime>

namespace umberlok {

// The seconds of processor time that some work takes. A busy machine hardly shows in it, nor does waiting for a disk.
template <class Work>
double secondsOf(Work work) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
}

}  // namespace umberlok
