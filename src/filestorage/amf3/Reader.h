// Decodes AMF3. No input is trusted: time and memory stay in proportion to its length.
#pragma once

#include "filestorage/amf3/Document.h"

namespace gw::amf3 {

/// The one value that fills `bytes`. Nothing when they are malformed, nest deeper than kMaxDepth, or hold
/// an externalizable object, whose length only its own class could tell.
std::optional<Document> read(std::string_view bytes);

} // namespace gw::amf3
