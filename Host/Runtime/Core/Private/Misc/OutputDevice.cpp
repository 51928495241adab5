/*
 * Gives output devices their logging front end: the Log, Logf and CategorizedLogf overloads fill
 * in a default level or category and end in Serialize, where a concrete device does its work.
 * FormatLogLine builds the text form of a message that devices can share.
 */
#include "Misc/OutputDevice.h"

#include "Internationalization/Text.h"

#include <cstdarg>

FOutputDevice::~FOutputDevice() = default;

// The text is passed on as it is, so percent signs have no special meaning here, unlike in Logf.
void FOutputDevice::Log(const TCHAR* S)
{
	Serialize(S, ELogVerbosity::Log, NAME_None);
}

void FOutputDevice::Log(ELogVerbosity::Type Verbosity, const TCHAR* S)
{
	Serialize(S, Verbosity, NAME_None);
}

void FOutputDevice::Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Str)
{
	Serialize(Str, Verbosity, Category);
}

void FOutputDevice::Log(const FString& S)
{
	Serialize(*S, ELogVerbosity::Log, NAME_None);
}

void FOutputDevice::Log(const FText& S)
{
	Serialize(*S.ToString(), ELogVerbosity::Log, NAME_None);
}

void FOutputDevice::Log(ELogVerbosity::Type Verbosity, const FString& S)
{
	Serialize(*S, Verbosity, NAME_None);
}

void FOutputDevice::Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& S)
{
	Serialize(*S, Verbosity, Category);
}

void FOutputDevice::Logf(const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	const FString Message = FString::PrintfImpl(Fmt, Args);
	va_end(Args);
	// Serialize receives a pointer into Message, which is valid only during the call; a device
	// that keeps the text must copy it.
	Serialize(*Message, ELogVerbosity::Log, NAME_None);
}

void FOutputDevice::Logf(ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	const FString Message = FString::PrintfImpl(Fmt, Args);
	va_end(Args);
	Serialize(*Message, Verbosity, NAME_None);
}

void FOutputDevice::CategorizedLogf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	const FString Message = FString::PrintfImpl(Fmt, Args);
	va_end(Args);
	Serialize(*Message, Verbosity, Category);
}

FString FOutputDevice::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message)
{
	FString Line;
	if (!Category.IsNone())
	{
		Line += Category.ToString();
		Line += TEXT(": ");
	}
	// Flag bits beside the level would make the comparisons below fail, so they are masked off
	// first.
	const ELogVerbosity::Type Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
	// Plain Log messages carry no level name: category Net and text "up" give "Net: up", while
	// other levels put their name between the two.
	if (Level != ELogVerbosity::Log && Level != ELogVerbosity::NoLogging)
	{
		Line += ToString(Level);
		Line += TEXT(": ");
	}
	Line += Message;
	return Line;
}
