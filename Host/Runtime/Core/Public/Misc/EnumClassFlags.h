// ENUM_CLASS_FLAGS(EMyFlags): the bitwise operators for an enum class used as a set of flags,
// plus EnumHasAllFlags / EnumHasAnyFlags / EnumAddFlags / EnumRemoveFlags.
#pragma once

#include "CoreTypes.h"

#include <type_traits>

// Lets a scoped enum work as a bit set by casting to its underlying integer, combining the bits
// and casting back. The macro generates free operators for one enum, so it belongs at namespace
// scope beside that enum, while the friend macro declares the same operators inside a class. The
// function templates below do their own casts and therefore work on enums without the macro.
#define ENUM_CLASS_FLAGS(Enum)                                                                                        \
	[[maybe_unused]] inline Enum& operator|=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline Enum& operator&=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline Enum& operator^=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum operator|(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum operator&(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr Enum operator^(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs); } \
	[[maybe_unused]] inline constexpr bool operator!(Enum E) { return !(std::underlying_type_t<Enum>)E; }                                \
	[[maybe_unused]] inline constexpr Enum operator~(Enum E) { return (Enum) ~(std::underlying_type_t<Enum>)E; }

// For flag enums declared inside a class: the class befriends the operators.
#define FRIEND_ENUM_CLASS_FLAGS(Enum)                 \
	friend Enum& operator|=(Enum& Lhs, Enum Rhs);     \
	friend Enum& operator&=(Enum& Lhs, Enum Rhs);     \
	friend Enum& operator^=(Enum& Lhs, Enum Rhs);     \
	friend constexpr Enum operator|(Enum Lhs, Enum Rhs); \
	friend constexpr Enum operator&(Enum Lhs, Enum Rhs); \
	friend constexpr Enum operator^(Enum Lhs, Enum Rhs); \
	friend constexpr bool operator!(Enum E);          \
	friend constexpr Enum operator~(Enum E);

// Compares the masked bits with the whole of Contains: Flags 6 and Contains 3 leave 2, so the
// result is false. A Contains of zero gives true for any Flags.
template <typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	return ((FUnderlying)Flags & (FUnderlying)Contains) == (FUnderlying)Contains;
}

// One shared bit is enough: 6 and 3 share 2, so the result is true. A Contains of zero gives
// false, the opposite of EnumHasAllFlags.
template <typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	return ((FUnderlying)Flags & (FUnderlying)Contains) != 0;
}

template <typename Enum>
void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	Flags = (Enum)((FUnderlying)Flags | (FUnderlying)FlagsToAdd);
}

// Clears bits through the inverted mask: 7 without 2 is 5. Removing a flag that is not set changes
// nothing, whereas ^= would set it.
template <typename Enum>
void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
	using FUnderlying = std::underlying_type_t<Enum>;
	Flags = (Enum)((FUnderlying)Flags & ~(FUnderlying)FlagsToRemove);
}
