// The model of one header as JSON, for golden tests and for reading what the tool computed.
// The output is deterministic: fixed key order, metadata sorted as in the generated tables.
#pragma once

#include "Model.h"

#include <string>

namespace HeaderTool
{
	std::string DumpModelAsJson(const FHeaderModel& Model);
} // namespace HeaderTool
