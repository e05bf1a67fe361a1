/*
 * Creates, loads and replaces the module that the other wrappers work on.
 */
#include "math/wrappers/CGameMath.h"

#include "slotmath/Machine.h"

namespace gw {

CGameMath::CGameMath(std::uint64_t seed) : seed_(seed), machine_(std::make_unique<slotmath::Machine>(seed)) {}

// Defined where Machine is complete, as unique_ptr cannot delete a type that is only declared.
CGameMath::~CGameMath() = default;

std::string_view CGameMath::embedded_text() {
    return slotmath::builtInStartData();
}

bool CGameMath::init_from_dump(std::string_view str) {
    return machine_->load(str);
}

bool CGameMath::isValid() const {
    return machine_->isLoaded();
}

void CGameMath::destroy() {
    machine_ = std::make_unique<slotmath::Machine>(seed_);
}

} // namespace gw
