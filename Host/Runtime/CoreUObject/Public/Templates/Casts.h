// Cast<T> between object classes: checked against the reflected class hierarchy.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

#include <type_traits>

namespace ECastCheckedType
{
	enum Type
	{
		NullAllowed,
		NullChecked
	};
}

COREUOBJECT_API void HostCastCheckedFailed(const UObject* Src, const UClass* Target, bool bWasNull);

template <typename T, typename = void>
struct THostIsInterfaceClass : std::false_type
{
};
// A native interface class (IName) has the typedef UClassType that its generated body declares.
template <typename T>
struct THostIsInterfaceClass<T, decltype((void)sizeof(typename T::UClassType*))> : std::bool_constant<!std::is_base_of<UObject, T>::value>
{
};

// Src as a To when its class derives from To::StaticClass(), else null. To may be an interface
// class (IName): then the object's class must implement it.
template <class To, class From>
To* Cast(From* Src)
{
	if constexpr (THostIsInterfaceClass<To>::value)
	{
		return Src ? dynamic_cast<To*>(Src) : nullptr;
	}
	else
	{
		return Src && static_cast<const UObject*>(Src)->IsA(To::StaticClass()) ? (To*)Src : nullptr;
	}
}
template <class To, class From>
const To* Cast(const From* Src)
{
	if constexpr (THostIsInterfaceClass<To>::value)
	{
		return Src ? dynamic_cast<const To*>(Src) : nullptr;
	}
	else
	{
		return Src && static_cast<const UObject*>(Src)->IsA(To::StaticClass()) ? (const To*)Src : nullptr;
	}
}

// Src as a To only when its class is exactly To::StaticClass().
template <class To, class From>
To* ExactCast(From* Src)
{
	return Src && static_cast<const UObject*>(Src)->GetClass() == To::StaticClass() ? (To*)Src : nullptr;
}
template <class To, class From>
const To* ExactCast(const From* Src)
{
	return Src && static_cast<const UObject*>(Src)->GetClass() == To::StaticClass() ? (const To*)Src : nullptr;
}

// As Cast, but a failed cast (or a null Src with NullChecked) is a fatal error.
template <class To, class From>
To* CastChecked(From* Src, ECastCheckedType::Type CheckType = ECastCheckedType::NullChecked)
{
	if (!Src)
	{
		if (CheckType == ECastCheckedType::NullChecked)
		{
			HostCastCheckedFailed(nullptr, To::StaticClass(), true);
		}
		return nullptr;
	}
	To* Result = Cast<To>(Src);
	if (!Result)
	{
		HostCastCheckedFailed(Src, To::StaticClass(), false);
	}
	return Result;
}
template <class To, class From>
const To* CastChecked(const From* Src, ECastCheckedType::Type CheckType = ECastCheckedType::NullChecked)
{
	if (!Src)
	{
		if (CheckType == ECastCheckedType::NullChecked)
		{
			HostCastCheckedFailed(nullptr, To::StaticClass(), true);
		}
		return nullptr;
	}
	const To* Result = Cast<To>(Src);
	if (!Result)
	{
		HostCastCheckedFailed(Src, To::StaticClass(), false);
	}
	return Result;
}

// Class casts: TSubclassOf / UClass* to TSubclassOf.
template <class To, class From>
TSubclassOf<To> Cast(const TSubclassOf<From>& Src)
{
	UClass* Class = *Src;
	return Class && Class->IsChildOf(To::StaticClass()) ? TSubclassOf<To>(Class) : TSubclassOf<To>();
}
