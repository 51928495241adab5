// FOutputDeviceCapture: records every log message while it exists (the host's own test helper).
//
//   FOutputDeviceCapture Capture;              // installs itself into GLog, mutes standard error
//   UE_LOG(LogTemp, Warning, TEXT("Handle fuck"));
//   EXPECT_EQ(Capture.Count(TEXT("LogTemp"), ELogVerbosity::Warning), 1);
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

#include <mutex>

class CORE_API FOutputDeviceCapture : public FOutputDevice
{
public:
	struct FLine
	{
		FName Category;
		ELogVerbosity::Type Verbosity;
		FString Message;
	};

	enum class EStandardError : uint8
	{
		Mute, // keep captured messages off standard error (the default)
		Keep, // also print them as usual
	};

	explicit FOutputDeviceCapture(EStandardError StandardError = EStandardError::Mute);
	~FOutputDeviceCapture() override;
	FOutputDeviceCapture(const FOutputDeviceCapture&) = delete;
	FOutputDeviceCapture& operator=(const FOutputDeviceCapture&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	bool CanBeUsedOnAnyThread() const override { return true; }

	// A copy of the messages received so far, in order.
	TArray<FLine> GetLines() const;
	// Messages of one category (NAME_None: any) at one verbosity.
	int32 Count(const FName& Category, ELogVerbosity::Type Verbosity) const;
	// Messages at one verbosity, any category.
	int32 Count(ELogVerbosity::Type Verbosity) const;
	// True when some message contains Text (case-sensitive).
	bool Contains(const TCHAR* Text) const;
	// Every message as formatted log lines joined with '\n' (for failure output).
	FString ToString() const;
	void Clear();

private:
	mutable std::mutex Mutex;
	TArray<FLine> Lines;
	bool bMutesStandardError;
};
