// The lowest layer of every object: its class, name, outer, flags and its slot in the global
// object list.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;

class COREUOBJECT_API UObjectBase
{
	friend class FUObjectAllocator;

public:
	virtual ~UObjectBase();

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }

	// The object's slot in the global object list; stable for the object's lifetime.
	uint32 GetUniqueID() const { return (uint32)InternalIndex; }

	// True when the object is registered in the global object list and has a class.
	bool IsValidLowLevel() const;
	bool IsValidLowLevelFast(bool bRecursive = true) const;

protected:
	// Objects are constructed only by the object system (NewObject and the type registration). The
	// allocator fills the memory with zeros and records class, name, outer and flags for the object
	// it is about to construct; this constructor takes them from that record, so nothing a derived
	// constructor sees is overwritten here.
	UObjectBase();

	EObjectFlags GetFlagsInternal() const { return ObjectFlags; }
	void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

	// Changes name and outer without any notification; keeps the lookup tables in step.
	void LowLevelRename(FName NewName, UObject* NewOuter = nullptr);
	void SetClass(UClass* NewClass);

private:
	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};
