// FScopeLock: holds an FCriticalSection until the end of the scope.
#pragma once

#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/AssertionMacros.h"

// Locks a critical section on construction and releases it once, either by an early Unlock or in
// the destructor.
class FScopeLock
{
public:
	explicit FScopeLock(FCriticalSection* InSynchObject)
		: SynchObject(InSynchObject)
	{
		check(SynchObject);
		SynchObject->Lock();
	}
	~FScopeLock() { Unlock(); }
	FScopeLock(const FScopeLock&) = delete;
	FScopeLock& operator=(const FScopeLock&) = delete;

	void Unlock()
	{
		if (SynchObject)
		{
			SynchObject->Unlock();
			// Null marks the lock as released, making later Unlock calls do nothing.
			SynchObject = nullptr;
		}
	}

private:
	FCriticalSection* SynchObject;
};
