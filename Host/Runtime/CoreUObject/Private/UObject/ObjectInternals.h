// What the object system's parts share inside the module: objects as UObject, the properties a
// script class adds, and the copy plans a collection makes stale.
#pragma once

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace ObjectInternals
{
	inline UObject* AsObject(UObjectBase* Object)
	{
		return static_cast<UObject*>(static_cast<UObjectBaseUtility*>(Object));
	}

	// Properties declared by classes that are not native (script classes): the native
	// constructor knows nothing of them.
	template <typename FVisit>
	void ForEachNonNativeProperty(const UClass* Class, FVisit&& Visit)
	{
		for (const UClass* Current = Class; Current && !Current->HasAnyClassFlags(CLASS_Native);
			 Current = Current->GetSuperClass())
		{
			for (TFieldIterator<FProperty> It(Current, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				Visit(*It);
			}
		}
	}

} // namespace ObjectInternals
