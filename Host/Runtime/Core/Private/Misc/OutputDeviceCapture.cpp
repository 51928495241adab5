/*
 * Keeps log lines in memory while the object lives, so they can be counted, searched or printed.
 * The constructor registers it with the log redirector, which passes lines to Serialize, and the
 * destructor takes it out again. Writers and readers share one list under one mutex.
 */
#include "Host/OutputDeviceCapture.h"

#include "Misc/OutputDeviceRedirector.h"

FOutputDeviceCapture::FOutputDeviceCapture(EStandardError StandardError)
	: bMutesStandardError(StandardError == EStandardError::Mute)
{
	FOutputDeviceRedirector* Log = FOutputDeviceRedirector::Get();
	if (bMutesStandardError)
	{
		Log->PushStandardErrorMute();
	}
	Log->AddOutputDevice(this);
}

FOutputDeviceCapture::~FOutputDeviceCapture()
{
	FOutputDeviceRedirector* Log = FOutputDeviceRedirector::Get();
	Log->RemoveOutputDevice(this);
	if (bMutesStandardError)
	{
		Log->PopStandardErrorMute();
	}
}

void FOutputDeviceCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	// The mask drops flag bits stored beside the level, so Count can compare levels with plain
	// equality.
	Lines.Add(FLine{Category, ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask), FString(V)});
}

TArray<FOutputDeviceCapture::FLine> FOutputDeviceCapture::GetLines() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	// Copied under the lock, so the caller can walk the result while logging goes on.
	return Lines;
}

int32 FOutputDeviceCapture::Count(const FName& Category, ELogVerbosity::Type Verbosity) const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	int32 Result = 0;
	for (const FLine& Line : Lines)
	{
		// A none category matches every line, but the level must be equal: counting warnings
		// leaves out errors.
		if ((Category.IsNone() || Line.Category == Category) && Line.Verbosity == Verbosity)
		{
			++Result;
		}
	}
	return Result;
}

int32 FOutputDeviceCapture::Count(ELogVerbosity::Type Verbosity) const
{
	// Takes no lock itself, as the overload locks the same non-recursive mutex.
	return Count(NAME_None, Verbosity);
}

bool FOutputDeviceCapture::Contains(const TCHAR* Text) const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	for (const FLine& Line : Lines)
	{
		if (Line.Message.Contains(Text, ESearchCase::CaseSensitive))
		{
			return true;
		}
	}
	return false;
}

FString FOutputDeviceCapture::ToString() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	FString Result;
	for (const FLine& Line : Lines)
	{
		if (!Result.IsEmpty())
		{
			Result.AppendChar('\n');
		}
		Result += FOutputDevice::FormatLogLine(Line.Verbosity, Line.Category, *Line.Message);
	}
	return Result;
}

void FOutputDeviceCapture::Clear()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Lines.Empty();
}
