// The libFuzzer program. tools/fuzz/run builds and starts it: see docs/LAB.md.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "lab/scratch_folder.h"
#include "soak/trial.h"

namespace {

using namespace umberlok;

// Without a valid name there is nothing to test, so the process ends at once with status 2.
const soak::Format& chosenFormat() {
    const char* name = std::getenv("UMBERLOK_FORMAT");
    for (const soak::Format& format : soak::formats()) {
        if (name && format.name == name) return format;
    }
    std::cerr << "Set UMBERLOK_FORMAT to the name of a folder in tests/files.\n";
    std::_Exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both statics are set up at the first input and serve all later ones. The seed depends on the
    // input alone, so replaying an input repeats it.
    static const soak::Format& format = chosenFormat();
    static const lab::ScratchFolder folder;
    soak::tryFormat(format, {reinterpret_cast<const char*>(data), size}, /*seed=*/size);
    return 0;
}
