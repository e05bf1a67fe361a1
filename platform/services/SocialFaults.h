#pragma once

namespace gw {

/// What goes wrong in the local sharing client, for as long as this object exists. A failed post needs no
/// switch here: it is what a storage that cannot be written gives.
class SocialFaults {
public:
    SocialFaults() { current_ = this; }
    ~SocialFaults() { current_ = nullptr; }
    SocialFaults(const SocialFaults&) = delete;
    SocialFaults& operator=(const SocialFaults&) = delete;

    static bool has(bool SocialFaults::*fault) { return current_ && current_->*fault; }

    bool noSharing = false;
    bool noFacebook = false;
    bool noTweetSheet = false;
    bool loginCancelled = false;
    bool loginFails = false;
    /// Neither network's sheet opens.
    bool sheetFails = false;

private:
    static inline const SocialFaults* current_ = nullptr;
};

} // namespace gw
