// TOptional: a value that may be absent.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <new>

// Holds a value inside the object itself, in raw aligned bytes, next to a flag that tells whether
// a value lives there. Emplace and Reset are the only places that construct or destroy it, and the
// constructors, assignments and destructor go through them to keep flag and storage in step.
// FNullOpt is the tag type for the empty state.
struct FNullOpt
{
	// Taking an int leaves the tag without a default constructor, and explicit stops a bare 0 or
	// {} from turning into it.
	explicit constexpr FNullOpt(int) {}
};
constexpr FNullOpt NullOpt{0};

template <typename OptionalType>
class TOptional
{
public:
	using ElementType = OptionalType;

	TOptional() = default;
	TOptional(FNullOpt) {}
	TOptional(const OptionalType& InValue) { Emplace(InValue); }
	TOptional(OptionalType&& InValue) { Emplace(MoveTempIfPossible(InValue)); }
	template <typename... ArgTypes>
	explicit TOptional(EInPlace, ArgTypes&&... Args)
	{
		Emplace(Forward<ArgTypes>(Args)...);
	}
	TOptional(const TOptional& Other)
	{
		if (Other.bIsSet)
		{
			Emplace(Other.GetValue());
		}
	}
	// Other stays set afterwards and holds the moved-from value; only its own Reset or destructor
	// ends that value.
	TOptional(TOptional&& Other)
	{
		if (Other.bIsSet)
		{
			Emplace(MoveTempIfPossible(Other.GetValue()));
		}
	}
	~TOptional() { Reset(); }

	TOptional& operator=(const TOptional& Other)
	{
		if (this != &Other)
		{
			Reset();
			if (Other.bIsSet)
			{
				Emplace(Other.GetValue());
			}
		}
		return *this;
	}
	TOptional& operator=(TOptional&& Other)
	{
		if (this != &Other)
		{
			Reset();
			if (Other.bIsSet)
			{
				Emplace(MoveTempIfPossible(Other.GetValue()));
			}
		}
		return *this;
	}
	TOptional& operator=(const OptionalType& InValue)
	{
		// In Opt = *Opt the argument is the stored value, which Reset would destroy before it
		// could be copied.
		if (&InValue != GetPtr())
		{
			Reset();
			Emplace(InValue);
		}
		return *this;
	}
	TOptional& operator=(OptionalType&& InValue)
	{
		if (&InValue != GetPtr())
		{
			Reset();
			Emplace(MoveTempIfPossible(InValue));
		}
		return *this;
	}

	template <typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		// The old value dies before the new one is built, so Args must not refer to it.
		Reset();
		OptionalType* Result = ::new ((void*)Storage) OptionalType(Forward<ArgTypes>(Args)...);
		// Set only after the constructor has returned; if it throws, the optional stays empty and
		// no destructor runs on unbuilt storage.
		bIsSet = true;
		return *Result;
	}

	void Reset()
	{
		if (bIsSet)
		{
			// Cleared first, so a Reset reached from within the value's destructor does not
			// destroy it again.
			bIsSet = false;
			GetPtr()->~OptionalType();
		}
	}

	bool IsSet() const { return bIsSet; }
	explicit operator bool() const { return bIsSet; }

	OptionalType& GetValue()
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead."));
		return *GetPtr();
	}
	const OptionalType& GetValue() const
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead."));
		return *GetPtr();
	}
	OptionalType* operator->() { return &GetValue(); }
	const OptionalType* operator->() const { return &GetValue(); }
	OptionalType& operator*() { return GetValue(); }
	const OptionalType& operator*() const { return GetValue(); }

	// Returns a reference, so a temporary passed as DefaultValue must not be used beyond the full
	// expression.
	const OptionalType& Get(const OptionalType& DefaultValue) const { return bIsSet ? *GetPtr() : DefaultValue; }
	OptionalType* GetPtrOrNull() { return bIsSet ? GetPtr() : nullptr; }
	const OptionalType* GetPtrOrNull() const { return bIsSet ? GetPtr() : nullptr; }

	friend bool operator==(const TOptional& Lhs, const TOptional& Rhs)
	{
		if (Lhs.bIsSet != Rhs.bIsSet)
		{
			return false;
		}
		// The flags match here: two empty optionals are equal, and values are compared only when
		// both exist.
		return !Lhs.bIsSet || *Lhs.GetPtr() == *Rhs.GetPtr();
	}
	friend bool operator!=(const TOptional& Lhs, const TOptional& Rhs) { return !(Lhs == Rhs); }

private:
	// Does not check the flag; callers do so before reading, while the value assignments use only
	// the address.
	OptionalType* GetPtr() { return std::launder(reinterpret_cast<OptionalType*>(Storage)); }
	const OptionalType* GetPtr() const { return std::launder(reinterpret_cast<const OptionalType*>(Storage)); }

	alignas(OptionalType) unsigned char Storage[sizeof(OptionalType)];
	bool bIsSet = false;
};
