#pragma once

#include <string>

namespace gw {

/// The store and sharing settings, set once by Main.
struct Constants {
    static inline std::string APP_ID;
    static inline int STORE_ID = 0;
    static inline std::string SHARE_MESSAGE;
    static inline std::string FBID;
    static inline std::string PURCHASES_ANDROID_KEY;
};

} // namespace gw
