// The device behind GError: a message logged to it is fatal.
#pragma once

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

class CORE_API FOutputDeviceError : public FOutputDevice
{
public:
	static FOutputDeviceError* Get();

	// Logs the message as Fatal and aborts.
	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void HandleError() {}
};
