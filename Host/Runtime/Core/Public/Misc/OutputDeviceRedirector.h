// The redirector behind GLog: forwards each message to every registered output device.
//
// Standard error is always one of the receivers (a line "Category: Verbosity: message" per
// message) unless it has been muted, for instance by a capture device in a test. Fatal messages are
// written to standard error even when it is muted (unless an assertion hook is installed, see
// FDebug::SetAssertFailedHook).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/OutputDevice.h"

#include <mutex>

class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	// The global instance (GLog).
	static FOutputDeviceRedirector* Get();

	FOutputDeviceRedirector();
	~FOutputDeviceRedirector() override;

	void AddOutputDevice(FOutputDevice* OutputDevice);
	void RemoveOutputDevice(FOutputDevice* OutputDevice);
	bool IsRedirectingTo(FOutputDevice* OutputDevice);

	// Muting nests: standard error prints again once every mute has been undone.
	void PushStandardErrorMute();
	void PopStandardErrorMute();
	bool IsStandardErrorMuted() const;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
	void TearDown() override;
	bool CanBeUsedOnAnyThread() const override { return true; }

private:
	mutable std::recursive_mutex Mutex;
	TArray<FOutputDevice*> OutputDevices;
	int32 StandardErrorMuteCount = 0;
};
