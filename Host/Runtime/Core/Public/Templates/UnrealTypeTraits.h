// Type traits under the engine's names (thin wrappers over <type_traits>).
#pragma once

#include "CoreTypes.h"

#include <type_traits>

// The false case has no Type member, so naming Type in a template signature removes that overload
// instead of causing an error.
template <bool Predicate, typename Result = void>
struct TEnableIf
{
};
template <typename Result>
struct TEnableIf<true, Result>
{
	using Type = Result;
};

// Evaluated left to right and stops at the first false trait, so later ones are not instantiated.
// An empty list is true; for TOr it is false.
template <typename... Types>
struct TAnd : std::conjunction<Types...>
{
};
template <typename... Types>
struct TOr : std::disjunction<Types...>
{
};
template <typename Type>
struct TNot : std::negation<Type>
{
};

template <typename A, typename B>
struct TIsSame
{
	enum { Value = std::is_same_v<A, B> };
};
template <typename T>
struct TIsEnum
{
	enum { Value = std::is_enum_v<T> };
};
template <typename T>
struct TIsArithmetic
{
	enum { Value = std::is_arithmetic_v<T> };
};
template <typename T>
struct TIsIntegral
{
	enum { Value = std::is_integral_v<T> };
};
template <typename T>
struct TIsFloatingPoint
{
	enum { Value = std::is_floating_point_v<T> };
};
template <typename T>
struct TIsPointer
{
	enum { Value = std::is_pointer_v<T> };
};
template <typename T>
struct TIsPODType
{
	// Both halves are needed: trivial permits copying by bytes, and standard layout gives a
	// C-compatible member layout.
	enum { Value = std::is_trivial_v<T> && std::is_standard_layout_v<T> };
};
template <typename T>
struct TIsTriviallyDestructible
{
	enum { Value = std::is_trivially_destructible_v<T> };
};
template <typename T>
struct TIsTriviallyCopyConstructible
{
	enum { Value = std::is_trivially_copy_constructible_v<T> };
};
template <typename Derived, typename Base>
struct TIsDerivedFrom
{
	// Also true when both are the same class, and for private or ambiguous bases;
	// TPointerIsConvertibleFromTo is false for those last two.
	enum { IsDerived = std::is_base_of_v<Base, Derived>, Value = IsDerived };
};
template <typename T>
struct TIsConst
{
	// Looks at top-level const alone: true for int* const, false for const int* and const int&.
	enum { Value = std::is_const_v<T> };
};
template <typename T>
struct TIsLValueReferenceType
{
	enum { Value = std::is_lvalue_reference_v<T> };
};
template <typename T>
struct TIsRValueReferenceType
{
	enum { Value = std::is_rvalue_reference_v<T> };
};
template <typename From, typename To>
struct TPointerIsConvertibleFromTo
{
	enum { Value = std::is_convertible_v<From*, To*> };
};
// Types whose all-zero bit pattern is a valid default value.
template <typename T>
struct TIsZeroConstructType
{
	// Class types give false unless they specialise this trait. Member pointers are left out too,
	// as is_pointer does not cover them.
	enum { Value = std::is_enum_v<T> || std::is_arithmetic_v<T> || std::is_pointer_v<T> };
};

template <typename T>
struct TRemoveReference
{
	using Type = std::remove_reference_t<T>;
};
template <typename T>
struct TRemoveCV
{
	using Type = std::remove_cv_t<T>;
};
template <typename T>
struct TRemovePointer
{
	using Type = std::remove_pointer_t<T>;
};
template <typename T>
struct TDecay
{
	using Type = std::decay_t<T>;
};
// Wrapping a parameter type in this stops template argument deduction from it, so the caller or
// another parameter must fix T.
template <typename T>
struct TIdentity
{
	using Type = T;
};
// The chosen type is called Result here, not Type as in the neighbouring traits.
template <bool Predicate, typename TrueClass, typename FalseClass>
struct TChooseClass
{
	using Result = std::conditional_t<Predicate, TrueClass, FalseClass>;
};

// How a value is best passed as a parameter.
template <typename T>
struct TCallTraits
{
	using ValueType = T;
	using ParamType = std::conditional_t<(std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>), const T, const T&>;
	using ConstPointerType = ParamType;
};

// True for a C array (or a reference to one) of CharType: how UE_LOG checks that its format is a
// literal.
template <typename T, typename CharType>
struct TIsArrayOrRefOfType
{
	using FArrayType = std::remove_reference_t<T>;
	enum
	{
		// For "abc", the type const char(&)[4] loses its reference, then its extent, then const,
		// leaving char. A const char* is no array and gives false.
		Value = std::is_array_v<FArrayType> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<FArrayType>>, CharType>
	};
};

// Containers laid out as a contiguous run of elements.
template <typename T>
struct TIsContiguousContainer
{
	// False by default; a container opts in by specialising this trait.
	enum { Value = false };
};
