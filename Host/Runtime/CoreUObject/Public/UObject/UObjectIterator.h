// TObjectIterator<T>: every live object of class T (and derived classes) in the object list.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

// Steps through the global object list and stops at objects that pass a class filter and two sets
// of exclusion flags. The cursor is the pair Index and Object: Index starts at -1, before the
// first slot, and a null Object means the end, which the bool tests read. TObjectIterator fixes
// the class to T::StaticClass() and casts the current object to T. TObjectRange wraps one such
// iterator so that a range-based for loop can drive it.
class COREUOBJECT_API FObjectIterator
{
public:
	// Objects with any of AdditionalExclusionFlags (class default objects by default) are skipped.
	explicit FObjectIterator(UClass* InClass = UObject::StaticClass(), bool bOnlyGCedObjects = false,
		EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject,
		EInternalObjectFlags InInternalExclusionFlags = EInternalObjectFlags::None);

	explicit operator bool() const { return Object != nullptr; }
	bool operator!() const { return Object == nullptr; }
	FObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	UObject* operator*() const { return Object; }
	UObject* operator->() const { return Object; }

protected:
	void Advance();

	UClass* Class;
	EObjectFlags ExclusionFlags;
	EInternalObjectFlags InternalExclusionFlags;
	bool bIncludeDerivedClasses = true;
	int32 Index = -1;
	UObject* Object = nullptr;

	template <class T>
	friend class TObjectIterator;
	FObjectIterator(UClass* InClass, EObjectFlags AdditionalExclusionFlags, bool bInIncludeDerivedClasses,
		EInternalObjectFlags InInternalExclusionFlags);
};

template <class T>
class TObjectIterator : public FObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject,
		bool bIncludeDerivedClasses = true, EInternalObjectFlags InInternalExclusionFlags = EInternalObjectFlags::None)
		: FObjectIterator(T::StaticClass(), AdditionalExclusionFlags, bIncludeDerivedClasses, InInternalExclusionFlags)
	{
	}
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	// The cast is unchecked and relies on the class filter set to T::StaticClass() by the
	// constructor. At the end it gives null.
	T* operator*() const { return static_cast<T*>(Object); }
	T* operator->() const { return static_cast<T*>(Object); }
};

template <class T>
struct TObjectRange
{
	explicit TObjectRange(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject,
		bool bIncludeDerivedClasses = true, EInternalObjectFlags InInternalExclusionFlags = EInternalObjectFlags::None)
		: It(AdditionalExclusionFlags, bIncludeDerivedClasses, InInternalExclusionFlags)
	{
	}

	struct FSentinel
	{
	};
	struct FIterator
	{
		// Points at the iterator inside the range, so copies of FIterator share one position. The
		// range must outlive the loop, and a second loop over it would start at the end.
		TObjectIterator<T>* It;
		T* operator*() const { return **It; }
		FIterator& operator++()
		{
			++*It;
			return *this;
		}
		bool operator!=(FSentinel) const { return (bool)*It; }
	};
	friend FIterator begin(TObjectRange& Range) { return FIterator{&Range.It}; }
	friend FSentinel end(TObjectRange& Range)
	{
		(void)Range;
		return FSentinel{};
	}

	TObjectIterator<T> It;
};
