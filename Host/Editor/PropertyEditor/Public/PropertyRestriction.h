// FPropertyRestriction: values a property may not take in the panel (hidden from its choices or
// shown disabled), with the reason a designer reads.
#pragma once

#include "CoreMinimal.h"

class FPropertyRestriction
{
public:
	explicit FPropertyRestriction(const FText& InReason)
		: Reason(InReason)
	{
	}

	const FText& GetReason() const
	{
		return Reason;
	}

	bool IsValueHidden(const FString& InValue) const
	{
		return HiddenValues.Contains(InValue);
	}
	bool IsValueDisabled(const FString& InValue) const
	{
		return DisabledValues.Contains(InValue);
	}

	void AddHiddenValue(FString InValue)
	{
		HiddenValues.AddUnique(MoveTemp(InValue));
	}
	void AddDisabledValue(FString InValue)
	{
		DisabledValues.AddUnique(MoveTemp(InValue));
	}
	void RemoveHiddenValue(FString InValue)
	{
		HiddenValues.Remove(InValue);
	}
	void RemoveDisabledValue(FString InValue)
	{
		DisabledValues.Remove(InValue);
	}
	void RemoveAll()
	{
		HiddenValues.Empty();
		DisabledValues.Empty();
	}

private:
	TArray<FString> HiddenValues;
	TArray<FString> DisabledValues;
	FText Reason;
};
