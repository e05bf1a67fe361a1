// Owns the slot-maths module. The other wrappers are views of it and must not outlive it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace gw {

namespace slotmath {
class Machine;
}

class CGameMath {
public:
    explicit CGameMath(std::uint64_t seed);
    ~CGameMath();

    /// The start data that is built into the app, from assets/data/slotmath.txt.
    static std::string_view embedded_text();

    /// False for bad data, which changes nothing. A module without data takes no bet and pays nothing.
    bool init_from_dump(std::string_view str);
    bool isValid() const;
    /// Ends the module, and with it the money, the pending win, the spin and any bonus. A new one without
    /// data stands in its place, so the other wrappers stay safe to call, and `init_from_dump` starts it.
    void destroy();

private:
    friend class MathWrapperBase;
    std::uint64_t seed_;
    std::unique_ptr<slotmath::Machine> machine_;
};

} // namespace gw
