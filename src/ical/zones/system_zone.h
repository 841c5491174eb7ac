// The time zone that the operating system is set to.
#pragma once

#include "core/ustring.h"

namespace velto {

// Its IANA name, or its Windows key when we know no other; empty when the registry does not tell.
UString TzGetSystemZone();

}  // namespace velto
