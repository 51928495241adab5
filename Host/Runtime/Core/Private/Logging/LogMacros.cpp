/*
 * Formats printf-style log messages, hands them to GLog and ends the process after a fatal one.
 * Logf and LogfFatal expand their arguments, serialize the text, then flush and abort if it is
 * fatal; Log only forwards text that is already finished.
 */
#include "Logging/LogMacros.h"

#include "CoreGlobals.h"
#include "Misc/AssertionMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogOutputDevice);

bool GIsRequestingExit = false;

void FMsg::Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ...)
{
	(void)File;
	(void)Line;
	va_list Args;
	va_start(Args, Fmt);
	const FString Message = FString::PrintfImpl(Fmt, Args);
	va_end(Args);
	GLog->Serialize(*Message, Verbosity, Category);
	// Verbosity may carry flag bits beside the level, so the level is masked out before the
	// comparison.
	if ((Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)
	{
		// The flush must come before the abort, which runs no destructors or exit handlers that
		// could still write buffered lines.
		GLog->Flush();
		FDebug::AbortAfterFatalLog(*FOutputDevice::FormatLogLine(Verbosity, Category, *Message));
	}
}

void FMsg::LogfFatal(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	const FString Message = FString::PrintfImpl(Fmt, Args);
	va_end(Args);
	(void)File;
	(void)Line;
	GLog->Serialize(*Message, ELogVerbosity::Fatal, Category);
	GLog->Flush();
	FDebug::AbortAfterFatalLog(*FOutputDevice::FormatLogLine(ELogVerbosity::Fatal, Category, *Message));
}

void FMsg::Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Message)
{
	GLog->Serialize(Message, Verbosity, Category);
}
