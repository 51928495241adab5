#include "HAL/PlatformMisc.h"

#include <string>

namespace
{
	// Function-local, so a registration from another library's static initialiser finds it built.
	std::string& UBTTargetName()
	{
		static std::string Name;
		return Name;
	}
}

void FPlatformMisc::SetUBTTargetName(const TCHAR* InTargetName)
{
	UBTTargetName() = InTargetName ? InTargetName : TEXT("");
}

const TCHAR* FPlatformMisc::GetUBTTargetName()
{
	return UBTTargetName().c_str();
}
