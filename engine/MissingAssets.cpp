/*
 * Gives access to one shared record, built on first use.
 */
#include "engine/MissingAssets.h"

namespace engine {

MissingAssets& MissingAssets::instance() {
    static MissingAssets missing;
    return missing;
}

}  // namespace engine
