// The global object list: one slot per live object, reused after the object is freed. A slot's
// serial number changes with every object that occupies it, which is what weak pointers check.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObjectBase;

struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	// Non-zero while the slot holds an object; a new value for every object.
	int32 SerialNumber = 0;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;

	bool IsPendingKill() const { return !!(Flags & EInternalObjectFlags::PendingKill); }
	bool IsRootSet() const { return !!(Flags & EInternalObjectFlags::RootSet); }
};

class COREUOBJECT_API FUObjectArray
{
public:
	static FUObjectArray& Get();

	// Number of slots (free ones included); iterate 0..Num-1 and skip empty slots.
	int32 GetObjectArrayNum() const;
	// The slot, or null for an index out of range.
	FUObjectItem* IndexToObject(int32 Index);
	const FUObjectItem* IndexToObject(int32 Index) const;
	FUObjectItem* ObjectToObjectItem(const UObjectBase* Object);
	int32 ObjectToIndex(const UObjectBase* Object) const;
	// Number of live objects.
	int32 GetObjectCount() const;
};
