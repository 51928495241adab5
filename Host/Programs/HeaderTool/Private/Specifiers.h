// Turns the specifiers, meta=(...) lists and comments the parser read into flags and metadata,
// and checks the rules that need them (unknown specifiers, native event rules, ...).
// What only the object system can know (inherited flags, instanced references, HasOutParms and
// HasDefaults, the UObjectWrapper flag of TSubclassOf) is left to it.
#pragma once

#include "Model.h"

namespace HeaderTool
{
	// Resolves every type of the header. Throws FHeaderError on the first error.
	void ResolveSpecifiers(FHeaderModel& Model);

	// A C++ default argument in the form the engine's metadata keeps it (CPP_Default_<Param>):
	// TEXT("x") and "x" give x, nullptr gives None, 1.5f gives 1.500000, EEnum::X gives X; other
	// text is kept as written.
	std::string FormatDefaultArgument(const std::string& CppDefault);
} // namespace HeaderTool
