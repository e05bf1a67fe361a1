#pragma once

#include "objects/vo/GameInfoVO.h"

#include <optional>
#include <string_view>
#include <vector>

namespace gw {

/// The games of the content server's list, in its order, without the one whose id is `ownId`. Nothing if the
/// document is not well-formed.
std::optional<std::vector<GameInfoVO>> readGameList(std::string_view document, std::string_view ownId);

} // namespace gw
