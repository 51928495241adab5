// What every bound delegate target offers, whatever its signature, and the handle that names one
// binding (returned by the multicast Add* functions, passed back to Remove).
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

// Identifies one binding. Copies of a delegate keep its handle; every new binding gets a new one.
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle()
		: ID(0)
	{
	}

	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const
	{
		return ID != 0;
	}

	void Reset()
	{
		ID = 0;
	}

	friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B)
	{
		return A.ID == B.ID;
	}

	friend bool operator!=(const FDelegateHandle& A, const FDelegateHandle& B)
	{
		return A.ID != B.ID;
	}

	friend uint32 GetTypeHash(const FDelegateHandle& Key)
	{
		return GetTypeHash(Key.ID);
	}

private:
	// Unique across every module of the process (the counter lives in Core).
	CORE_API static uint64 GenerateNewID();

	uint64 ID;
};

class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;

	// The object the target is bound to (raw, shared or UObject), or null for functions and lambdas.
	virtual const void* GetObjectForTimerManager() const = 0;

	// True if the target is bound to InUserObject (and, for weak bindings, the object still lives).
	virtual bool HasSameObject(const void* InUserObject) const = 0;

	// True if the target can be called: always for functions, lambdas and raw bindings; while the
	// object lives for shared-pointer and UObject bindings.
	virtual bool IsSafeToExecute() const = 0;

	// True if the binding can be dropped from a multicast list (its object has died).
	virtual bool IsCompactable() const
	{
		return !IsSafeToExecute();
	}

	virtual FDelegateHandle GetHandle() const = 0;
};
