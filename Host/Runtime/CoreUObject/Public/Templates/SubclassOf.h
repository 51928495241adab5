// TSubclassOf<T>: a UClass* that only yields classes derived from T.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

#include <type_traits>

template <class TClass>
class TSubclassOf
{
	template <class TClassA>
	friend class TSubclassOf;

public:
	TSubclassOf() = default;
	TSubclassOf(UClass* From)
		: Class(From)
	{
	}
	template <class TClassA, typename = typename std::enable_if<std::is_convertible<TClassA*, TClass*>::value>::type>
	TSubclassOf(const TSubclassOf<TClassA>& From)
		: Class(*From)
	{
	}

	template <class TClassA, typename = typename std::enable_if<std::is_convertible<TClassA*, TClass*>::value>::type>
	TSubclassOf& operator=(const TSubclassOf<TClassA>& From)
	{
		Class = *From;
		return *this;
	}
	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	// The stored class, or null when it is not a child of TClass.
	UClass* operator*() const
	{
		if (!Class || !Class->IsChildOf(TClass::StaticClass()))
		{
			return nullptr;
		}
		return Class;
	}
	UClass* Get() const { return **this; }
	UClass* operator->() const { return **this; }
	operator UClass*() const { return **this; }

	// The default object of the stored class, or null.
	TClass* GetDefaultObject() const
	{
		UClass* Stored = **this;
		return Stored ? static_cast<TClass*>(Stored->GetDefaultObject()) : nullptr;
	}

	friend uint32 GetTypeHash(const TSubclassOf& Value) { return ::GetTypeHash(Value.Class); }

private:
	// The object system reads and writes this pointer directly (FClassProperty).
	UClass* Class = nullptr;
};
