#pragma once

#include "app/prelude.h"
#include "platform/base/record.h"

namespace ProjectApp::Protocol {
using namespace Astrolith;
}

/// The JSON mapping of a large record is compiled once: `extern` after the record, and without it in
/// protocol.cpp.
#define PROTOCOL_MAPPING(linkage, Record)                                                  \
    linkage template platform::Json platform::ToJson(const ProjectApp::Protocol::Record&); \
    linkage template void platform::FromJson(const platform::Json&, ProjectApp::Protocol::Record&);
