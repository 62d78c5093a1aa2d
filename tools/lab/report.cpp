/*
 * Tallies instances by the name of their kind; destroyed ones are passed over, and a kind without
 * any gets no entry.
 */
#include "lab/report.h"

#include "engine/runtime.h"

namespace umberlok::lab {

std::map<std::string, int> countsByKind() {
    std::map<std::string, int> counts;
    for (const Instance* instance : runtime().world().members(kindOf<Instance>()).all) {
        if (!instance->destroyed()) ++counts[std::string(instance->kind().name)];
    }
    return counts;
}

}  // namespace umberlok::lab
