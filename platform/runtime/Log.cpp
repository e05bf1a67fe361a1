/*
 * Sends each log line to the sink last set, or to standard error while that is empty.
 */
#include "platform/runtime/Log.h"

#include <cstdio>

namespace gw {
namespace {
std::function<void(std::string_view)> logSink;
}

void trace(std::string_view line) {
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(std::function<void(std::string_view)> sink) {
    logSink = std::move(sink);
}

} // namespace gw
