// TTuple: a fixed list of values reached with Get<Index>(). The two-element tuple has the named
// members Key and Value (it is TPair, the element type of TMap).
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <tuple>
#include <type_traits>

// Builds a tuple by inheriting one small storage base per element, each tagged with its index, so
// an index picks out one base and its value at compile time. Index sequences drive the rest:
// comparison, hashing and the Apply calls expand over them in element order. Two elements select a
// separate specialization that holds plain members instead of storage bases, offers a similar
// interface and adds ordering. The std specializations and the free get functions at the end
// connect both forms to structured bindings.
template <typename... Types>
struct TTuple;

namespace UE::Core::Private
{
	// Index keeps the bases distinct when types repeat: in TTuple<int32, int32, int32> a class
	// could not inherit the same base three times.
	template <SIZE_T Index, typename T>
	struct TTupleElementStorage
	{
		TTupleElementStorage() = default;
		template <typename ArgType>
		explicit TTupleElementStorage(ArgType&& Arg)
			: Value(Forward<ArgType>(Arg))
		{
		}
		// The braces value-initialize the element, so a default-constructed tuple of numbers holds
		// zeros rather than indeterminate values.
		T Value{};
	};

	template <typename Indices, typename... Types>
	struct TTupleStorage;

	template <SIZE_T... Indices, typename... Types>
	struct TTupleStorage<std::index_sequence<Indices...>, Types...> : TTupleElementStorage<Indices, Types>...
	{
		TTupleStorage() = default;
		// The leading int is only a tag that keeps this greedy constructor apart from default and
		// copy construction. Indices, Types and Args expand in lockstep, so there must be exactly
		// one argument per element.
		template <typename... ArgTypes>
		explicit TTupleStorage(int, ArgTypes&&... Args)
			: TTupleElementStorage<Indices, Types>(Forward<ArgTypes>(Args))...
		{
		}
	};
} // namespace UE::Core::Private

template <typename... Types>
struct TTuple : UE::Core::Private::TTupleStorage<std::index_sequence_for<Types...>, Types...>
{
private:
	using FStorage = UE::Core::Private::TTupleStorage<std::index_sequence_for<Types...>, Types...>;

	template <SIZE_T Index>
	using TElementType = std::tuple_element_t<Index, std::tuple<Types...>>;

	template <SIZE_T Index>
	using TElementStorage = UE::Core::Private::TTupleElementStorage<Index, TElementType<Index>>;

public:
	TTuple() = default;

	// The count check enforces the one-argument-per-element rule of the storage constructor.
	// Excluding zero elements leaves TTuple<> with just its default constructor for an empty
	// argument list.
	template <typename... ArgTypes,
		typename = std::enable_if_t<sizeof...(ArgTypes) == sizeof...(Types) && (sizeof...(Types) > 0)>>
	explicit TTuple(ArgTypes&&... Args)
		: FStorage(0, Forward<ArgTypes>(Args)...)
	{
	}

	template <SIZE_T Index>
	TElementType<Index>& Get() &
	{
		return static_cast<TElementStorage<Index>&>(*this).Value;
	}
	template <SIZE_T Index>
	const TElementType<Index>& Get() const&
	{
		return static_cast<const TElementStorage<Index>&>(*this).Value;
	}
	template <SIZE_T Index>
	TElementType<Index>&& Get() &&
	{
		// Casting to the element type plus && lets a value be moved out, while an element that is
		// itself an lvalue reference collapses back to an lvalue reference and is not moved from.
		return static_cast<TElementType<Index>&&>(static_cast<TElementStorage<Index>&>(*this).Value);
	}

	// Calls Func with Args first and the elements behind them: a tuple (1, 2, 3) with the argument
	// X gives Func(X, 1, 2, 3). ApplyBefore gives Func(1, 2, 3, X). Value elements arrive as const
	// lvalues, and decltype(auto) preserves a reference returned by Func.
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return ApplyAfterImpl(std::index_sequence_for<Types...>(), Forward<FuncType>(Func), Forward<ArgTypes>(Args)...);
	}
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return ApplyBeforeImpl(std::index_sequence_for<Types...>(), Forward<FuncType>(Func), Forward<ArgTypes>(Args)...);
	}

	friend bool operator==(const TTuple& A, const TTuple& B) { return A.EqualImpl(B, std::index_sequence_for<Types...>()); }
	friend bool operator!=(const TTuple& A, const TTuple& B) { return !(A == B); }

	friend uint32 GetTypeHash(const TTuple& Tuple) { return Tuple.HashImpl(std::index_sequence_for<Types...>()); }

	static constexpr SIZE_T NumElements = sizeof...(Types);

private:
	template <SIZE_T... Indices>
	bool EqualImpl(const TTuple& Other, std::index_sequence<Indices...>) const
	{
		// The fold stops at the first unequal pair of elements; the leading true makes two empty
		// tuples equal.
		return (true && ... && (Get<Indices>() == Other.template Get<Indices>()));
	}
	template <SIZE_T... Indices>
	uint32 HashImpl(std::index_sequence<Indices...>) const
	{
		// The comma fold runs left to right, so each element's hash is combined into the result of
		// those before it. An empty tuple hashes to 0.
		uint32 Hash = 0;
		((Hash = HashCombine(Hash, GetTypeHash(Get<Indices>()))), ...);
		return Hash;
	}
	template <SIZE_T... Indices, typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfterImpl(std::index_sequence<Indices...>, FuncType&& Func, ArgTypes&&... Args) const
	{
		return Func(Forward<ArgTypes>(Args)..., Get<Indices>()...);
	}
	template <SIZE_T... Indices, typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBeforeImpl(std::index_sequence<Indices...>, FuncType&& Func, ArgTypes&&... Args) const
	{
		return Func(Get<Indices>()..., Forward<ArgTypes>(Args)...);
	}
};

// The pair form: members Key and Value, also reachable as Get<0>() and Get<1>().
template <typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	TTuple() = default;

	template <typename KeyArgType, typename ValueArgType>
	TTuple(KeyArgType&& InKey, ValueArgType&& InValue)
		: Key(Forward<KeyArgType>(InKey))
		, Value(Forward<ValueArgType>(InValue))
	{
	}

	// Converts between pairs whose members are convertible, copying both even from a temporary. A
	// template is never the copy constructor, so pairs of the same type still use the implicit
	// copy and move.
	template <typename OtherKeyType, typename OtherValueType>
	TTuple(const TTuple<OtherKeyType, OtherValueType>& Other)
		: Key(Other.Key)
		, Value(Other.Value)
	{
	}

	template <SIZE_T Index>
	decltype(auto) Get() &
	{
		static_assert(Index < 2, "Index out of range");
		// The branches may return different types; if constexpr discards the one not taken, so
		// return type deduction sees a single return.
		if constexpr (Index == 0)
		{
			// The parentheses matter: decltype(auto) turns (Key) into a reference to the member,
			// whereas a bare Key would return a copy.
			return (Key);
		}
		else
		{
			return (Value);
		}
	}
	template <SIZE_T Index>
	decltype(auto) Get() const&
	{
		static_assert(Index < 2, "Index out of range");
		if constexpr (Index == 0)
		{
			return (Key);
		}
		else
		{
			return (Value);
		}
	}

	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return Func(Forward<ArgTypes>(Args)..., Key, Value);
	}
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return Func(Key, Value, Forward<ArgTypes>(Args)...);
	}

	friend bool operator==(const TTuple& A, const TTuple& B) { return A.Key == B.Key && A.Value == B.Value; }
	friend bool operator!=(const TTuple& A, const TTuple& B) { return !(A == B); }
	friend bool operator<(const TTuple& A, const TTuple& B)
	{
		// Orders by Key, then by Value, using nothing but operator<. (1, 5) < (1, 7) holds because
		// neither key is less and 5 < 7; (2, 0) < (1, 9) fails because the second key is smaller.
		return A.Key < B.Key || (!(B.Key < A.Key) && A.Value < B.Value);
	}
	// Combines the two hashes directly, without the initial 0 that the general form starts from.
	friend uint32 GetTypeHash(const TTuple& Tuple) { return HashCombine(GetTypeHash(Tuple.Key), GetTypeHash(Tuple.Value)); }

	static constexpr SIZE_T NumElements = 2;

	KeyType Key{};
	ValueType Value{};
};

template <typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

// Decaying makes the tuple own its values: an lvalue argument is copied instead of referenced, and
// a string literal is stored as a pointer. Two arguments produce the pair form.
template <typename... Types>
FORCEINLINE TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(Forward<Types>(Args)...);
}

// Left undefined so that asking for the arity of anything but a TTuple fails to compile.
template <typename TupleType>
struct TTupleArity;
template <typename... Types>
struct TTupleArity<TTuple<Types...>>
{
	enum { Value = sizeof...(Types) };
};

// Structured bindings: auto [Key, Value] = Pair;
namespace std
{
	// With this specialization present, structured bindings go through tuple_element and
	// get<Index>() instead of binding the data members directly.
	template <typename... Types>
	struct tuple_size<TTuple<Types...>> : std::integral_constant<std::size_t, sizeof...(Types)>
	{
	};
	template <std::size_t Index, typename... Types>
	struct tuple_element<Index, TTuple<Types...>>
	{
		using type = std::tuple_element_t<Index, std::tuple<Types...>>;
	};
} // namespace std

// Must stay in the namespace of TTuple, since structured bindings find get by argument-dependent
// lookup.
template <SIZE_T Index, typename... Types>
decltype(auto) get(TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}
template <SIZE_T Index, typename... Types>
decltype(auto) get(const TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}
template <SIZE_T Index, typename... Types>
decltype(auto) get(TTuple<Types...>&& Tuple)
{
	using FElementType = std::tuple_element_t<Index, std::tuple<Types...>>;
	// Tuple has a name and is therefore an lvalue here, so the & overload of Get runs and the cast
	// restores the rvalue. This also serves the pair form, which has no && overload of Get.
	return static_cast<FElementType&&>(Tuple.template Get<Index>());
}
