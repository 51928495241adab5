// Output devices: the receivers of log lines.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

// Defines the interface through which log text reaches its receivers. A concrete device implements
// Serialize, which gets the text with its verbosity and category, and overrides the other virtual
// hooks only where their defaults do not fit. The Log and Logf families are non-virtual entry
// points for callers. FText is only passed by reference, so a forward declaration is enough.
class FText;

class CORE_API FOutputDevice
{
public:
	FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;
	virtual ~FOutputDevice();

	// Receives one message (without a line terminator).
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Flush() {}
	virtual void TearDown() {}
	// Defaults to the cautious answer; a device that accepts calls from several threads must
	// override it, as FOutputDeviceCapture does.
	virtual bool CanBeUsedOnAnyThread() const { return false; }
	virtual bool IsMemoryOnly() const { return false; }

	void SetSuppressEventTag(bool bInSuppressEventTag) { bSuppressEventTag = bInSuppressEventTag; }
	bool GetSuppressEventTag() const { return bSuppressEventTag; }
	void SetAutoEmitLineTerminator(bool bInAutoEmitLineTerminator) { bAutoEmitLineTerminator = bInAutoEmitLineTerminator; }
	bool GetAutoEmitLineTerminator() const { return bAutoEmitLineTerminator; }

	void Log(const TCHAR* S);
	void Log(ELogVerbosity::Type Verbosity, const TCHAR* S);
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Str);
	void Log(const FString& S);
	void Log(const FText& S);
	void Log(ELogVerbosity::Type Verbosity, const FString& S);
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& S);

	void Logf(const TCHAR* Fmt, ...) UE_PRINTF_FORMAT(2, 3);
	void Logf(ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ...) UE_PRINTF_FORMAT(3, 4);
	// The format positions count the implicit this as 1, which makes Fmt argument 4 and the first
	// variadic argument 5.
	void CategorizedLogf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ...)
		UE_PRINTF_FORMAT(4, 5);

	// "Category: Verbosity: Message" as the engine prints it; Log verbosity omits its word and
	// NAME_None omits the category.
	static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message);

protected:
	bool bSuppressEventTag = false;
	bool bAutoEmitLineTerminator = true;
};
