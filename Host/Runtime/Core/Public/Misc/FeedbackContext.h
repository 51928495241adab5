// The device behind GWarn: warnings and errors from tools; messages go on to GLog.
#pragma once

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

class CORE_API FFeedbackContext : public FOutputDevice
{
public:
	static FFeedbackContext* Get();

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	// Messages of Warning or Error verbosity seen so far.
	TArray<FString> Warnings;
	TArray<FString> Errors;
	bool bTreatWarningsAsErrors = false;
};
