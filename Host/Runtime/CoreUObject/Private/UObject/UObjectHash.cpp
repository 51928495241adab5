/*
 * Answers queries for objects by outer, by name and by class from the one object registry. Queries
 * by outer follow the registry's child links through a shared recursive walk, while queries by
 * class and the iterator scan its slots in rising index order and skip empty ones.
 * ForEachObjectWithOuter calls back from a list finished beforehand, whereas ForEachObjectOfClass
 * calls back in the middle of its scan.
 */
#include "UObject/UObjectHash.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/UObjectIterator.h"

namespace
{
	// Neither cast is checked at run time, so this relies on each registry entry being a full
	// UObject.
	UObject* AsObject(UObjectBase* Object)
	{
		return static_cast<UObject*>(static_cast<UObjectBaseUtility*>(Object));
	}

	// One matching flag from either set is enough to exclude an object.
	bool IsExcluded(const UObject* Object, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
	{
		return Object->HasAnyFlags(ExclusionFlags) || Object->HasAnyInternalFlags(ExclusionInternalFlags);
	}

	// Depth first, parent before children: if the outer holds A and A holds B, a nested walk
	// visits A, then B. Visit is passed by reference, so all levels of the recursion feed the same
	// collector.
	template <typename FVisit>
	void VisitChildren(int32 OuterIndex, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags,
		EInternalObjectFlags ExclusionInternalFlags, FVisit& Visit)
	{
		// Walks the registry's sibling links in place (Visit adds and removes no object): no list
		// of the children is made per call. Moves LevelTextBenchmark's write per_actor_ns and
		// EditorCommandBenchmark's show command_ms (the components of every actor are asked for).
		FObjectRegistry& Registry = FObjectRegistry::Get();
		Registry.ForEachChild(OuterIndex, [&](int32 Child) {
			UObjectBase* Base = Registry.GetObject(Child);
			if (!Base)
			{
				// Leaves only the lambda: this child is skipped and the walk goes on with its next
				// sibling.
				return;
			}
			UObject* Object = AsObject(Base);
			if (!IsExcluded(Object, ExclusionFlags, ExclusionInternalFlags))
			{
				Visit(Object);
			}
			// Stands outside the exclusion test, so an excluded object hides only itself. Its
			// children are still walked and judged by their own flags.
			if (bIncludeNestedObjects)
			{
				VisitChildren(Child, true, ExclusionFlags, ExclusionInternalFlags, Visit);
			}
		});
	}
} // namespace

// Appends to Results without emptying it, so one array can gather the children of several outers.
void GetObjectsWithOuter(const UObjectBase* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	auto Collect = [&Results](UObject* Object) { Results.Add(Object); };
	VisitChildren(FObjectRegistry::Get().IndexOf(Outer), bIncludeNestedObjects, ExclusionFlags, ExclusionInternalFlags,
		Collect);
}

void ForEachObjectWithOuter(const UObjectBase* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	// Collected in full before the first call, so Operation can add objects or move them to
	// another outer without disturbing the sibling links being walked. The list holds raw
	// pointers: Operation must not free an object that is still to come.
	TArray<UObject*> Objects;
	GetObjectsWithOuter(Outer, Objects, bIncludeNestedObjects, ExclusionFlags, ExclusionInternalFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}

UObject* FindObjectWithOuter(const UObjectBase* Outer, const UClass* ClassToLookFor, FName NameToLookFor)
{
	if (!NameToLookFor.IsNone())
	{
		UObjectBase* Found = FObjectRegistry::Get().FindInOuter(Outer, NameToLookFor);
		UObject* Object = Found ? AsObject(Found) : nullptr;
		// The class only filters the single hit. A named object of the wrong class gives null, and
		// no further search is made.
		return Object && (!ClassToLookFor || Object->IsA(ClassToLookFor)) ? Object : nullptr;
	}
	// No name means any name: the first direct child of a fitting class wins, and a null class
	// fits all.
	TArray<UObject*> Objects;
	GetObjectsWithOuter(Outer, Objects, false);
	for (UObject* Object : Objects)
	{
		if (!ClassToLookFor || Object->IsA(ClassToLookFor))
		{
			return Object;
		}
	}
	return nullptr;
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses,
	EObjectFlags ExcludeFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	ForEachObjectOfClass(ClassToLookFor, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeDerivedClasses,
		ExcludeFlags, ExclusionInternalFlags);
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses,
	EObjectFlags ExcludeFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	FObjectRegistry& Registry = FObjectRegistry::Get();
	// Num() is read again on each pass, so slots that Operation adds at the end are visited by
	// this same scan.
	for (int32 Index = 0; Index < Registry.Num(); ++Index)
	{
		UObjectBase* Base = Registry.GetObject(Index);
		if (!Base)
		{
			continue;
		}
		UObject* Object = AsObject(Base);
		// The exact match compares class pointers. Unlike in FObjectIterator, a null class is not
		// treated as a wildcard here.
		const bool bClassMatches = bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor;
		if (bClassMatches && !IsExcluded(Object, ExcludeFlags, ExclusionInternalFlags))
		{
			Operation(Object);
		}
	}
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	ForEachObjectOfClass(UClass::StaticClass(), [&](UObject* Object) {
		UClass* Class = static_cast<UClass*>(Object);
		// IsChildOf also holds for the class itself, so that one is dropped before the test.
		if (Class == ClassToLookFor)
		{
			return;
		}
		// With B derived from A and C from B, asking for A gives B and C when recursive, and only
		// B otherwise.
		if (bRecursive ? Class->IsChildOf(ClassToLookFor) : Class->GetSuperClass() == ClassToLookFor)
		{
			Results.Add(Class);
		}
	});
}

// =============================================================================================
// FObjectIterator
// =============================================================================================
FObjectIterator::FObjectIterator(UClass* InClass, bool bOnlyGCedObjects, EObjectFlags AdditionalExclusionFlags,
	EInternalObjectFlags InInternalExclusionFlags)
	: FObjectIterator(InClass, AdditionalExclusionFlags, true, InInternalExclusionFlags)
{
	(void)bOnlyGCedObjects;
}

FObjectIterator::FObjectIterator(UClass* InClass, EObjectFlags AdditionalExclusionFlags, bool bInIncludeDerivedClasses,
	EInternalObjectFlags InInternalExclusionFlags)
	: Class(InClass)
	, ExclusionFlags(AdditionalExclusionFlags)
	, InternalExclusionFlags(InInternalExclusionFlags)
	, bIncludeDerivedClasses(bInIncludeDerivedClasses)
{
	// Moves to the first match at once, so a new iterator already holds an object, or null if
	// nothing fits.
	Advance();
}

void FObjectIterator::Advance()
{
	FObjectRegistry& Registry = FObjectRegistry::Get();
	// Cleared before the search, so running out of slots leaves null as the end mark.
	Object = nullptr;
	// Steps before it tests, so each call resumes just after the slot of the previous match.
	while (++Index < Registry.Num())
	{
		UObjectBase* Base = Registry.GetObject(Index);
		if (!Base)
		{
			continue;
		}
		UObject* Candidate = AsObject(Base);
		const bool bClassMatches = !Class || (bIncludeDerivedClasses ? Candidate->IsA(Class) : Candidate->GetClass() == Class);
		if (bClassMatches && !IsExcluded(Candidate, ExclusionFlags, InternalExclusionFlags))
		{
			Object = Candidate;
			return;
		}
	}
}
