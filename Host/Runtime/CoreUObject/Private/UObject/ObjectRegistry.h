// The global object list behind FUObjectArray: slots with O(1) add and remove, the lookup by
// (outer, name), the lookup by name alone, and each outer's children in creation order.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectBase.h"

#include <unordered_map>
#include <vector>

class UObjectBase;
class UObject;
class UClass;

struct FObjectRegistryItem : public FUObjectItem
{
	FName Name;
	int32 OuterIndex = INDEX_NONE;
	int32 FirstChild = INDEX_NONE;
	int32 LastChild = INDEX_NONE;
	int32 PrevSibling = INDEX_NONE;
	int32 NextSibling = INDEX_NONE;
	int32 NextFree = INDEX_NONE;
	int32 ByNameSlot = INDEX_NONE; // position in the by-name list of Name
};

class FObjectRegistry
{
public:
	// Never destroyed: objects stay reachable (and leak checkers quiet) until the process ends.
	static FObjectRegistry& Get();

	// Takes a slot for Object, named Name inside Outer (whose slot must exist already, or null).
	int32 Add(UObjectBase* Object, FName Name, const UObjectBase* Outer, EInternalObjectFlags Flags);
	void Remove(int32 Index);
	// Moves the object to a new name and/or outer in the lookup tables.
	void Rename(int32 Index, FName NewName, const UObjectBase* NewOuter);

	int32 Num() const { return (int32)Items.size(); }
	int32 LiveCount() const { return NumLive; }
	FObjectRegistryItem* GetItem(int32 Index)
	{
		return Index >= 0 && Index < (int32)Items.size() ? &Items[Index] : nullptr;
	}
	UObjectBase* GetObject(int32 Index) const
	{
		return Index >= 0 && Index < (int32)Items.size() ? Items[Index].Object : nullptr;
	}
	int32 IndexOf(const UObjectBase* Object) const;

	// The object named Name directly inside Outer (null outer: a top-level object such as a package).
	UObjectBase* FindInOuter(const UObjectBase* Outer, FName Name) const;
	// Calls Visit(Object) for every object named Name, whatever its outer.
	template <typename FVisit>
	void ForEachNamed(FName Name, FVisit&& Visit) const
	{
		auto Found = ByName.find(Name);
		if (Found == ByName.end())
		{
			return;
		}
		for (const int32 Index : Found->second)
		{
			Visit(Items[Index].Object);
		}
	}
	// The slots of the objects directly inside the object in slot OuterIndex, oldest first.
	void GetChildren(int32 OuterIndex, std::vector<int32>& OutChildren) const;

private:
	struct FOuterAndName
	{
		const UObjectBase* Outer;
		FName Name;
		bool operator==(const FOuterAndName& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};
	struct FOuterAndNameHash
	{
		size_t operator()(const FOuterAndName& Key) const
		{
			return size_t(PointerHash(Key.Outer, GetTypeHash(Key.Name)));
		}
	};
	struct FNameHash
	{
		size_t operator()(const FName& Key) const { return size_t(GetTypeHash(Key)); }
	};

	void LinkChild(int32 Index, int32 OuterIndex);
	void UnlinkChild(int32 Index);
	void AddNameKeys(int32 Index, const UObjectBase* Outer);
	void RemoveNameKeys(int32 Index, const UObjectBase* Outer);

	std::vector<FObjectRegistryItem> Items;
	int32 FirstFree = INDEX_NONE;
	int32 NumLive = 0;
	int32 NextSerialNumber = 1;
	std::unordered_map<FOuterAndName, int32, FOuterAndNameHash> ByOuterAndName;
	// The slots of the objects of each name. Many objects share a name (every actor's component
	// "StaticMeshComponent0"), so each item knows its position in its list and leaves it in O(1).
	std::unordered_map<FName, std::vector<int32>, FNameHash> ByName;
};

// The record the allocator leaves for UObjectBase's constructor: the fields of the object about to
// be constructed at Memory.
struct FObjectUnderConstruction
{
	void* Memory = nullptr;
	UClass* Class = nullptr;
	FName Name;
	UObject* Outer = nullptr;
	EObjectFlags Flags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
};

// Allocation and in-place construction of objects (friend of UObjectBase).
class FUObjectAllocator
{
public:
	// Zero-filled memory for an object of Size bytes, registered under Name in Outer. The object is
	// not constructed yet; Construct must follow (before anything else is allocated on this thread).
	static UObjectBase* AllocateAndRegister(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, int32 Size,
		int32 Alignment, EInternalObjectFlags InternalFlags = EInternalObjectFlags::None);
	// Sets the construction record for Object, so UObjectBase's constructor takes its fields.
	static void BeginConstruction(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);
	// Called by UObjectBase's constructor; fills the fields when the record is for this object.
	static void TakeConstructionRecord(UObjectBase* Object);
	// Removes from the list and runs the destructor; the memory stays until FreeMemory.
	static void Destroy(UObjectBase* Object);
	static void FreeMemory(UObjectBase* Object);
	static void DestroyAndFree(UObjectBase* Object)
	{
		Destroy(Object);
		FreeMemory(Object);
	}

	static void SetName(UObjectBase* Object, FName NewName) { Object->NamePrivate = NewName; }
	static void SetOuter(UObjectBase* Object, UObject* NewOuter) { Object->OuterPrivate = NewOuter; }
	static void SetClass(UObjectBase* Object, UClass* NewClass) { Object->ClassPrivate = NewClass; }
	static int32 GetIndex(const UObjectBase* Object) { return Object->InternalIndex; }
};
