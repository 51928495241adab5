/*
 * Distributes each log message to standard error and to the registered devices. One recursive
 * mutex guards the device list and the mute count; it stays locked while devices are called, so a
 * device may call back into the redirector on the same thread, while other threads wait. Devices
 * are held by plain pointer and must be removed before they are destroyed.
 */
#include "Misc/OutputDeviceRedirector.h"

#include "Misc/AssertionMacros.h"

#include <cstdio>

namespace
{
	void WriteToStandardError(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
	{
		const FString Line = FOutputDevice::FormatLogLine(Verbosity, Category, V);
		std::fprintf(stderr, "%s\n", *Line);
	}
} // namespace

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	// Never destroyed: static destructors of other libraries may still log.
	static FOutputDeviceRedirector* Instance = new FOutputDeviceRedirector();
	return Instance;
}

FOutputDeviceRedirector::FOutputDeviceRedirector() = default;
FOutputDeviceRedirector::~FOutputDeviceRedirector() = default;

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	if (OutputDevice)
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		// A device added twice is listed once, so it gets each message once and a single removal
		// is enough.
		OutputDevices.AddUnique(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	OutputDevices.Remove(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	return OutputDevices.Contains(OutputDevice);
}

void FOutputDeviceRedirector::PushStandardErrorMute()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	// A count rather than a flag lets mutes nest: after two pushes and one pop, standard error is
	// still muted.
	++StandardErrorMuteCount;
}

void FOutputDeviceRedirector::PopStandardErrorMute()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	// Each pop must match an earlier push.
	check(StandardErrorMuteCount > 0);
	--StandardErrorMuteCount;
}

bool FOutputDeviceRedirector::IsStandardErrorMuted() const
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	return StandardErrorMuteCount > 0;
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	// A fatal message reaches standard error even when muted, unless a test hook takes over.
	const bool bIsFatal = (Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal;
	if (StandardErrorMuteCount == 0 || (bIsFatal && FDebug::GetAssertFailedHook() == nullptr))
	{
		WriteToStandardError(V, Verbosity, Category);
	}
	// A copy, so a device may remove itself (or another) while being called.
	const TArray<FOutputDevice*> Devices = OutputDevices;
	// A device removed during this loop is still called if its turn has not come, so it must exist
	// until the message is done.
	for (FOutputDevice* Device : Devices)
	{
		Device->Serialize(V, Verbosity, Category);
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	std::fflush(stderr);
	// Walks the list itself, not a copy as Serialize does, so a device must not add or remove
	// devices from its Flush.
	for (FOutputDevice* Device : OutputDevices)
	{
		Device->Flush();
	}
}

void FOutputDeviceRedirector::TearDown()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	// The list is emptied first, so a message logged during a device's TearDown is no longer sent
	// to the devices being shut down.
	const TArray<FOutputDevice*> Devices = MoveTemp(OutputDevices);
	for (FOutputDevice* Device : Devices)
	{
		Device->TearDown();
	}
}
