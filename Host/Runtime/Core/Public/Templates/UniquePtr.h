// TUniquePtr: sole ownership of a heap object (or array), deleted with the pointer.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

// Stateless deleter that TUniquePtr uses unless given another. The array specialisation below
// exists because memory from new[] must go back through delete[].
template <typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;
	// Lets a TUniquePtr<Derived> become a TUniquePtr<Base>: the deleter converts whenever U*
	// converts to T*. The object is then deleted through a T*, so T needs a virtual destructor if
	// U is a derived class.
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TDefaultDelete(const TDefaultDelete<U>&)
	{
	}
	void operator()(T* Ptr) const
	{
		// Deleting an incomplete type would compile without running its destructor, so sizeof
		// forces the full definition to be visible where the deleter is instantiated.
		static_assert(sizeof(T) > 0, "cannot delete an incomplete type");
		delete Ptr;
	}
};

template <typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Ptr) const
	{
		static_assert(sizeof(T) > 0, "cannot delete an incomplete type");
		delete[] Ptr;
	}
};

// The deleter is a private base rather than a member, so an empty one such as TDefaultDelete
// normally adds nothing to the size of the pointer. Copying is deleted; ownership moves by taking
// Ptr and nulling the source, which leaves one owner at a time.
template <typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr : private Deleter
{
	// The converting move constructor reads and clears Ptr of a different instantiation, which is
	// private to it.
	template <typename OtherT, typename OtherDeleter>
	friend class TUniquePtr;

public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(decltype(nullptr)) {}
	explicit TUniquePtr(T* InPtr)
		: Ptr(InPtr)
	{
	}
	TUniquePtr(TUniquePtr&& Other)
		: Deleter(MoveTempIfPossible(Other.GetDeleter()))
		, Ptr(Other.Ptr)
	{
		Other.Ptr = nullptr;
	}
	template <typename OtherT, typename OtherDeleter, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TUniquePtr(TUniquePtr<OtherT, OtherDeleter>&& Other)
		: Deleter(MoveTempIfPossible(Other.GetDeleter()))
		, Ptr(Other.Ptr)
	{
		Other.Ptr = nullptr;
	}
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;
	TUniquePtr& operator=(TUniquePtr&& Other)
	{
		// Self-assignment is skipped so that the deleter is not moved onto itself.
		if (this != &Other)
		{
			// The old object has to be destroyed before the next line replaces the deleter, since
			// it must go through the deleter it was held with.
			Reset(Other.Release());
			GetDeleter() = MoveTempIfPossible(Other.GetDeleter());
		}
		return *this;
	}
	template <typename OtherT, typename OtherDeleter, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TUniquePtr& operator=(TUniquePtr<OtherT, OtherDeleter>&& Other)
	{
		Reset(Other.Release());
		GetDeleter() = MoveTempIfPossible(Other.GetDeleter());
		return *this;
	}
	TUniquePtr& operator=(decltype(nullptr))
	{
		Reset();
		return *this;
	}
	~TUniquePtr() { Reset(); }

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return Ptr != nullptr; }
	bool operator!() const { return Ptr == nullptr; }
	T* operator->() const
	{
		check(Ptr != nullptr);
		return Ptr;
	}
	T& operator*() const
	{
		check(Ptr != nullptr);
		return *Ptr;
	}
	T* Get() const { return Ptr; }
	// Gives up ownership without deleting; the caller must now free the result.
	T* Release()
	{
		T* Result = Ptr;
		Ptr = nullptr;
		return Result;
	}
	void Reset(T* InPtr = nullptr)
	{
		// Resetting to the pointer already held does nothing; otherwise the object would be
		// deleted while still being stored.
		if (Ptr != InPtr)
		{
			T* Old = Ptr;
			// Ptr changes before the old object is deleted, so a destructor that reaches back to
			// this pointer sees the new value and not the dying object.
			Ptr = InPtr;
			if (Old)
			{
				GetDeleter()(Old);
			}
		}
	}
	Deleter& GetDeleter() { return static_cast<Deleter&>(*this); }
	const Deleter& GetDeleter() const { return static_cast<const Deleter&>(*this); }

	friend bool operator==(const TUniquePtr& A, const TUniquePtr& B) { return A.Ptr == B.Ptr; }
	friend bool operator!=(const TUniquePtr& A, const TUniquePtr& B) { return A.Ptr != B.Ptr; }
	friend bool operator==(const TUniquePtr& A, decltype(nullptr)) { return A.Ptr == nullptr; }
	friend bool operator!=(const TUniquePtr& A, decltype(nullptr)) { return A.Ptr != nullptr; }
	// Hashes the pointer and not the object, in line with operator==, which compares addresses.
	friend uint32 GetTypeHash(const TUniquePtr& A) { return GetTypeHash(A.Ptr); }

private:
	T* Ptr = nullptr;
};

template <typename T, typename Deleter>
class TUniquePtr<T[], Deleter> : private Deleter
{
public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(decltype(nullptr)) {}
	explicit TUniquePtr(T* InPtr)
		: Ptr(InPtr)
	{
	}
	TUniquePtr(TUniquePtr&& Other)
		: Ptr(Other.Ptr)
	{
		Other.Ptr = nullptr;
	}
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;
	TUniquePtr& operator=(TUniquePtr&& Other)
	{
		if (this != &Other)
		{
			Reset(Other.Release());
		}
		return *this;
	}
	~TUniquePtr() { Reset(); }

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return Ptr != nullptr; }
	// The element count is not stored, so the caller must keep Index within the allocation.
	T& operator[](SIZE_T Index) const { return Ptr[Index]; }
	T* Get() const { return Ptr; }
	T* Release()
	{
		T* Result = Ptr;
		Ptr = nullptr;
		return Result;
	}
	void Reset(T* InPtr = nullptr)
	{
		if (Ptr != InPtr)
		{
			T* Old = Ptr;
			Ptr = InPtr;
			if (Old)
			{
				static_cast<Deleter&>(*this)(Old);
			}
		}
	}

private:
	T* Ptr = nullptr;
};

template <typename T, typename... ArgTypes>
FORCEINLINE std::enable_if_t<!std::is_array_v<T>, TUniquePtr<T>> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(Forward<ArgTypes>(Args)...));
}

template <typename T>
FORCEINLINE std::enable_if_t<std::is_array_v<T>, TUniquePtr<T>> MakeUnique(SIZE_T Size)
{
	using FElement = std::remove_extent_t<T>;
	// The trailing parentheses value-initialise the elements: MakeUnique<int32[]>(4) yields four
	// zeros.
	return TUniquePtr<T>(new FElement[Size]());
}
