/*
 * Keeps formatted copies of warnings and errors, then passes each message on to the shared output
 * redirector.
 */
#include "Misc/FeedbackContext.h"

#include "Misc/OutputDeviceRedirector.h"

FFeedbackContext* FFeedbackContext::Get()
{
	static FFeedbackContext* Instance = new FFeedbackContext();
	return Instance;
}

void FFeedbackContext::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	ELogVerbosity::Type Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
	if (Level == ELogVerbosity::Warning && bTreatWarningsAsErrors)
	{
		// Raised before the message is stored or forwarded, so the redirector's devices see an
		// error too.
		Level = ELogVerbosity::Error;
	}
	if (Level == ELogVerbosity::Warning)
	{
		Warnings.Add(FOutputDevice::FormatLogLine(Level, Category, V));
	}
	else if (Level == ELogVerbosity::Error)
	{
		Errors.Add(FOutputDevice::FormatLogLine(Level, Category, V));
	}
	FOutputDeviceRedirector::Get()->Serialize(V, Level, Category);
}
