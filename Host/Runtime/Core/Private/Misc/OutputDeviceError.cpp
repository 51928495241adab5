/*
 * Turns each message sent to it into a failed assertion, after HandleError has run.
 */
#include "Misc/OutputDeviceError.h"

#include "Misc/AssertionMacros.h"

FOutputDeviceError* FOutputDeviceError::Get()
{
	static FOutputDeviceError* Instance = new FOutputDeviceError();
	return Instance;
}

void FOutputDeviceError::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	(void)Verbosity;
	(void)Category;
	HandleError();
	// Passed through "%s" so that percent signs in V are not read as format directives.
	FDebug::AssertFailedf("GError", __FILE__, __LINE__, TEXT("%s"), V);
}
