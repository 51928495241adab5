// Soft references: a path to an object plus a weak pointer to it once it has been found.
// TSoftObjectPtr<T> refers to an object, TSoftClassPtr<T> to a class deriving from T.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	FSoftObjectPtr(const FSoftObjectPath& InObjectID)
		: ObjectID(InObjectID)
	{
	}
	FSoftObjectPtr(const UObject* Object) { operator=(Object); }

	void operator=(const UObject* Object);
	void operator=(const FSoftObjectPath& InObjectID)
	{
		WeakPtr.Reset();
		ObjectID = InObjectID;
	}
	void Reset()
	{
		WeakPtr.Reset();
		ObjectID.Reset();
	}

	// The object, found by its path when it was not seen yet (or was freed and made again).
	UObject* Get() const;
	UObject* LoadSynchronous() const { return Get(); }
	const FSoftObjectPath& GetUniqueID() const { return ObjectID; }
	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectID; }
	// Refers to nothing at all.
	bool IsNull() const { return ObjectID.IsNull(); }
	// Refers to an object that exists now.
	bool IsValid() const { return Get() != nullptr; }
	// Refers to a path whose object does not exist (yet).
	bool IsPending() const { return !IsNull() && Get() == nullptr; }
	// The weak part only (what a collection resets).
	void ResetWeakPtr() const { WeakPtr.Reset(); }
	UObject* GetCachedObjectEvenIfGone() const { return WeakPtr.Get(true); }

	bool operator==(const FSoftObjectPtr& Other) const { return ObjectID == Other.ObjectID; }
	bool operator!=(const FSoftObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectID); }

private:
	mutable FWeakObjectPtr WeakPtr;
	FSoftObjectPath ObjectID;
};

template <class T = UObject>
struct TSoftObjectPtr
{
	TSoftObjectPtr() = default;
	TSoftObjectPtr(TYPE_OF_NULLPTR) {}
	TSoftObjectPtr(const T* Object)
		: SoftObjectPtr(Object)
	{
	}
	explicit TSoftObjectPtr(const FSoftObjectPath& Path)
		: SoftObjectPtr(Path)
	{
	}
	TSoftObjectPtr& operator=(const T* Object)
	{
		SoftObjectPtr = Object;
		return *this;
	}
	TSoftObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		SoftObjectPtr.Reset();
		return *this;
	}

	T* Get() const { return Cast<T>(SoftObjectPtr.Get()); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }
	T* LoadSynchronous() const { return Get(); }
	bool IsNull() const { return SoftObjectPtr.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset() { SoftObjectPtr.Reset(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftObjectPtr.ToSoftObjectPath(); }
	FString ToString() const { return ToSoftObjectPath().ToString(); }
	FString GetLongPackageName() const { return ToSoftObjectPath().GetLongPackageName(); }
	FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }

	bool operator==(const TSoftObjectPtr& Other) const { return SoftObjectPtr == Other.SoftObjectPtr; }
	bool operator!=(const TSoftObjectPtr& Other) const { return SoftObjectPtr != Other.SoftObjectPtr; }
	friend uint32 GetTypeHash(const TSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.SoftObjectPtr); }

private:
	FSoftObjectPtr SoftObjectPtr;
};

template <class TClass = UObject>
struct TSoftClassPtr
{
	TSoftClassPtr() = default;
	TSoftClassPtr(TYPE_OF_NULLPTR) {}
	TSoftClassPtr(const UClass* Class)
		: SoftObjectPtr(reinterpret_cast<const UObject*>(Class))
	{
	}
	explicit TSoftClassPtr(const FSoftObjectPath& Path)
		: SoftObjectPtr(Path)
	{
	}
	TSoftClassPtr& operator=(const UClass* Class)
	{
		SoftObjectPtr = reinterpret_cast<const UObject*>(Class);
		return *this;
	}

	// The class when it exists and derives from TClass.
	UClass* Get() const;
	UClass* LoadSynchronous() const { return Get(); }
	bool IsNull() const { return SoftObjectPtr.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset() { SoftObjectPtr.Reset(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftObjectPtr.ToSoftObjectPath(); }
	FString ToString() const { return ToSoftObjectPath().ToString(); }
	FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }

	bool operator==(const TSoftClassPtr& Other) const { return SoftObjectPtr == Other.SoftObjectPtr; }
	bool operator!=(const TSoftClassPtr& Other) const { return SoftObjectPtr != Other.SoftObjectPtr; }

private:
	FSoftObjectPtr SoftObjectPtr;
};

namespace HostSoftObjects
{
	// The class Object is, when Object is a class deriving from Base.
	COREUOBJECT_API UClass* AsClassDerivedFrom(UObject* Object, const UClass* Base);
}

template <class TClass>
UClass* TSoftClassPtr<TClass>::Get() const
{
	return HostSoftObjects::AsClassDerivedFrom(SoftObjectPtr.Get(), TClass::StaticClass());
}
