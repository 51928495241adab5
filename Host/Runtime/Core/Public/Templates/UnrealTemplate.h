// Small general-purpose templates: MoveTemp, Forward, Swap and friends.
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Templates/UnrealTypeTraits.h"

#include <utility>

// std::move that refuses to silently copy: moving a const object or an rvalue is a mistake.
template <typename T>
FORCEINLINE std::remove_reference_t<T>&& MoveTemp(T&& Obj)
{
	using FCastType = std::remove_reference_t<T>;
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<FCastType>, "MoveTemp called on a const object");
	return static_cast<FCastType&&>(Obj);
}

// std::move without the checks (for generic code).
template <typename T>
FORCEINLINE std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj)
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template <typename T>
FORCEINLINE T&& Forward(std::remove_reference_t<T>& Obj)
{
	return static_cast<T&&>(Obj);
}
template <typename T>
FORCEINLINE T&& Forward(std::remove_reference_t<T>&& Obj)
{
	return static_cast<T&&>(Obj);
}

template <typename T>
FORCEINLINE T CopyTemp(T& Val)
{
	return const_cast<const T&>(Val);
}
template <typename T>
FORCEINLINE T CopyTemp(const T& Val)
{
	return Val;
}
template <typename T>
FORCEINLINE T&& CopyTemp(T&& Val)
{
	return MoveTempIfPossible(Val);
}

template <typename T>
FORCEINLINE const T& AsConst(T& Ref)
{
	return Ref;
}

template <typename T>
inline void Swap(T& A, T& B)
{
	T Temp = MoveTempIfPossible(A);
	A = MoveTempIfPossible(B);
	B = MoveTempIfPossible(Temp);
}

template <typename T, typename U = T>
inline T Exchange(T& Value, U&& NewValue)
{
	T Old = MoveTempIfPossible(Value);
	Value = Forward<U>(NewValue);
	return Old;
}

template <typename T>
T&& DeclVal();

template <typename T>
constexpr FORCEINLINE T Align(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val + Alignment - 1) & ~(Alignment - 1));
}

template <typename T>
constexpr FORCEINLINE bool IsAligned(T Val, uint64 Alignment)
{
	return !((uint64)Val & (Alignment - 1));
}

template <typename T>
FORCEINLINE T* IfAThenAElseB(T* A, T* B)
{
	return A ? A : B;
}

// Sets a variable for the lifetime of the guard and restores the old value afterwards.
template <typename RefType, typename AssignedType = RefType>
struct TGuardValue
{
	TGuardValue(RefType& ReferenceValue, const AssignedType& NewValue)
		: RefValue(ReferenceValue)
		, OldValue(ReferenceValue)
	{
		RefValue = NewValue;
	}
	~TGuardValue() { RefValue = OldValue; }
	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

	const AssignedType& operator*() const { return OldValue; }

private:
	RefType& RefValue;
	AssignedType OldValue;
};

// Base for classes that must not be copied.
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

public:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

// Key and value as two named members (sorting helpers, pair lists).
template <typename KeyType, typename ValueType>
struct TKeyValuePair
{
	TKeyValuePair() = default;
	TKeyValuePair(const KeyType& InKey, const ValueType& InValue)
		: Key(InKey)
		, Value(InValue)
	{
	}
	TKeyValuePair(const KeyType& InKey)
		: Key(InKey)
	{
	}
	bool operator==(const TKeyValuePair& Other) const { return Key == Other.Key; }
	bool operator!=(const TKeyValuePair& Other) const { return !(Key == Other.Key); }
	bool operator<(const TKeyValuePair& Other) const { return Key < Other.Key; }

	KeyType Key;
	ValueType Value;
};

template <typename T, SIZE_T N>
constexpr SIZE_T GetNum(const T (&)[N])
{
	return N;
}
