// Encodes AMF3. Texts and nodes that occur again are written as references.
#pragma once

#include "filestorage/amf3/Document.h"

namespace gw::amf3 {

/// Nothing when the document is too large for the format or nests deeper than `read` would accept.
std::optional<std::string> write(const Document& document);

} // namespace gw::amf3
