// Queries over the global object list: objects inside an outer, objects of a class.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UObjectBase;
class UClass;

// The objects whose outer is Outer (with bIncludeNestedObjects also theirs, depth first), in the
// order they were made.
COREUOBJECT_API void GetObjectsWithOuter(const UObjectBase* Outer, TArray<UObject*>& Results,
	bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags,
	EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
COREUOBJECT_API void ForEachObjectWithOuter(const UObjectBase* Outer, TFunctionRef<void(UObject*)> Operation,
	bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags,
	EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
// The object of class ClassToLookFor (or any class) named NameToLookFor (or any name) inside Outer.
COREUOBJECT_API UObject* FindObjectWithOuter(const UObjectBase* Outer, const UClass* ClassToLookFor = nullptr,
	FName NameToLookFor = NAME_None);

COREUOBJECT_API void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results,
	bool bIncludeDerivedClasses = true, EObjectFlags ExcludeFlags = RF_ClassDefaultObject,
	EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
COREUOBJECT_API void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation,
	bool bIncludeDerivedClasses = true, EObjectFlags ExcludeFlags = RF_ClassDefaultObject,
	EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
// Every class derived from ClassToLookFor (direct children only unless bRecursive).
COREUOBJECT_API void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive = true);
