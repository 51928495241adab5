/*
 * Gives objects their memory and identity and answers questions about them through the object
 * registry. The allocator takes zeroed memory, registers its address and leaves a per-thread
 * record, which the UObjectBase constructor picks up to fill in class, name, outer, flags and
 * index. From then on the index leads to the registry item with the internal flags and the serial
 * number that weak pointers compare. Path names, package lookups and template checks walk the
 * chain of outers instead.
 */
#include "UObject/UObjectBase.h"

#include "UObject/Class.h"
#include "UObject/ObjectMemoryPool.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/WeakObjectPtr.h"

#include <cstdlib>

namespace
{
	// The object the allocator is about to construct on this thread. (Initial exec: a plain
	// thread-pointer access, not a call per use. With GInnermostInitializer's, SpawnBenchmark
	// per_actor_ns with and without: 387 / 428 at 1k, 450 / 483 at 100k, medians of 3 runs.)
	thread_local FObjectUnderConstruction GObjectUnderConstruction __attribute__((tls_model("initial-exec")));

	// Callers take a null item as an object without a registry entry: the flag setters then do
	// nothing, and the getters answer None or false.
	FUObjectItem* ItemOf(const UObjectBase* Object)
	{
		return FObjectRegistry::Get().ItemOfConstructed(Object);
	}

} // namespace

// =============================================================================================
// Allocation
// =============================================================================================
UObjectBase* FUObjectAllocator::AllocateAndRegister(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags,
	int32 Size, int32 Alignment, EInternalObjectFlags InternalFlags, EObjectKind Kind)
{
	// Blocks are aligned to 16 bytes or more: a class alignment of 8 becomes 16, while 64 stays
	// 64.
	const uint32 BlockAlignment = uint32(Alignment > 16 ? Alignment : 16);
	void* Memory =
		FObjectMemoryPool::Accepts(SIZE_T(Size), BlockAlignment) ? FObjectMemoryPool::Get().Allocate(SIZE_T(Size)) : nullptr;
	// Either way the constructor starts on zeroed memory. The pool's block is cleared here; the
	// heap block, used when the pool does not accept the size or returns null, is requested
	// zeroed.
	if (Memory)
	{
		FMemory::Memzero(Memory, SIZE_T(Size));
	}
	else
	{
		Memory = FMemory::MallocZeroed(SIZE_T(Size), BlockAlignment);
	}
	UObjectBase* Object = static_cast<UObjectBase*>(Memory);
	const int32 Index = FObjectRegistry::Get().Add(Object, Name, (const UObjectBase*)Outer, InternalFlags, Kind);
	// There is one record per thread, so the constructor for Memory must run before another object
	// is allocated on this thread, or that allocation would overwrite the record.
	GObjectUnderConstruction = FObjectUnderConstruction{Memory, Class, Name, Outer, Flags, Index};
	return Object;
}

// Prepares a constructor run on an object that is registered already: its index is looked up, not
// added, and no memory is taken.
void FUObjectAllocator::BeginConstruction(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	GObjectUnderConstruction =
		FObjectUnderConstruction{Object, Class, Name, Outer, Flags, FObjectRegistry::Get().IndexOf(Object)};
}

void FUObjectAllocator::TakeConstructionRecord(UObjectBase* Object)
{
	FObjectUnderConstruction& Record = GObjectUnderConstruction;
	// The address decides who owns the record. A stack or member object constructed while a record
	// waits has another address, takes the branch below and leaves the record for the object it
	// was made for.
	if (Record.Memory == Object)
	{
		Object->ObjectFlags = Record.Flags;
		Object->InternalIndex = Record.InternalIndex;
		Object->ClassPrivate = Record.Class;
		Object->NamePrivate = Record.Name;
		Object->OuterPrivate = Record.Outer;
		FObjectRegistry::Get().MarkConstructed(Record.InternalIndex);
		// Emptied after use, so that a later constructor at the same address cannot take this
		// class, name and index again.
		Record = FObjectUnderConstruction();
	}
	else
	{
		// Not made by the object system (a stack or member object): it has no place in the list.
		Object->ObjectFlags = RF_NoFlags;
		// No index means no registry entry, which also makes the destructor skip the removal.
		Object->InternalIndex = INDEX_NONE;
		Object->ClassPrivate = nullptr;
		Object->OuterPrivate = nullptr;
	}
}

// Takes the object out of the registry and runs its destructor, but keeps the memory: FreeMemory
// is a separate step. The index is reset in between so that ~UObjectBase does not remove the entry
// a second time.
void FUObjectAllocator::Destroy(UObjectBase* Object)
{
	FObjectRegistry::Get().Remove(FObjectRegistry::Get().IndexOf(Object));
	Object->InternalIndex = INDEX_NONE;
	Object->~UObjectBase();
}

void FUObjectAllocator::FreeMemory(UObjectBase* Object)
{
	// The pool's Free answers whether it took the block back; a block it turns down is given to
	// the heap instead, as is a null pointer.
	if (!bPoolObjectMemory || !Object || !FObjectMemoryPool::Get().Free(Object))
	{
		FMemory::Free(Object);
	}
}

// =============================================================================================
// UObjectBase
// =============================================================================================
UObjectBase::UObjectBase()
{
	FUObjectAllocator::TakeConstructionRecord(this);
}

UObjectBase::~UObjectBase()
{
	// Objects are normally removed from the list before their destructor runs; this covers the rest.
	if (InternalIndex != INDEX_NONE && FObjectRegistry::Get().GetObject(InternalIndex) == this)
	{
		FObjectRegistry::Get().Remove(InternalIndex);
	}
}

bool UObjectBase::IsValidLowLevel() const
{
	// The entry at the index must point back to this object. An index alone proves nothing,
	// because the entry may hold another object by now.
	return ClassPrivate && FObjectRegistry::Get().GetObject(InternalIndex) == this;
}

bool UObjectBase::IsValidLowLevelFast(bool bRecursive) const
{
	if (!IsValidLowLevel())
	{
		return false;
	}
	// The class is checked with false, so the recursion ends after one step and does not go on to
	// the class of the class.
	return !bRecursive || ClassPrivate->IsValidLowLevelFast(false);
}

void UObjectBase::LowLevelRename(FName NewName, UObject* NewOuter)
{
	// A null NewOuter keeps the present outer. The registry and both fields have to change
	// together, or lookups by outer and name would disagree with GetPathName.
	UObject* FinalOuter = NewOuter ? NewOuter : OuterPrivate;
	FObjectRegistry::Get().Rename(InternalIndex, NewName, (const UObjectBase*)FinalOuter);
	NamePrivate = NewName;
	OuterPrivate = FinalOuter;
}

void UObjectBase::SetClass(UClass* NewClass)
{
	ClassPrivate = NewClass;
	if (FObjectRegistryItem* Item = FObjectRegistry::Get().ItemOfConstructed(this))
	{
		// The registry item keeps a kind derived from the class, so it has to follow when the
		// class changes.
		Item->Kind = FObjectRegistry::Get().KindOfInstancesOf(NewClass);
	}
}

// =============================================================================================
// UObjectBaseUtility
// =============================================================================================
void UObjectBaseUtility::SetInternalFlags(EInternalObjectFlags FlagsToSet) const
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags |= FlagsToSet;
	}
}

void UObjectBaseUtility::ClearInternalFlags(EInternalObjectFlags FlagsToClear) const
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags &= ~FlagsToClear;
	}
}

EInternalObjectFlags UObjectBaseUtility::GetInternalFlags() const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item ? Item->Flags : EInternalObjectFlags::None;
}

bool UObjectBaseUtility::HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item && !!(Item->Flags & FlagsToCheck);
}

// Only sets a flag: the object keeps its registry entry, but FWeakObjectPtr::Get returns null for
// it unless asked for pending-kill objects too.
void UObjectBaseUtility::MarkPendingKill()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags |= EInternalObjectFlags::PendingKill;
	}
}

void UObjectBaseUtility::ClearPendingKill()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags &= ~EInternalObjectFlags::PendingKill;
	}
}

bool UObjectBaseUtility::IsPendingKill() const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item && Item->IsPendingKill();
}

// The root set is a flag, not a count: a single RemoveFromRoot undoes any number of AddToRoot
// calls.
void UObjectBaseUtility::AddToRoot()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags |= EInternalObjectFlags::RootSet;
	}
}

void UObjectBaseUtility::RemoveFromRoot()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags &= ~EInternalObjectFlags::RootSet;
	}
}

bool UObjectBaseUtility::IsRooted() const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item && Item->IsRootSet();
}

FString UObjectBaseUtility::GetName() const
{
	return GetFName().ToString();
}

void UObjectBaseUtility::GetName(FString& ResultString) const
{
	ResultString = GetFName().ToString();
}

void UObjectBaseUtility::AppendName(FString& ResultString) const
{
	GetFName().AppendString(ResultString);
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	FString Result;
	GetPathName(StopOuter, Result);
	return Result;
}

// Appends to ResultString, outers first by recursion, and leaves out StopOuter and what lies above
// it. With A in package /Game/P, B in A and C in B, the path of C is "/Game/P.A:B.C": the colon
// follows A because A's outer is a package, and the other steps get a dot.
void UObjectBaseUtility::GetPathName(const UObject* StopOuter, FString& ResultString) const
{
	if ((const UObjectBaseUtility*)StopOuter == this)
	{
		ResultString += TEXT("None");
		return;
	}
	const UObject* ObjOuter = GetOuter();
	if (ObjOuter && ObjOuter != StopOuter)
	{
		ObjOuter->GetPathName(StopOuter, ResultString);
		// ':' marks the step from an object that sits directly in a package to one inside it.
		const UObject* OuterOuter = ObjOuter->GetOuter();
		if (ObjOuter->GetClass() != UPackage::StaticClass() && OuterOuter
			&& OuterOuter->GetClass() == UPackage::StaticClass())
		{
			ResultString += TEXT(":");
		}
		else
		{
			ResultString += TEXT(".");
		}
	}
	AppendName(ResultString);
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter, EObjectFullNameFlags Flags) const
{
	FString Result;
	if (GetClass())
	{
		Result = Flags == EObjectFullNameFlags::IncludeClassPackage ? GetClass()->GetPathName() : GetClass()->GetName();
	}
	Result += TEXT(" ");
	GetPathName(StopOuter, Result);
	return Result;
}

FString UObjectBaseUtility::GetFullGroupName(bool bStartWithOuter) const
{
	const UObjectBaseUtility* Obj = bStartWithOuter ? GetOuter() : this;
	// The path relative to the package: A directly in package P gives "A". Where the starting
	// object is itself the outermost one, GetPathName meets its own stop object and gives "None".
	return Obj ? Obj->GetPathName(GetOutermost()) : FString();
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The cast does not check the class of the topmost object, which is why MarkPackageDirty asks
	// IsA before it sets the flag.
	return (UPackage*)(const UObject*)Top;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	// Starts at the outer, so the object itself is not a candidate; IsInA, in contrast, begins
	// with the object.
	for (UObject* NextOuter = GetOuter(); NextOuter; NextOuter = NextOuter->GetOuter())
	{
		if (NextOuter->IsA(Target))
		{
			return NextOuter;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (UObject* It = GetOuter(); It; It = It->GetOuter())
	{
		if (It == SomeOuter)
		{
			return true;
		}
	}
	// With a null SomeOuter the loop finds no match, and the answer is true: everything counts as
	// being inside the top level.
	return SomeOuter == nullptr;
}

bool UObjectBaseUtility::IsInA(const UClass* SomeBaseClass) const
{
	for (const UObjectBaseUtility* It = this; It; It = It->GetOuter())
	{
		if (It->IsA(SomeBaseClass))
		{
			return true;
		}
	}
	return false;
}

// The transient package if it was made already (UObjectGlobals.cpp).
UPackage* FindTransientPackage();

bool UObjectBaseUtility::MarkPackageDirty() const
{
	// Asks without making the package: an object made as a side effect, at whatever point in a
	// session, would hold a slot far down the object list for good.
	UPackage* Package = GetOutermost();
	if (Package && Package != FindTransientPackage() && Package->IsA(UPackage::StaticClass()))
	{
		Package->SetDirtyFlag(true);
	}
	// True is returned even when no package was marked, as for objects in the transient package.
	return true;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	// UStruct::IsChildOf, walked here: this is asked very often (SpawnBenchmark per_actor_ns at 1k
	// 380 / 387 against calling it, medians of 3; no difference at 100k).
	for (const UStruct* Struct = GetClass(); Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	// The outers count as well, so a subobject of a class default object is a template even if it
	// lacks the flags itself.
	for (const UObjectBaseUtility* It = this; It; It = It->GetOuter())
	{
		if (It->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

FString GetNameSafe(const UObjectBaseUtility* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

FString GetPathNameSafe(const UObjectBaseUtility* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("None"));
}

FString GetFullNameSafe(const UObjectBaseUtility* Object)
{
	return Object ? Object->GetFullName() : FString(TEXT("None"));
}

// =============================================================================================
// FUObjectArray
// =============================================================================================
FUObjectArray& FUObjectArray::Get()
{
	static FUObjectArray Array;
	return Array;
}

int32 FUObjectArray::GetObjectArrayNum() const
{
	return FObjectRegistry::Get().Num();
}

FUObjectItem* FUObjectArray::IndexToObject(int32 Index)
{
	return FObjectRegistry::Get().GetItem(Index);
}

const FUObjectItem* FUObjectArray::IndexToObject(int32 Index) const
{
	return FObjectRegistry::Get().GetItem(Index);
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObjectBase* Object)
{
	FObjectRegistry& Registry = FObjectRegistry::Get();
	FObjectRegistryItem* Item = Registry.GetItem(Object ? (int32)Object->GetUniqueID() : INDEX_NONE);
	// The item must point back to Object; otherwise its index leads to an entry that belongs to
	// something else, and the answer is null.
	return Item && Item->Object == Object ? Item : nullptr;
}

int32 FUObjectArray::ObjectToIndex(const UObjectBase* Object) const
{
	return FObjectRegistry::Get().IndexOf(Object);
}

int32 FUObjectArray::GetObjectCount() const
{
	return FObjectRegistry::Get().LiveCount();
}

// =============================================================================================
// FWeakObjectPtr
// =============================================================================================
void FWeakObjectPtr::operator=(const UObject* Object)
{
	// Takes the item's serial number along with the index. An object without a matching registry
	// item resets the pointer.
	const FUObjectItem* Item = Object ? FUObjectArray::Get().ObjectToObjectItem(Object) : nullptr;
	if (Item)
	{
		ObjectIndex = (int32)Object->GetUniqueID();
		ObjectSerialNumber = Item->SerialNumber;
	}
	else
	{
		Reset();
	}
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = FUObjectArray::Get().IndexToObject(ObjectIndex);
	// The serial number tells successive users of an index apart: a pointer holding index 7 and
	// serial 3 gives null if the item at 7 now has serial 4.
	if (!Item || !Item->Object || Item->SerialNumber != ObjectSerialNumber)
	{
		return nullptr;
	}
	if (!bEvenIfPendingKill && Item->IsPendingKill())
	{
		return nullptr;
	}
	return static_cast<UObject*>(static_cast<UObjectBaseUtility*>(Item->Object));
}

bool FWeakObjectPtr::IsValid(bool bEvenIfPendingKill, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	return Get(bEvenIfPendingKill) != nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	// A pointer that was never set, or was set to null, is null but not stale; stale means that it
	// once had an object which Get no longer returns.
	if (ObjectSerialNumber == 0)
	{
		return false;
	}
	return Get(!bIncludingIfPendingKill) == nullptr;
}

UObjectBaseUtility::~UObjectBaseUtility() = default;
