// TWeakObjectPtr<T>: the typed weak object pointer; also what delegates bound to an object
// (CreateUObject, AddUObject, CreateWeakLambda) hold.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateWeakObject.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

// Private inheritance hides the untyped base, so each access goes through members that cast to or
// from T. The type is checked only at compile time, when a pointer is stored.
template <class T, class TWeakObjectPtrBase = FWeakObjectPtr>
struct TWeakObjectPtr : private TWeakObjectPtrBase
{
	// Lets a pointer to another T reach this one's private base, which the converting copies and
	// the comparisons cast to.
	template <class, class>
	friend struct TWeakObjectPtr;

public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(TYPE_OF_NULLPTR) {}
	// Accepts U* only where it converts implicitly to T*: a derived class compiles, a base class
	// does not.
	template <class U, typename = typename std::enable_if<std::is_convertible<U*, T*>::value>::type>
	TWeakObjectPtr(U* Object)
		: TWeakObjectPtrBase((const UObject*)static_cast<T*>(Object))
	{
	}
	template <class U, typename = typename std::enable_if<std::is_convertible<U*, T*>::value>::type>
	TWeakObjectPtr(const TWeakObjectPtr<U, TWeakObjectPtrBase>& Other)
		: TWeakObjectPtrBase(static_cast<const TWeakObjectPtrBase&>(Other))
	{
	}

	template <class U, typename = typename std::enable_if<std::is_convertible<U*, T*>::value>::type>
	TWeakObjectPtr& operator=(U* Object)
	{
		TWeakObjectPtrBase::operator=((const UObject*)static_cast<T*>(Object));
		return *this;
	}
	template <class U, typename = typename std::enable_if<std::is_convertible<U*, T*>::value>::type>
	TWeakObjectPtr& operator=(const TWeakObjectPtr<U, TWeakObjectPtrBase>& Other)
	{
		TWeakObjectPtrBase::operator=(static_cast<const TWeakObjectPtrBase&>(Other));
		return *this;
	}

	void Reset() { TWeakObjectPtrBase::Reset(); }
	// The C-style cast also compiles where T is only forward declared.
	T* Get(bool bEvenIfPendingKill = false) const { return (T*)TWeakObjectPtrBase::Get(bEvenIfPendingKill); }
	T* GetEvenIfUnreachable() const { return (T*)TWeakObjectPtrBase::GetEvenIfUnreachable(); }
	// The result of Get is not checked here, so the object must be known to be alive.
	T& operator*() const { return *Get(); }
	T* operator->() const { return Get(); }
	bool IsValid(bool bEvenIfPendingKill = false, bool bThreadsafeTest = false) const
	{
		return TWeakObjectPtrBase::IsValid(bEvenIfPendingKill, bThreadsafeTest);
	}
	bool IsStale(bool bIncludingIfPendingKill = true, bool bThreadsafeTest = false) const
	{
		return TWeakObjectPtrBase::IsStale(bIncludingIfPendingKill, bThreadsafeTest);
	}
	bool IsExplicitlyNull() const { return TWeakObjectPtrBase::IsExplicitlyNull(); }
	explicit operator bool() const { return IsValid(); }

	template <class U>
	bool operator==(const TWeakObjectPtr<U, TWeakObjectPtrBase>& Other) const
	{
		// Two pointers that are both invalid compare equal even if they once referred to different
		// objects: index 5, serial 7 equals index 9, serial 3 once both objects are gone.
		return static_cast<const TWeakObjectPtrBase&>(*this) == static_cast<const TWeakObjectPtrBase&>(Other);
	}
	template <class U>
	bool operator!=(const TWeakObjectPtr<U, TWeakObjectPtrBase>& Other) const
	{
		return !(*this == Other);
	}
	template <class U>
	bool operator==(const U* Other) const
	{
		// Resolves first, so an object pending kill no longer equals its own address.
		return Get() == Other;
	}
	template <class U>
	bool operator!=(const U* Other) const
	{
		return Get() != Other;
	}
	// True for a stale pointer as well as for one never set; IsExplicitlyNull tells them apart.
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }
	bool operator!=(TYPE_OF_NULLPTR) const { return IsValid(); }

	friend uint32 GetTypeHash(const TWeakObjectPtr& WeakObjectPtr)
	{
		return GetTypeHash(static_cast<const TWeakObjectPtrBase&>(WeakObjectPtr));
	}
};

template <class T>
TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}

// Delegates bound to an object hold it weakly: a freed (or pending-kill) object unbinds them.
class UObject;
// Chosen when UserClass derives from UObject, so UserClass must be a complete type here.
template <typename UserClass>
struct TDelegateWeakObject<UserClass, std::enable_if_t<std::is_base_of_v<UObject, UserClass>>>
{
	explicit TDelegateWeakObject(UserClass* InObject)
		: Object(InObject)
	{
	}
	// Null once the object is gone, so test the result before each call through it.
	UserClass* Get() const { return static_cast<UserClass*>((UObject*)Object.Get()); }

private:
	FWeakObjectPtr Object;
};
