// FWeakObjectPtr: refers to an object without keeping it; yields null once the object is freed
// (or, unless asked, once it is pending kill).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;

struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(TYPE_OF_NULLPTR) {}
	FWeakObjectPtr(const UObject* Object) { operator=(Object); }

	void operator=(const UObject* Object);
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	UObject* Get(bool bEvenIfPendingKill = false) const;
	UObject* GetEvenIfUnreachable() const { return Get(true); }
	bool IsValid(bool bEvenIfPendingKill = false, bool bThreadsafeTest = false) const;
	// Once pointed at an object that is gone (or pending kill, unless bIncludingIfPendingKill is false).
	bool IsStale(bool bIncludingIfPendingKill = true, bool bThreadsafeTest = false) const;
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }

	bool operator==(const FWeakObjectPtr& Other) const
	{
		return (ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber)
			|| (!IsValid() && !Other.IsValid());
	}
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FWeakObjectPtr& WeakObjectPtr)
	{
		return uint32(WeakObjectPtr.ObjectIndex) ^ uint32(WeakObjectPtr.ObjectSerialNumber);
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
